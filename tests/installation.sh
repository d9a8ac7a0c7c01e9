#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates the desktop entry and metainfo.
set -uo pipefail
build=$1
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
id=de.kringelkreuz.Kringelkreuz
cmake --install "$build" --prefix "$ziel" >/dev/null || exit 1
fehler=0
for datei in bin/kringelkreuz share/applications/$id.desktop \
             share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
    if [ -f "$ziel/$datei" ]; then echo "ok - installiert: $datei"; else echo "NICHT OK - fehlt: $datei"; fehler=1; fi
done
desktop-file-validate "$ziel/share/applications/$id.desktop" && echo "ok - desktop-file-validate" || fehler=1
appstreamcli validate --no-net "$ziel/share/metainfo/$id.metainfo.xml" && echo "ok - appstreamcli validate" || fehler=1
exit $fehler
