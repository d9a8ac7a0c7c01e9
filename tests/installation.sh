#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a distribution checks: the
# files in their places, the desktop entry, the metainfo, the manual pages, and the
# Debian package under lintian.
set -uo pipefail
build=$1
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
id=de.kringelkreuz.Kringelkreuz
fehler=0
pruefe() { # description, command...
    local was=$1
    shift
    if "$@"; then echo "ok - $was"; else echo "NICHT OK - $was"; fehler=1; fi
}

cmake --install "$build" --prefix "$ziel" >/dev/null || exit 1
for datei in games/kringelkreuz share/applications/$id.desktop \
             share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
             share/metainfo/$id.metainfo.xml share/man/man6/kringelkreuz.6.gz \
             share/man/de/man6/kringelkreuz.6.gz share/doc/kringelkreuz/copyright \
             share/doc/kringelkreuz/changelog.gz; do
    pruefe "installiert: $datei" [ -f "$ziel/$datei" ]
done
pruefe "kein RUNPATH im installierten Programm" \
    sh -c "! readelf -d '$ziel/games/kringelkreuz' | grep -qE 'RPATH|RUNPATH'"
pruefe "desktop-file-validate" desktop-file-validate "$ziel/share/applications/$id.desktop"
pruefe "appstreamcli validate" appstreamcli validate --no-net "$ziel/share/metainfo/$id.metainfo.xml"
for seite in man6/kringelkreuz.6.gz de/man6/kringelkreuz.6.gz; do
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$ziel/share/man/$seite" 2>&1 >/dev/null)
    pruefe "Handbuchseite $seite ohne Warnungen${warnungen:+: $warnungen}" [ -z "$warnungen" ]
done

# The package as CPack makes it, checked as Debian checks its own.
paket=$(mktemp -d)
trap 'rm -rf "$ziel" "$paket"' EXIT
(cd "$build" && cpack -B "$paket" >/dev/null) || { echo "NICHT OK - cpack"; exit 1; }
deb=$(ls "$paket"/*.deb)
if command -v lintian >/dev/null; then
    befund=$(lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges')
    pruefe "lintian ohne Fehler und Warnungen${befund:+:$'\n'$befund}" [ -z "$befund" ]
else
    echo "übersprungen - lintian ist nicht installiert und ließ sich nicht installieren"
fi
pruefe "Paketfelder: Section games, empfiehlt qt6-wayland" \
    sh -c "dpkg-deb -f '$deb' Section | grep -qx games && dpkg-deb -f '$deb' Recommends | grep -q qt6-wayland"
exit $fehler
