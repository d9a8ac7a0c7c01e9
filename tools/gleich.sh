#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release artefacts are the same bit for bit whoever builds them, wherever: the
# .deb (cpack in a build folder), the Windows zip and the web zip, each built twice from
# two copies of the source in two different folders. Names each member that differs.
#
#   tools/gleich.sh [deb] [zip] [web]      (all when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/kringelkreuz-gleich.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
quellen=("$arbeit/eins/kringelkreuz" "$arbeit/zwei/ein/laengerer/pfad/quelle")
for q in "${quellen[@]}"; do
    mkdir -p "$q"
    git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$q"
done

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
        | sed -n 's/^[<>] [0-9a-f]*  /  verschieden: /p' | sort -u
    rm -rf "$arbeit/x"
}
deb_auspacken() { dpkg-deb -R "$1" "$2"; }
zip_auspacken() { unzip -qo "$1" -d "$2"; }

if [ $# -eq 0 ] || [[ " $* " == *" deb "* ]]; then
    debs=()
    for q in "${quellen[@]}"; do
        cmake -S "$q" -B "$q/bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$q/bau" >/dev/null
        (cd "$q/bau" && cpack >/dev/null)
        debs+=("$(ls "$q"/bau/kringelkreuz_*.deb)")
    done
    vergleiche "$(basename "${debs[0]}")" "${debs[@]}" deb_auspacken
fi
if [ $# -eq 0 ] || [[ " $* " == *" zip "* ]]; then
    zips=()
    for q in "${quellen[@]}"; do
        zips+=("$(KRINGELKREUZ_BAU=bau-windows KRINGELKREUZ_OHNE_TESTS=1 "$q/tools/windows.sh" zip | tail -1)")
    done
    vergleiche "$(basename "${zips[0]}")" "${quellen[0]}/${zips[0]}" "${quellen[1]}/${zips[1]}" zip_auspacken
fi
if [ $# -eq 0 ] || [[ " $* " == *" web "* ]]; then
    # Linking for the browser takes minutes on one core: both at once.
    bauten=()
    for i in 0 1; do
        (KRINGELKREUZ_BAU=bau-web "${quellen[$i]}/tools/web.sh" zip | tail -1 >"$arbeit/web$i") &
        bauten+=($!)
    done
    wait "${bauten[0]}"
    wait "${bauten[1]}"
    vergleiche "$(basename "$(cat "$arbeit/web0")")" "${quellen[0]}/$(cat "$arbeit/web0")" "${quellen[1]}/$(cat "$arbeit/web1")" zip_auspacken
fi
exit $fehler
