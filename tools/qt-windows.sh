#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source with Debian's
# mingw-w64, once, and prints the prefix it lives in. "qt-windows.sh geteilt" builds the
# same Qt as DLLs instead, only for the start-up benchmark. The build is cached outside the
# work tree under a key made of the Qt version, the compiler and the configure options;
# it is moved into place only when it is complete, so a half-finished one is never used.
set -euo pipefail
cd "$(dirname "$0")/.."

# Static, with the compiler's runtime linked in and built for size, so that the game is
# one .exe. Left out: what the game does not use (network, sql, xml, printsupport,
# concurrent, dbus, opengl, the dialogs and widgets it never makes, graphics view, the
# MIME database, style sheets, Markdown, image formats other than PNG, PDF and
# ODF writing); the tablet events, whose wintab.h Debian's source does
# not ship. The prefix is only a name: it is compiled into QtCore, so it must not be
# this machine's folder for the program to come out the same wherever it is built.
art=(-static -static-runtime)
[ "${1:-}" = geteilt ] && art=(-shared)
optionen=(-release "${art[@]}" -optimize-size -nomake examples -nomake tests
          -prefix /kringelkreuz-qt
          -no-opengl -no-dbus -no-feature-tabletevent
          -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
          -no-feature-concurrent
          -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
          -no-feature-wizard -no-feature-calendarwidget -no-feature-datetimeedit
          -no-feature-systemtrayicon -no-feature-lcdnumber -no-feature-dial
          -no-feature-splashscreen -no-feature-undoview -no-feature-sessionmanager
          -no-feature-textodfwriter -no-feature-pdf -no-feature-movie
          -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-gif -no-libjpeg
          -no-feature-graphicsview -no-feature-mimetype
          -no-feature-style-stylesheet -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
          -qt-zlib -qt-libpng -qt-freetype -qt-pcre -qt-harfbuzz -no-icu)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
schluessel=$(printf '%s\n' "$version" "$compiler" "${optionen[@]}" | sha256sum | cut -c1-16)
cache=${KRINGELKREUZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kringelkreuz}
ziel=$cache/qt-${version%%+*}-win64${1:+-$1}-$schluessel

if [ -f "$ziel/.fertig" ]; then
    echo "$ziel"
    exit 0
fi

mkdir -p "$cache"
arbeit=$(mktemp -d "$cache/bau.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

mkdir -p "$arbeit/src"
./tools/qt-quelle.sh "$arbeit/src" >&2

hostcmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
# Qt is configured for its final place (its CMake files remember the toolchain's path);
# only the mark written last makes it a finished cache.
rm -rf "$ziel"
mkdir -p "$ziel"
cat >"$ziel/mingw.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
EOF
mkdir -p "$arbeit/bau"
(cd "$arbeit/bau" \
    && "$arbeit/src/qtbase/configure" -extprefix "$ziel" -xplatform win32-g++ \
           -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr "${optionen[@]}" \
           -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ziel/mingw.cmake" -DQT_HOST_PATH_CMAKE_DIR="$hostcmake" \
              -DCMAKE_C_FLAGS="-ffile-prefix-map=$arbeit=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$arbeit=." \
    && cmake --build . --parallel \
    && cmake --install .) >&2
touch "$ziel/.fertig"
echo "$ziel"
