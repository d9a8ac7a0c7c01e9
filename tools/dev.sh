#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever is missing, builds, then plays the game (play), runs every test
# (test), makes the Windows zip (windows) or the browser build (web; "web serve" serves
# it on 127.0.0.1), or measures (bench; "bench windows", "bench web").
set -euo pipefail
cd "$(dirname "$0")/.."

build_pakete=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev pkg-config qt6-translations-l10n
              fonts-liberation2 fonts-dejavu-core)
test_pakete=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils appstream man-db
             dpkg-dev file libx11-dev lintian weston qt6-wayland openbox mutter kwin-x11
             at-spi2-core python3-pyatspi dbus dbus-x11 orca)
windows_pakete=(g++-mingw-w64-x86-64-posix wine wine64 zip unzip dpkg-dev xvfb xauth xdotool
                x11-utils imagemagick openbox qt6-translations-l10n advancecomp libx11-dev)
web_pakete=(emscripten nodejs chromium python3 zip advancecomp qt6-translations-l10n brotli
            tesseract-ocr tesseract-ocr-deu)

installiere() {
    local fehlend=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    local root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    echo "Installiere: ${fehlend[*]}"
    # A desktop's automatic updates may hold the package manager: wait for it.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=900)
    "${root[@]}" "${apt[@]}" update
    "${root[@]}" "${apt[@]}" install -y --no-install-recommends "${fehlend[@]}"
}

# Node.js from Debian comes without npm; other builds of it bring their own.
mit_npm() { command -v npm >/dev/null || installiere npm; }

# Compiled objects are kept beside the Qt builds, so that a fresh clone in the same folder
# builds in seconds what an earlier one built. (No CCACHE_BASEDIR: the paths it rewrites
# would end up in the debug information and the build id, and the .deb would differ.)
export CCACHE_DIR=${KRINGELKREUZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kringelkreuz}/ccache
beschleuniger=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

baue() { # build-dir, extra cmake arguments; BAUZIEL names one target to build
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${beschleuniger[@]}" "$@" >/dev/null
    cmake --build "$dir" ${BAUZIEL:+--target "$BAUZIEL"}
}

case "${1:-}" in
play)
    installiere "${build_pakete[@]}"
    BAUZIEL=kringelkreuz baue build
    exec ./build/kringelkreuz
    ;;
test)
    installiere "${build_pakete[@]}" "${test_pakete[@]}" "${windows_pakete[@]}" "${web_pakete[@]}"
    mit_npm
    baue build
    # The end-to-end scripts mostly wait for the program: three at a time keep two cores busy.
    ctest --test-dir build -j3 --output-on-failure --no-tests=error
    # Once more with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
    baue build-asan -DKRINGELKREUZ_SANITIZE=ON
    ctest --test-dir build-asan -j3 --output-on-failure --no-tests=error
    # The Windows build, its tests under Wine and its zip played end to end.
    ./tools/windows.sh test
    # The browser build, played in headless Chromium.
    ./tools/web.sh test
    # The .deb and the zips come out the same bit for bit from two places.
    ./tools/gleich.sh
    ;;
windows)
    installiere "${build_pakete[@]}" "${windows_pakete[@]}"
    ./tools/windows.sh zip
    ;;
web)
    installiere "${build_pakete[@]}" "${web_pakete[@]}"
    ./tools/web.sh "${2:-zip}"
    ;;
bench)
    installiere "${build_pakete[@]}" "${test_pakete[@]}" libxdamage-dev libxtst-dev
    if [ "${2:-}" = windows ]; then
        # The one-file program ("Spiel") against a DLL build of the same commit ("Boden").
        installiere "${windows_pakete[@]}"
        BAUZIEL=startmessung baue build-bench -DCMAKE_BUILD_TYPE=Release -DKRINGELKREUZ_BENCH=ON
        exec ./tools/windows.sh bench "$PWD/build-bench/bench/startmessung"
    fi
    if [ "${2:-}" = web ]; then
        installiere "${web_pakete[@]}"
        mit_npm
        exec ./tools/web.sh bench
    fi
    baue build-bench -DCMAKE_BUILD_TYPE=Release -DKRINGELKREUZ_BENCH=ON
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        ./build-bench/bench/startmessung "${LAEUFE:-20}" ./build-bench/kringelkreuz ./build-bench/bench/boden
    cmake --build build-bench --target dauerlauf
    # The same input in a burst and one step at a time, at length (FOLGEN sequences, the
    # seed from SAAT or the clock), without and with a key listener that answers late.
    BAUZIEL= baue build
    saat=${SAAT:-$(date +%s)}
    for vorleser in "" spaet; do
        VORLESER=$vorleser dbus-run-session -- xvfb-run -a -n 200 -s "-screen 0 1024x768x24 -nolisten tcp" \
            tests/e2e_vergleich.sh build/kringelkreuz build/screenshots build/tests/fenster_schliessen "${FOLGEN:-60}" "$saat"
    done
    ;;
*)
    echo "Aufruf: $0 play|test|windows|web [serve]|bench [windows|web]" >&2
    exit 2
    ;;
esac
