#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Input sent in a burst on a busy desktop: the program is held (SIGSTOP) while real X
# input is sent under a window manager (openbox), then goes on (SIGCONT) and handles it
# in one go. A choice made right behind a close must be taken, once; input for a window
# that has closed must not act. Run it under xvfb-run; screenshots go to the folder given.
#
#   e2e_stau.sh PROGRAM SCREENSHOT-FOLDER CLOSE-REQUEST-HELPER
set -uo pipefail
programm=$1
bilder=$2
schliessen=$3 # sends a window the close request of a window manager
mkdir -p "$bilder"
# A window that is to come comes within a second; five are waited for, no more, so
# that a program that loses input fails in good time.
WARTEZEIT=${WARTEZEIT:-5}
source "$(dirname "$0")/e2e_gemeinsam.sh"
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
ist_anzahl() { [ "$(sichtbar "$1" | wc -l)" -eq "$2" ]; }
# Where a window's client area is on the screen (xdotool counts the frame in once more).
lage() { [ -n "$1" ] && xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Height:/ {h=$2} END {print "X=" x " Y=" y " HEIGHT=" h}'; }
bleibt_anzahl() { # title, count; true when the count holds for a whole second
    local i
    for i in $(seq 20); do ist_anzahl "$1" "$2" || return 1; sleep 0.05; done
}

[ -n "${DISPLAY:-}" ] || { echo "NICHT OK - kein X-Server (unter xvfb-run starten)"; exit 1; }
trap 'kill -9 ${spiel:-} ${wm:-} ${last[@]:-} 2>/dev/null' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
pruefe "Fenstermanager läuft (${FENSTERMANAGER:-openbox})" starte_fenstermanager
belaste

"$programm" 2>"$bilder/stau.log" &
spiel=$!
pruefe "Hauptfenster erscheint" warte_bis ist_anzahl '^Kringelkreuz$' 1
haupt=$(sichtbar '^Kringelkreuz$' | head -1)
[ -n "$haupt" ] || exit 1

angehalten() { # command...: sent while the program is held, handled in one go after
    kill -STOP "$spiel"
    "$@"
    sleep 0.3
    kill -CONT "$spiel"
}
# Helpers that get no window (the program went wrong) do nothing rather than wait.
aktiviere() { [ -n "$1" ] && xdotool windowactivate --sync "$1" 2>/dev/null; }
zum_hauptfenster() { aktiviere "$haupt"; }
brett() { sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1; }
klicke() { # column 0..2, row 0..2 of the board
    local b
    b=$(brett)
    [ -n "$b" ] || { echo "NICHT OK - kein Brett zum Klicken"; fehler=1; return 1; }
    eval "$(lage "$b")"
    xdotool mousemove --sync $((X + 64 + 104 * $1)) $((Y + 52 + 96 * $2)) click 1
}
brett_oeffnen() {
    zum_hauptfenster
    xdotool key alt+s
    warte_bis ist_anzahl '^kringelkreuz$' 1
    xdotool key n
    warte_bis ist_anzahl '^Kringelkreuz$' 2
}
liste_oeffnen() {
    zum_hauptfenster
    xdotool key alt+h
    warte_bis ist_anzahl '^Form2$' 1
}

# The menu bar and the drop-down of "Spiel" at 96 dpi: titles on the bar's first 20
# pixels, the items "Neu" and "Beenden" below, 22 pixels apart.
eval "$(lage "$haupt")"
hx=$X hy=$Y
neu_x=$((hx + 45)) neu_y=$((hy + 29)) beenden_y=$((hy + 51))
klick_auf() { xdotool mousemove --sync "$1" "$2" click 1; }
spiel_titel() { klick_auf $((hx + 20)) $((hy + 10)); }
highscore_titel() { klick_auf $((hx + 75)) $((hy + 10)); }

# A new board that plays: it is empty (the first click marks X on A1), and the fifth
# move wins. Then the message is answered and the board is gone.
spielt_frisch() { # name
    pruefe "$1: ein neues Brett" warte_bis ist_anzahl '^Kringelkreuz$' 2
    ist_anzahl '^Kringelkreuz$' 2 || return 0
    pruefe "$1: nur eines" bleibt_anzahl '^Kringelkreuz$' 2
    import -window "$(brett)" "$bilder/stau-$1.png"
    klicke 0 0; klicke 0 1; klicke 1 0; klicke 1 1
    pruefe "$1: vier Züge, keine Meldung" ist_anzahl '^Spielende$' 0
    klicke 2 0
    pruefe "$1: der fünfte Zug gewinnt" warte_bis ist_anzahl '^Spielende$' 1
    aktiviere "$(sichtbar '^Spielende$' | head -1)" && xdotool key Return
    pruefe "$1: Meldung und Brett zu" warte_bis ist_anzahl '^Kringelkreuz$' 1
}

# After a recipe has failed, the input path is broken and the rest would only wait.
weiter() { [ "$fehler" -eq 0 ] || { echo "NICHT OK - abgebrochen nach dem ersten Fehler"; exit 1; }; }

# A window moved off the main window's menu bar, as a player does to reach the menu.
beiseite() { [ -n "$1" ] && xdotool windowmove --sync "$1" 650 420; }

# The board closed through the window manager, and "Neu" chosen right behind.
brett_oeffnen
klicke 1 1
schliessen_alt_s_n() { "$schliessen" "$(brett)"; xdotool key alt+s; xdotool key n; }
angehalten schliessen_alt_s_n
spielt_frisch "schließen, Alt+S, N"
weiter

brett_oeffnen
beiseite "$(brett)"
klicke 1 1
schliessen_spiel_neu() { "$schliessen" "$(brett)"; spiel_titel; klick_auf "$neu_x" "$neu_y"; }
angehalten schliessen_spiel_neu
spielt_frisch "schließen, Spiel, Neu"
weiter

# The board closed in mid-game, the title "Spiel" clicked and N typed right behind.
brett_oeffnen
beiseite "$(brett)"
klicke 0 0; klicke 1 1; klicke 1 0
schliessen_spiel_n() { "$schliessen" "$(brett)"; spiel_titel; xdotool key n; }
angehalten schliessen_spiel_n
spielt_frisch "schließen, Spiel, N"
weiter

# OK on the list and "Highscore" right behind: the list shows again.
liste_oeffnen
liste=$(sichtbar '^Form2$' | head -1)
beiseite "$liste"
X=0 Y=0
eval "$(lage "$liste")"
ok_highscore() { klick_auf $((X + 135)) $((Y + 184)); highscore_titel; }
[ -n "$liste" ] && angehalten ok_highscore
pruefe "OK, Highscore: die Liste ist wieder da" warte_bis eval 'ist_anzahl "^Form2$" 1 && [ "$(sichtbar "^Form2$")" != "$liste" ]'
pruefe "OK, Highscore: einmal" bleibt_anzahl '^Form2$' 1
weiter
liste=$(sichtbar '^Form2$' | head -1)
[ -n "$liste" ] && import -window "$liste" "$bilder/stau-ok-highscore.png"

# Clicks on the main window behind the list (a window manager may give it the keyboard,
# which the program hands on to the list), keys that do nothing there, the list closed,
# opened and closed again, then Alt+S: the drop-down opens and stays open.
liste_oeffnen
beiseite "$(sichtbar '^Form2$' | head -1)"
hinter_der_liste() {
    xdotool key Tab; klick_auf "$neu_x" "$beenden_y"; xdotool key n alt+s; klick_auf "$neu_x" "$neu_y"
    xdotool key Return alt+h Return alt+o alt+s
}
angehalten hinter_der_liste
pruefe "hinter der Liste: \"Spiel\" klappt auf" warte_bis ist_anzahl '^kringelkreuz$' 1
pruefe "hinter der Liste: und bleibt offen" bleibt_anzahl '^kringelkreuz$' 1
pruefe "hinter der Liste: die Liste ist zu" ist_anzahl '^Form2$' 0
weiter
xdotool key Escape
warte_bis ist_anzahl '^kringelkreuz$' 0

# Alt+O, Alt+H typed together on the list.
aktiviere "$(sichtbar '^Form2$' | head -1)" && xdotool key alt+o
warte_bis ist_anzahl '^Form2$' 0
liste_oeffnen
liste=$(sichtbar '^Form2$' | head -1)
aktiviere "$liste"
alt_o_alt_h() { xdotool key alt+o; xdotool key alt+h; }
angehalten alt_o_alt_h
pruefe "Alt+O, Alt+H: die Liste ist wieder da" warte_bis eval 'ist_anzahl "^Form2$" 1 && [ "$(sichtbar "^Form2$")" != "$liste" ]'
pruefe "Alt+O, Alt+H: einmal" bleibt_anzahl '^Form2$' 1
weiter
aktiviere "$(sichtbar '^Form2$' | head -1)" && xdotool key alt+o
warte_bis ist_anzahl '^Form2$' 0

# Return on the outcome box, then Alt+S, N.
brett_oeffnen
klicke 0 0; klicke 0 1; klicke 1 0; klicke 1 1; klicke 2 0
warte_bis ist_anzahl '^Spielende$' 1
aktiviere "$(sichtbar '^Spielende$' | head -1)"
return_alt_s_n() { xdotool key Return; xdotool key alt+s; xdotool key n; }
angehalten return_alt_s_n
pruefe "Return, Alt+S, N: keine zweite Meldung" bleibt_anzahl '^Spielende$' 0
spielt_frisch "Return, Alt+S, N"
weiter

# The board closed, then "Beenden" right behind: the program ends with status 0.
brett_oeffnen
beiseite "$(brett)"
schliessen_beenden() { "$schliessen" "$(brett)"; spiel_titel; klick_auf "$neu_x" "$beenden_y"; }
angehalten schliessen_beenden
ende_von "$spiel"
pruefe "schließen, Spiel, Beenden: Status 0" [ "$status" -eq 0 ]
echo "Bilder: $bilder"
exit $fehler
