#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip as a user has it: unpacked into a fresh folder, started under Wine in
# an X server (run it under xvfb-run) with a window manager, played by real X input.
#
#   e2e_windows.sh ZIP SCREENSHOT-FOLDER
set -uo pipefail
zip=$(realpath "$1")
bilder=$2
mkdir -p "$bilder"
WARTEZEIT=20 # Wine starts slowly
source "$(dirname "$0")/e2e_gemeinsam.sh"
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
ist_anzahl() { [ "$(sichtbar "$1" | wc -l)" -eq "$2" ]; }

ordner=$(mktemp -d)
trap 'kill -9 ${spiel:-} ${wm:-} 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$ordner"' EXIT
(cd "$ordner" && unzip -q "$zip")
exe=$(ls "$ordner"/*/kringelkreuz.exe)

pruefe "Fenstermanager läuft" starte_fenstermanager

# No Qt variable of the Linux side reaches the program: Wine hands none on.
wine "$exe" 2>"$bilder/kringelkreuz.log" &
spiel=$!
pruefe "Hauptfenster \"Kringelkreuz\" erscheint" warte_bis ist_anzahl '^Kringelkreuz$' 1
haupt=$(sichtbar '^Kringelkreuz$' | head -1)
[ -n "$haupt" ] || exit 1
sleep 1 # let the first frame settle for the screenshot
import -window "$haupt" "$bilder/hauptfenster.png"

menue() { # access key of the title, then of the item
    xdotool windowactivate --sync "$haupt" 2>/dev/null || xdotool windowfocus --sync "$haupt"
    xdotool key "alt+$1"
    [ -z "${2:-}" ] && return
    sleep 0.5
    xdotool key "$2"
}
klicke() { # column 0..2, row 0..2 of the board
    eval "$(xdotool getwindowgeometry --shell "$brett")"
    xdotool mousemove --sync $((X + 64 + 104 * $1)) $((Y + 52 + 96 * $2)) click 1
}
spiel() { # name of the game, then moves as column row pairs
    local name=$1
    shift
    menue s n
    pruefe "$name: Neu öffnet das Brett" warte_bis ist_anzahl '^Kringelkreuz$' 2
    brett=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
    while [ $# -gt 2 ]; do klicke "$1" "$2"; shift 2; done
    pruefe "$name: vor dem letzten Zug keine Meldung" ist_anzahl '^Spielende$' 0
    import -window "$brett" "$bilder/brett-$name.png"
    klicke "$1" "$2"
    pruefe "$name: Meldung \"Spielende\"" warte_bis ist_anzahl '^Spielende$' 1
    sleep 0.5
    import -window root "$bilder/spielende-$name.png"
    xdotool windowactivate --sync "$(sichtbar '^Spielende$' | head -1)" key Return
    pruefe "$name: OK schließt Meldung und Brett" warte_bis ist_anzahl '^Kringelkreuz$' 1
}
spiel sieg 0 0  0 1  1 0  1 1  2 0                         # A1 A2 B1 B2 C1
spiel remis 0 0  1 0  2 0  1 1  0 1  0 2  1 2  2 1  2 2    # ends with no line

menue h
pruefe "Highscore öffnet die Liste" warte_bis ist_anzahl '^Form2$' 1
liste=$(sichtbar '^Form2$' | head -1)
sleep 0.5
import -window "$liste" "$bilder/highscore.png"
xdotool windowactivate --sync "$liste" key alt+o
pruefe "Alt+O schließt die Liste" warte_bis ist_anzahl '^Form2$' 0

menue s b
ende_von "$spiel"
rc=$status
pruefe "Beenden endet mit Status 0" [ "$rc" -eq 0 ]
echo "Bilder: $bilder"
exit $fehler
