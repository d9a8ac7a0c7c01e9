#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program in a real X server (run it under xvfb-run) with real X input
# events and watches it from outside the process. Screenshots go to the folder given as
# second argument.
set -uo pipefail
programm=$1
bilder=$2
schliessen=$3 # sends a window the close request of a window manager
atspi=$4      # lists the program's windows as a screen reader meets them
mkdir -p "$bilder"
source "$(dirname "$0")/e2e_gemeinsam.sh"
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
anzahl() { sichtbar "$1" | wc -l; }
ist_anzahl() { [ "$(anzahl "$1")" -eq "$2" ]; }
bleibt_anzahl() { # title, count; true when the count holds for a whole second
    local i
    for i in $(seq 20); do ist_anzahl "$1" "$2" || return 1; sleep 0.05; done
}

# Without a window the program fails cleanly: Qt's own lines, then one German line that
# names the cause.
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$programm" 2>&1 >/dev/null)
rc=$?
pruefe "ohne Anzeige: Status 1" [ "$rc" -eq 1 ]
pruefe "ohne Anzeige: zuletzt die deutsche Zeile" \
    [ "$(tail -n 1 <<<"$ausgabe")" = "Kringelkreuz kann kein Fenster öffnen: keine grafische Anzeige erreichbar." ]
pruefe "ohne Anzeige: Qts eigene Zeile zum Grund" grep -q "could not connect to display" <<<"$ausgabe"

[ -n "${DISPLAY:-}" ] || { echo "NICHT OK - kein X-Server (unter xvfb-run starten)"; exit 1; }
trap 'kill -9 ${spiel:-} ${doppelt:-} ${andere:-} 2>/dev/null; rm -rf "${laufzeit:-}"' EXIT
unset WAYLAND_DISPLAY
# Qt speaks to the screen readers' bus (run under dbus-run-session) from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
eigener_vorleserbus

ausgabe=$(QT_QPA_PLATFORM=garbage timeout 10 "$programm" 2>&1 >/dev/null)
rc=$?
pruefe "fehlendes Anzeigemodul: Status 1" [ "$rc" -eq 1 ]
pruefe "fehlendes Anzeigemodul: die deutsche Zeile nennt es" \
    [ "$(tail -n 1 <<<"$ausgabe")" = 'Kringelkreuz kann kein Fenster öffnen: das verlangte Anzeigemodul "garbage" fehlt.' ]
pruefe "fehlendes Anzeigemodul: Qts eigene Zeile" \
    grep -q 'Could not find the Qt platform plugin "garbage"' <<<"$ausgabe"
unset QT_QPA_PLATFORM

# With standard error closed and a start-up line to print, the window still comes.
env -u XDG_RUNTIME_DIR "$programm" 2>&- &
andere=$!
pruefe "Standardfehler geschlossen: Fenster erscheint" warte_bis ist_anzahl '^Kringelkreuz$' 1
"$schliessen" "$(sichtbar '^Kringelkreuz$' | head -1)"
ende_von $andere
pruefe "Standardfehler geschlossen: Status 0" [ "$status" -eq 0 ]

# A scale factor that is no positive number counts as not given, and says so.
for faktor in -1 0; do
    QT_SCALE_FACTOR=$faktor "$programm" 2>"$bilder/massstab.log" &
    andere=$!
    warte_bis ist_anzahl '^Kringelkreuz$' 1
    fenster=$(sichtbar '^Kringelkreuz$' | head -1)
    breite=$( [ -n "$fenster" ] && xwininfo -id "$fenster" | awk '/Width:/ {print $2}')
    pruefe "QT_SCALE_FACTOR=$faktor: Fenster in Entwurfsbreite (${breite:-?})" [ "${breite:-0}" -eq 312 ]
    pruefe "QT_SCALE_FACTOR=$faktor: eine deutsche Zeile" \
        grep -qx "Kringelkreuz: QT_SCALE_FACTOR=\"$faktor\" ist keine positive Zahl und bleibt unbeachtet." \
        "$bilder/massstab.log"
    [ -n "$fenster" ] && "$schliessen" "$fenster"
    ende_von $andere
    pruefe "QT_SCALE_FACTOR=$faktor: Status 0" [ "$status" -eq 0 ]
done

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
ende_von "$doppelt"
rc=$status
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
pruefe "das Brett gehört zum Hauptfenster (WM_TRANSIENT_FOR)" \
    sh -c "xprop -id $brett WM_TRANSIENT_FOR | grep -q \"# $(printf '0x%x' "$haupt")\$\""
# A screen reader meets the board as a window of its own name that tells whose turn it is.
pruefe "Screenreader: das Brett ist ein Fenster, Spieler 1 am Zug" \
    warte_bis sh -c "$atspi kringelkreuz 2>/dev/null | grep -qx 'frame|Spielbrett|Spieler 1 (X) ist am Zug. B sagt das Brett.'"
eval "$(xdotool getwindowgeometry --shell "$brett")"
klicke() { # column 0..2, row 0..2
    xdotool mousemove --sync $((X + 64 + 104 * $1)) $((Y + 52 + 96 * $2)) click 1
}
klicke 0 0 # A1 X
pruefe "Screenreader: nach dem ersten Zug ist Spieler 2 am Zug" \
    warte_bis sh -c "$atspi kringelkreuz 2>/dev/null | grep -qx 'frame|Spielbrett|Spieler 2 (O) ist am Zug'"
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
pruefe "die Liste gehört zum Hauptfenster (WM_TRANSIENT_FOR)" \
    sh -c "xprop -id $liste WM_TRANSIENT_FOR | grep -q \"# $(printf '0x%x' "$haupt")\$\""
pruefe "Screenreader: die Liste ist ein Fenster mit Namen und Ständen" \
    warte_bis sh -c "$atspi kringelkreuz 2>/dev/null | grep -qx 'frame|Highscoreliste|Siege Spieler 1: 1. Siege Spieler 2: 0.'"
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

# Input sent while the program is held (SIGSTOP) is handled in one go when it goes on:
# whatever was queued for a window before it closed must not act on it.
brett_oeffnen() {
    menue s n
    warte_bis ist_anzahl '^Kringelkreuz$' 2
    brett=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$brett")"
}
angehalten() { # command...: run while the program is stopped
    kill -STOP "$spiel"
    "$@"
    sleep 0.3
    kill -CONT "$spiel"
}

# The board closed and the "Spiel" title clicked right behind, then N: whether or not
# that choice is taken, the next board is a fresh one that plays to a win.
brett_oeffnen
klicke 0 0; klicke 1 1; klicke 1 0 # A1 B2 B1
schliessen_und_spiel() {
    "$schliessen" "$brett"
    eval "$(xdotool getwindowgeometry --shell "$haupt")"
    xdotool mousemove --sync $((X + 20)) $((Y + 10)) click 1
}
angehalten schliessen_und_spiel
warte_bis ist_anzahl '^Kringelkreuz$' 1
if warte_bis ist_anzahl '^kringelkreuz$' 1; then xdotool key n; fi
warte_bis ist_anzahl '^Kringelkreuz$' 2 || brett_oeffnen
brett=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$brett")"
import -window "$brett" "$bilder/brett-nach-schnellem-neu.png"
klicke 0 0; klicke 0 1; klicke 1 0; klicke 1 1; klicke 2 0 # A1 A2 B1 B2 C1
pruefe "schnelles Neu: frisches Brett, der fünfte Zug gewinnt" warte_bis ist_anzahl '^Spielende$' 1
xdotool windowfocus --sync "$(sichtbar '^Spielende$' | head -1)" key Return
warte_bis ist_anzahl '^Kringelkreuz$' 1

# OK on the outcome box and a free cell clicked right behind it: one message, one win.
brett_oeffnen
klicke 0 0; klicke 0 1; klicke 1 0; klicke 1 1; klicke 2 0 # A1 A2 B1 B2 C1
warte_bis ist_anzahl '^Spielende$' 1
meldung=$(sichtbar '^Spielende$' | head -1)
ok_und_c3() {
    xdotool windowfocus "$meldung" key Return
    klicke 2 2
}
angehalten ok_und_c3
pruefe "Klick hinter OK: Brett zu" warte_bis ist_anzahl '^Kringelkreuz$' 1
pruefe "Klick hinter OK: keine zweite Meldung" bleibt_anzahl '^Spielende$' 0

# The board closed one move before a win, the winning cell clicked right behind: abandoned.
brett_oeffnen
klicke 0 0; klicke 1 1; klicke 1 0; klicke 0 2 # A1 B2 B1 A3
schliessen_und_c1() {
    "$schliessen" "$brett"
    klicke 2 0
}
angehalten schliessen_und_c1
pruefe "Klick hinter dem Schließen: Brett zu" warte_bis ist_anzahl '^Kringelkreuz$' 1
pruefe "Klick hinter dem Schließen: keine Meldung" bleibt_anzahl '^Spielende$' 0

# A draw: nine marks and no line set apart.
brett_oeffnen
for zug in "0 0" "1 0" "2 0" "1 1" "0 1" "0 2" "1 2" "2 1" "2 2"; do klicke $zug; done
pruefe "Unentschieden: Meldung" warte_bis ist_anzahl '^Spielende$' 1
import -window root -crop 700x420+0+0 "$bilder/spielende-remis.png"
xdotool windowfocus --sync "$(sichtbar '^Spielende$' | head -1)" key Return
warte_bis ist_anzahl '^Kringelkreuz$' 1

menue s b
ende_von "$spiel"
rc=$status
pruefe "Beenden endet mit Status 0" [ "$rc" -eq 0 ]
[ "$rc" -eq 0 ] || cat "$bilder/kringelkreuz.log"
echo "Bilder: $bilder"
exit $fehler
