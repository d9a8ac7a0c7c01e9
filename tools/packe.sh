#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs FOLDER/NAME/ into FOLDER/NAME.zip so that the same files give the same zip
# wherever and whenever: every time stamp is SOURCE_DATE_EPOCH, the members are in
# sorted order, no extra fields (uid, times beyond the DOS one), times in UTC.
#
#   tools/packe.sh FOLDER NAME
set -euo pipefail
cd "$1"
name=$2
: "${SOURCE_DATE_EPOCH:?}"
rm -f "$name.zip"
chmod -R u=rwX,go=rX "$name"
find "$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
find "$name" -mindepth 1 -type f | LC_ALL=C sort | { echo "$name/"; cat; } | TZ=UTC zip -qX9 "$name.zip" -@
# Deflate once more with a stronger search: a few per cent smaller, still what every unzip reads.
advzip -qz4 "$name.zip"
