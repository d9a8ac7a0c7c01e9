#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release artefacts are the same bit for bit whoever builds them, wherever: the
# .deb (cpack in a build folder), the Windows zip and the web zip, each built twice: in
# this work tree's own build folders as the README's commands make them (up to date
# after the test command, so only what changed is built again), and from a copy of the
# source in another folder, from nothing and without the tests. Names each member that
# differs.
#
#   tools/gleich.sh [deb] [zip] [web]      (all when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/kringelkreuz-gleich.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
kopie=$arbeit/ein/anderer/pfad/quelle
# The copy is compiled from nothing: no object comes from the compiler cache.
export CCACHE_DISABLE=1
mkdir -p "$kopie"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$kopie"

fehler=0
vergleiche() { # name, file 1, file 2, unpack command (into the folder given last)
    local name=$1 a=$2 b=$3
    shift 3
    local sa sb
    sa=$(sha256sum <"$a" | cut -d' ' -f1)
    sb=$(sha256sum <"$b" | cut -d' ' -f1)
    echo "$name: $sa"
    echo "$name: $sb"
    if [ "$sa" = "$sb" ]; then
        echo "ok - $name gleich"
        return
    fi
    fehler=1
    echo "NICHT OK - $name verschieden"
    mkdir -p "$arbeit/x/a" "$arbeit/x/b"
    "$@" "$a" "$arbeit/x/a" && "$@" "$b" "$arbeit/x/b"
    diff <(cd "$arbeit/x/a" && find . -type f -exec sha256sum {} + | sort -k2) \
         <(cd "$arbeit/x/b" && find . -type f -exec sha256sum {} + | sort -k2) \
        | sed -n 's/^[<>] [0-9a-f]*  /  verschieden: /p' | sort -u || true
    rm -rf "$arbeit/x"
}
deb_auspacken() { dpkg-deb -R "$1" "$2"; }
zip_auspacken() { unzip -qo "$1" -d "$2"; }

alle=$([ $# -eq 0 ] && echo "deb zip web" || echo "$*")
# The copy's browser build links for minutes on one core: it starts first, beside the rest.
if [[ " $alle " == *" web "* ]]; then
    (KRINGELKREUZ_BAU=bau-web "$kopie/tools/web.sh" zip >/dev/null) &
    webkopie=$!
fi

if [[ " $alle " == *" deb "* ]]; then
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build >/dev/null
    (cd build && cpack >/dev/null)
    cmake -S "$kopie" -B "$kopie/bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$kopie/bau" >/dev/null
    (cd "$kopie/bau" && cpack >/dev/null)
    deb=$(basename "$(ls build/kringelkreuz_*.deb)")
    vergleiche "$deb" "build/$deb" "$kopie/bau/$deb" deb_auspacken
fi
if [[ " $alle " == *" zip "* ]]; then
    zip=$(./tools/windows.sh zip | tail -1)
    KRINGELKREUZ_BAU=bau-windows KRINGELKREUZ_OHNE_TESTS=1 "$kopie/tools/windows.sh" zip >/dev/null
    vergleiche "$(basename "$zip")" "$zip" "$kopie/bau-windows/$(basename "$zip")" zip_auspacken
fi
if [[ " $alle " == *" web "* ]]; then
    zip=$(./tools/web.sh zip | tail -1)
    wait "$webkopie"
    vergleiche "$(basename "$zip")" "$zip" "$kopie/bau-web/$(basename "$zip")" zip_auspacken
fi
exit $fehler
