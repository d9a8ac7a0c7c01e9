#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt from Debian's own qt6-base source for another platform, once, and prints the
# prefix it lives in:
#
#   tools/qt.sh windows   static, for 64-bit Windows with Debian's mingw-w64 (the one .exe)
#   tools/qt.sh geteilt   the same as DLLs, only for the start-up benchmark
#   tools/qt.sh web       static, for WebAssembly with Debian's Emscripten, with the
#                         patches in tools/qt-web/ applied
#
# Each build is cached outside the work tree under a key made of the Qt version, the
# compiler, the configure options and the patches; it is moved into place only when it
# is complete, so a half-finished one is never used.
set -euo pipefail
cd "$(dirname "$0")/.."
art=${1:?Aufruf: $0 windows|geteilt|web}

# The prefix is only a name: it is compiled into QtCore, so it must not be this machine's
# folder for the program to come out the same wherever it is built.
# Left out: what the game does not use (network, sql, xml, printsupport, concurrent,
# dbus, the dialogs and widgets it never makes, graphics view, the MIME types or at
# least their database, style sheets, Markdown, image formats other than PNG, PDF and
# ODF writing).
weglassen=(-no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
           -no-feature-concurrent
           -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
           -no-feature-wizard -no-feature-calendarwidget -no-feature-datetimeedit
           -no-feature-systemtrayicon -no-feature-lcdnumber -no-feature-dial
           -no-feature-splashscreen -no-feature-undoview -no-feature-sessionmanager
           -no-feature-textodfwriter -no-feature-pdf -no-feature-movie
           -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-gif -no-libjpeg
           -no-feature-graphicsview)
weglassen2=(-no-feature-style-stylesheet -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
           -qt-zlib -qt-libpng -qt-freetype -qt-pcre -qt-harfbuzz -no-icu)

patches=()
case $art in
windows | geteilt)
    # Static, with the compiler's runtime linked in, so that the game is one .exe; no
    # OpenGL, and no tablet events, whose wintab.h Debian's source does not ship.
    bindung=(-static -static-runtime)
    [ "$art" = geteilt ] && bindung=(-shared)
    optionen=(-release "${bindung[@]}" -optimize-size -nomake examples -nomake tests
              -prefix /kringelkreuz-qt -no-opengl -no-dbus -no-feature-tabletevent "${weglassen[@]}"
              -no-feature-mimetype "${weglassen2[@]}")
    compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
    name=win64
    [ "$art" = geteilt ] && name=win64-geteilt
    ;;
web)
    # Always static there. Asyncify lets a modal window's exec() wait for the player. The
    # platform plugin needs the MIME types (for drag and drop), not their database.
    optionen=(-release -static -optimize-size -nomake examples -nomake tests -prefix /kringelkreuz-qt
              -device-option QT_EMSCRIPTEN_ASYNCIFY=1 -no-dbus "${weglassen[@]}" "${weglassen2[@]}"
              -no-feature-mimetype-database)
    # Read to the end: emcc fails when the pipe closes under it.
    compiler=$(emcc --version | sed -n 1p)
    patches=(tools/qt-web/*.patch)
    name=web
    ;;
*)
    echo "Aufruf: $0 windows|geteilt|web" >&2
    exit 2
    ;;
esac

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
schluessel=$( { printf '%s\n' "$version" "$compiler" "${optionen[@]}"; [ ${#patches[@]} -eq 0 ] || cat "${patches[@]}"; } \
             | sha256sum | cut -c1-16)
cache=${KRINGELKREUZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kringelkreuz}
ziel=$cache/qt-${version%%+*}-$name-$schluessel

mkdir -p "$cache"
# One build of a Qt at a time; whoever waited for it finds it done.
exec 9>"$ziel.sperre"
flock 9
if [ -f "$ziel/.fertig" ]; then
    echo "$ziel"
    exit 0
fi
arbeit=$(mktemp -d "$cache/bau.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/src"
./tools/qt-quelle.sh "$arbeit/src" >&2
for p in "${patches[@]}"; do
    patch -d "$arbeit/src/qtbase" -p1 --quiet <"$p" >&2
done

hostcmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
# Qt is configured for its final place (its CMake files remember the toolchain's path);
# only the mark written last makes it a finished cache.
rm -rf "$ziel"
mkdir -p "$ziel"
case $art in
web)
    # Qt finds Emscripten through an SDK folder; Debian's Emscripten is laid out as one.
    mkdir -p "$ziel/emsdk/root"
    echo "EMSCRIPTEN_ROOT = 'root'" >"$ziel/emsdk/.emscripten"
    ln -s /usr/bin/emcc "$ziel/emsdk/root/emcc"
    ln -s /usr/share/emscripten/cmake /usr/share/emscripten/emranlib.py "$ziel/emsdk/root/"
    export EMSDK=$ziel/emsdk
    konfiguration=(-platform wasm-emscripten)
    werkzeug=$ziel/emsdk/root/cmake/Modules/Platform/Emscripten.cmake
    ;;
*)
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
    konfiguration=(-xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-)
    werkzeug=$ziel/mingw.cmake
    ;;
esac
mkdir -p "$arbeit/bau"
(cd "$arbeit/bau" \
    && "$arbeit/src/qtbase/configure" -extprefix "$ziel" "${konfiguration[@]}" -qt-host-path /usr "${optionen[@]}" \
           -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$werkzeug" -DQT_HOST_PATH_CMAKE_DIR="$hostcmake" \
              -DCMAKE_C_FLAGS="-ffile-prefix-map=$arbeit=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$arbeit=." \
    && cmake --build . --parallel \
    && cmake --install .) >&2
touch "$ziel/.fertig"
echo "$ziel"
