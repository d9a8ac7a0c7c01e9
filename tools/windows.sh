#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, made on this Debian machine: a static Qt for Windows (built once,
# cached), the game cross-built with mingw-w64 into one .exe, its Qt tests run under
# Wine, the portable zip, and an end-to-end run of the zip under Wine in Xvfb. Called by
# tools/dev.sh.
#
#   tools/windows.sh zip    builds build-windows/kringelkreuz-<version>-win64.zip
#   tools/windows.sh test   the same, then runs the tests under Wine
#   tools/windows.sh bench STARTMESSUNG
#                           the same zip, then its start-up against a DLL build of the
#                           same commit, under Wine in Xvfb
set -euo pipefail
cd "$(dirname "$0")/.."

qt=$(./tools/qt.sh windows)
bau=${KRINGELKREUZ_BAU:-build-windows}
export WINEPREFIX=${KRINGELKREUZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kringelkreuz}/wine
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Every time stamp is the last commit's, so the zip comes out the same wherever and
# whenever it is built.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
# A build folder made against another Qt (an older cache key) starts again.
grep -qsF "Qt6_DIR:PATH=$qt/" "$bau/CMakeCache.txt" || rm -rf "$bau"
"$qt/bin/qt-cmake" -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBUILD_TESTING=$([ -n "${KRINGELKREUZ_OHNE_TESTS:-}" ] && echo OFF || echo ON) >/dev/null
cmake --build "$bau"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
name=kringelkreuz-$version-win64
stufe=$bau/$name
rm -rf "$stufe" "$bau/$name.zip"
mkdir -p "$stufe"
cp "$bau/kringelkreuz.exe" "$stufe/"
sed "s/@QT_VERSION@/$(dpkg-query -W -f='${Version}' qt6-base-dev)/" packaging/LICENSE-windows.txt.in \
    | sed 's/$/\r/' >"$stufe/LICENSE.txt"
cat LICENSE | sed 's/$/\r/' >>"$stufe/LICENSE.txt"
./tools/packe.sh "$bau" "$name"
echo "$bau/$name.zip"

if [ "${1:-zip}" = bench ]; then
    # The same commit against Qt as DLLs, laid out as a shared Qt program ships: the Qt
    # and compiler runtime DLLs beside the .exe, the plugins in their folders.
    geteilt=$(./tools/qt.sh geteilt)
    gbau=$bau-geteilt
    "$geteilt/bin/qt-cmake" -S . -B "$gbau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$gbau" --target kringelkreuz
    mess=$bau/startmessung
    rm -rf "$mess"
    mkdir -p "$mess/einzeln" "$mess/geteilt/platforms" "$mess/geteilt/styles"
    unzip -q "$bau/$name.zip" -d "$mess/einzeln"
    cp "$gbau/kringelkreuz.exe" "$geteilt"/bin/Qt6{Core,Gui,Widgets}.dll "$mess/geteilt/"
    cp "$geteilt/plugins/platforms/qwindows.dll" "$mess/geteilt/platforms/"
    cp "$geteilt/plugins/styles/qwindowsvistastyle.dll" "$mess/geteilt/styles/"
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$mess/geteilt/"
    done
    printf '#!/bin/sh\nexec wine %s\n' "$(realpath "$mess/einzeln/$name/kringelkreuz.exe")" >"$mess/einzeln.sh"
    printf '#!/bin/sh\nexec wine %s\n' "$(realpath "$mess/geteilt/kringelkreuz.exe")" >"$mess/geteilt.sh"
    chmod +x "$mess"/*.sh
    # One Wine server for all runs, so that no run pays for starting it.
    wineserver -k 2>/dev/null || true
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        sh -c 'wineserver -p && "$0" "$1" "$2" "$3"; s=$?; wineserver -k; exit $s' \
        "$2" "${LAEUFE:-20}" "$mess/einzeln.sh" "$mess/geteilt.sh"
    exit 0
fi
[ "${1:-zip}" = test ] || exit 0

# The Qt tests, cross-built, under Wine on Qt's offscreen platform. Wine still wants an
# X display for its own hidden windows. Offscreen Qt on Windows reads its fonts from
# one folder: Debian's faces, set in the prefix's environment (Wine hands no QT_
# variable on from the Unix side).
schriften=$WINEPREFIX/../schriften
mkdir -p "$schriften"
ln -sf /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$schriften/"
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w "$schriften")" /f >/dev/null 2>&1
# Wine's own processes belong to one X display: none may be left from an earlier one.
wineserver -k 2>/dev/null || true
# Side by side, each program finds Wine's server still running and starts in a fraction
# of the time a lone one takes to start it.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    ctest --test-dir "$bau" -j3 --output-on-failure --no-tests=error

# The zip as a user has it: unpacked anywhere, started, played by real X input.
wineserver -k 2>/dev/null || true
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" tests/e2e_windows.sh "$bau/$name.zip" "$bau/screenshots"

# The same input at any speed, on Windows' own input path: the .exe under Wine, each
# sequence as one burst and one step at a time. Close requests come from the Linux
# helper that asks an X window to close as a window manager does.
g++ -O2 -o "$bau/fenster_schliessen" tests/fenster_schliessen.cpp -lX11
printf '#!/bin/sh\nexec wine %s\n' "$(realpath "$bau/kringelkreuz.exe")" >"$bau/kringelkreuz-wine.sh"
chmod +x "$bau/kringelkreuz-wine.sh"
wineserver -k 2>/dev/null || true
FOKUS_BEIM_WM=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    sh -c 'wineserver -p && tests/e2e_vergleich.sh "$@"; s=$?; wineserver -k; exit $s' \
    vergleich "$bau/kringelkreuz-wine.sh" "$bau/screenshots" "$bau/fenster_schliessen" 2
