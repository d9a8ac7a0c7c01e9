#!/usr/bin/env bash
# Installs whatever is missing, builds, then plays the game (play) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")/.."

build_pakete=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-translations-l10n
              fonts-liberation2 fonts-dejavu-core)
test_pakete=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils appstream
             dpkg-dev file libx11-dev)

installiere() {
    local fehlend=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return
    local root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    echo "Installiere: ${fehlend[*]}"
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}

baue() { # build-dir, extra cmake arguments
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}

case "${1:-}" in
play)
    installiere "${build_pakete[@]}"
    baue build
    exec ./build/kringelkreuz
    ;;
test)
    installiere "${build_pakete[@]}" "${test_pakete[@]}"
    baue build
    ctest --test-dir build --output-on-failure
    # Once more with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
    baue build-asan -DKRINGELKREUZ_SANITIZE=ON
    ctest --test-dir build-asan --output-on-failure
    ;;
bench)
    installiere "${build_pakete[@]}" "${test_pakete[@]}" libxdamage-dev libxtst-dev
    baue build-bench -DCMAKE_BUILD_TYPE=Release -DKRINGELKREUZ_BENCH=ON
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        ./build-bench/bench/startmessung "${LAEUFE:-20}" ./build-bench/kringelkreuz ./build-bench/bench/boden
    cmake --build build-bench --target dauerlauf
    ;;
*)
    echo "Aufruf: $0 play|test|bench" >&2
    exit 2
    ;;
esac
