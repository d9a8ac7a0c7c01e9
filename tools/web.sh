#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build, made on this Debian machine: Qt for WebAssembly (built once, cached),
# the game built with Emscripten, the page's static files and their zip. Called by
# tools/dev.sh.
#
#   tools/web.sh zip      builds build-web/kringelkreuz-<version>-web.zip
#   tools/web.sh serve    the same, then serves the page on 127.0.0.1
#   tools/web.sh test     the same, then plays the page in headless Chromium
#   tools/web.sh bench    the same, then measures its start-up against a bare Qt program
set -euo pipefail
cd "$(dirname "$0")/.."

qt=$(./tools/qt.sh web)
bau=${KRINGELKREUZ_BAU:-build-web}
export EMSDK=$qt/emsdk
# Emscripten's JavaScript tools need Debian's node-acorn, which a Node.js from outside
# Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}
# A build folder made against another Qt (an older cache key) starts again.
grep -qsF "Qt6_DIR:PATH=$qt/" "$bau/CMakeCache.txt" || rm -rf "$bau"
"$qt/bin/qt-cmake" -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DKRINGELKREUZ_BENCH=$([ "${1:-}" = bench ] && echo ON || echo OFF) >/dev/null
cmake --build "$bau"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
name=kringelkreuz-$version-web
rm -rf "${bau:?}/$name"
cp -r "$bau/web" "$bau/$name"
# The page counts the program's bytes as they come against its whole size.
sed -i "s/@PROGRAMMGROESSE@/$(stat -c %s "$bau/$name/kringelkreuz.wasm")/" "$bau/$name/index.html"
{ sed "s/@QT_VERSION@/$(dpkg-query -W -f='${Version}' qt6-base-dev)/" packaging/LICENSE-web.txt.in; cat LICENSE; } \
    >"$bau/$name/LICENSE.txt"
# Sent compressed: the program and the page also as brotli and gzip twins beside them,
# which a server sends where the browser takes them (tools/webserver.py; README).
for datei in "$bau/$name"/*.wasm "$bau/$name"/*.js "$bau/$name"/*.html; do
    brotli -q 11 -kf "$datei"
    gzip -9nkf "$datei"
done
./tools/packe.sh "$bau" "$name"
echo "$bau/$name.zip"

case ${1:-zip} in
serve)
    # Prints the address it serves on.
    exec tools/webserver.py "$bau/$name" "${PORT:-8080}"
    ;;
test | bench)
    # Playwright's Chromium driver, pinned by the lock file, drives Debian's Chromium.
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    ;;&
test)
    node tests/web/e2e_web.mjs "$bau/$name" "$bau/screenshots"
    node tests/web/e2e_vorleser.mjs "$bau/$name"
    node tests/web/e2e_telefon.mjs "$bau/$name" "$bau/screenshots"
    # A small fixed budget from a fixed seed; the benchmark plays many from the clock.
    node tests/web/e2e_schwall.mjs "$bau/$name" 40 2026
    ;;
bench)
    mess=$bau/startmessung
    rm -rf "$mess"
    cp -r "$bau/$name" "$mess"
    cp "$bau/bench/boden.js" "$bau/bench/boden.wasm" "$mess/"
    sed 's/loadEmscriptenModule("kringelkreuz")/loadEmscriptenModule("boden")/' "$mess/index.html" >"$mess/boden.html"
    node bench/startmessung_web.mjs "${LAEUFE:-20}" "$mess"
    node bench/laden_web.mjs "$bau/$name"
    node tests/web/e2e_schwall.mjs "$bau/$name" "${SCHWAELLE:-600}" ${SAAT:+"$SAAT"}
    ;;
esac
