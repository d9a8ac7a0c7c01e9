#!/usr/bin/env bash
# Plays the built program in a real X server (run it under xvfb-run) with real X input
# events and watches it from outside the process. Screenshots go to the folder given as
# second argument.
set -uo pipefail
programm=$1
bilder=$2
schliessen=$3 # sends a window the close request of a window manager
mkdir -p "$bilder"
fehler=0
pruefe() { # description, command...
    local was=$1
    shift
    if "$@"; then echo "ok - $was"; else echo "NICHT OK - $was"; fehler=1; fi
}
warte_bis() { # command...; polls for up to 10 s
    local i
    for i in $(seq 200); do "$@" && return 0; sleep 0.05; done
    return 1
}
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
anzahl() { sichtbar "$1" | wc -l; }
ist_anzahl() { [ "$(anzahl "$1")" -eq "$2" ]; }

# Without any display the program says so in one German line and fails cleanly.
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" 2>&1 >/dev/null)
rc=$?
pruefe "ohne Anzeige: Status 1" [ "$rc" -eq 1 ]
pruefe "ohne Anzeige: eine deutsche Zeile" \
    [ "$ausgabe" = "Kringelkreuz kann kein Fenster öffnen: keine grafische Anzeige erreichbar." ]

[ -n "${DISPLAY:-}" ] || { echo "NICHT OK - kein X-Server (unter xvfb-run starten)"; exit 1; }
trap 'kill "${spiel:-}" 2>/dev/null' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Qt's own options are not honoured: with -platform offscreen honoured no window would
# map, and the style sheet would paint the menu bar red.
rot=$(mktemp --suffix=.qss)
echo 'QMenuBar, QMainWindow { background: #ff0000; }' >"$rot"
"$programm" -platform offscreen -stylesheet "$rot" -style windows -platformpluginpath /nirgends \
    2>"$bilder/kringelkreuz.log" &
spiel=$!
haupt=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kringelkreuz$' | head -1)
pruefe "Hauptfenster \"Kringelkreuz\" erscheint" [ -n "$haupt" ]
[ -n "$haupt" ] || exit 1
import -window "$haupt" "$bilder/hauptfenster.png"
farbe=$(convert "$bilder/hauptfenster.png" -format '%[hex:p{200,5}]' info:)
pruefe "Kommandozeile ändert nichts (Menüleiste $farbe)" [ "${farbe:0:6}" != FF0000 ]

# Qt's environment variables still count: at QT_SCALE_FACTOR=2 the window is twice as wide.
QT_SCALE_FACTOR=2 "$programm" 2>/dev/null &
doppelt=$!
warte_bis ist_anzahl '^Kringelkreuz$' 2
gross=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
breite=$( [ -n "$gross" ] && xwininfo -id "$gross" | awk '/Width:/ {print $2}')
pruefe "QT_SCALE_FACTOR=2 wirkt (Breite ${breite:-?})" [ "${breite:-0}" -eq 624 ]
# Closing the main window through the window manager ends the program, without a question.
"$schliessen" "$gross"
for i in $(seq 200); do kill -0 "$doppelt" 2>/dev/null || break; sleep 0.05; done
wait "$doppelt"
rc=$?
pruefe "Schließen des Hauptfensters endet mit Status 0" [ "$rc" -eq 0 ]
warte_bis ist_anzahl '^Kringelkreuz$' 1

menue() { # access key of the title, then of the item
    xdotool windowfocus --sync "$haupt"
    xdotool key "alt+$1"
    [ -z "${2:-}" ] && return
    warte_bis ist_anzahl '^kringelkreuz$' 1
    xdotool key "$2"
}

menue s n
warte_bis ist_anzahl '^Kringelkreuz$' 2
brett=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
pruefe "Neu öffnet das Brett" [ -n "$brett" ]
eval "$(xdotool getwindowgeometry --shell "$brett")"
klicke() { # column 0..2, row 0..2
    xdotool mousemove --sync $((X + 64 + 104 * $1)) $((Y + 52 + 96 * $2)) click 1
}
klicke 0 0 # A1 X
klicke 0 1 # A2 O
klicke 1 0 # B1 X
klicke 1 1 # B2 O
pruefe "nach vier Zügen keine Meldung" ist_anzahl '^Spielende$' 0
import -window "$brett" "$bilder/brett.png"
# While the board is open the main window takes no close request: it is still there
# once the next click, sent after the request, has been handled.
"$schliessen" "$haupt"
klicke 2 0 # C1 X: top row
warte_bis ist_anzahl '^Spielende$' 1
pruefe "Hauptfenster bleibt offen, solange das Brett offen ist" ist_anzahl '^Kringelkreuz$' 2
pruefe "der fünfte Zug bringt die Meldung \"Spielende\"" ist_anzahl '^Spielende$' 1
meldung=$(sichtbar '^Spielende$' | head -1)
import -window root -crop 700x420+0+0 "$bilder/spielende.png"
xdotool windowfocus --sync "$meldung" key Return
pruefe "OK schließt Meldung und Brett" warte_bis ist_anzahl '^Kringelkreuz$' 1

menue h
pruefe "Highscore öffnet die Liste" warte_bis ist_anzahl '^Form2$' 1
liste=$(sichtbar '^Form2$' | head -1)
import -window "$liste" "$bilder/highscore.png"
xdotool windowfocus --sync "$liste" key alt+o
pruefe "OK schließt die Liste" warte_bis ist_anzahl '^Form2$' 0

# A game closed through the window manager ends without a message.
menue s n
warte_bis ist_anzahl '^Kringelkreuz$' 2
brett=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
klicke 1 1
"$schliessen" "$brett"
pruefe "Schließen des Bretts bricht das Spiel ab" warte_bis ist_anzahl '^Kringelkreuz$' 1
pruefe "abgebrochenes Spiel ohne Meldung" ist_anzahl '^Spielende$' 0

menue s b
for i in $(seq 200); do kill -0 "$spiel" 2>/dev/null || break; sleep 0.05; done
wait "$spiel"
rc=$?
pruefe "Beenden endet mit Status 0" [ "$rc" -eq 0 ]
[ "$rc" -eq 0 ] || cat "$bilder/kringelkreuz.log"
echo "Bilder: $bilder"
exit $fehler
