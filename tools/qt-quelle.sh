#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the source of the very qt6-base that is installed into FOLDER/qtbase, fetched
# through a private apt state so that the system's own sources stay untouched.
#
#   tools/qt-quelle.sh FOLDER
set -euo pipefail
ordner=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
quelle=$(apt-cache policy qt6-base-dev | awk '/^ \*\*\*/ {getline; print $2, $3; exit}')
uri=${quelle% *}
suite=${quelle#* }
suite=${suite%%/*}
apt=$ordner/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
echo "deb-src $uri $suite main" >"$apt/sources.list"
apt_privat=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
            -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)"
            -o Debug::NoLocking=1)
apt-get "${apt_privat[@]}" update -q
cd "$ordner"
apt-get "${apt_privat[@]}" source --download-only -q "qt6-base=$version"
dpkg-source -x --skip-patches qt6-base_*.dsc qtbase
