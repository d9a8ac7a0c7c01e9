#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program natively on a Wayland compositor: weston, with its X11 back
# end, inside the X server this runs in (run it under xvfb-run), so that real X key
# events reach the program through the compositor. The protocol log (WAYLAND_DEBUG)
# shows what the compositor is told; screenshots go to the folder given second.
#
#   e2e_wayland.sh PROGRAM SCREENSHOT-FOLDER
set -uo pipefail
programm=$1
bilder=$2
mkdir -p "$bilder"
source "$(dirname "$0")/e2e_gemeinsam.sh"

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
protokoll=$XDG_RUNTIME_DIR/wayland.log
trap 'kill -9 ${spiel:-} ${weston:-} 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
weston --backend=x11-backend.so --use-pixman --socket=kringelkreuz --width=1000 --height=700 \
    --idle-time=0 >"$bilder/weston.log" 2>&1 &
weston=$!
pruefe "weston läuft" warte_bis test -S "$XDG_RUNTIME_DIR/kringelkreuz"
[ -S "$XDG_RUNTIME_DIR/kringelkreuz" ] || exit 1
# weston's output window takes the keys: the pointer rests on it.
xdotool mousemove --sync 500 400

WAYLAND_DISPLAY=kringelkreuz QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$programm" 2>"$protokoll" &
spiel=$!

# The toplevel that got a title, the last of them: its protocol id.
toplevel() { grep -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$protokoll" | tail -1 | cut -d. -f1; }
titel_anzahl() { grep -c "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$protokoll"; }
ist_titel_anzahl() { [ "$(titel_anzahl "$1")" -ge "$2" ]; }
# Drop-downs the compositor has shown. On a busy machine weston may refuse one at once
# (xdg_popup.popup_done, its configure discarded): the key that opened it was released
# before the program asked for its grab. Then the key is pressed again.
popups() { grep -c '^\[[ 0-9.]*\] xdg_popup@[0-9]*\.configure(' "$protokoll"; }
menue_offen() { [ "$(popups)" -gt "$1" ]; } # more drop-downs than before
zerstoert() { grep -q -- "-> $1\.destroy()" "$protokoll"; }
gehoert_zu() { grep -q -- "-> $1\.set_parent($2)" "$protokoll"; }
bild() { sleep 0.3; import -window root -crop 1000x700+0+0 "$bilder/$1-wayland.png"; }
taste() { # key, then what must show in the log; tried again while the compositor's keyboard
          # focus has not yet moved to the window that is to take it
    local versuch
    for versuch in 1 2 3 4 5; do
        xdotool key "$1"
        warte_bis "${@:2}" && return 0
    done
    return 1
}

pruefe "Hauptfenster \"Kringelkreuz\" erscheint" warte_bis ist_titel_anzahl Kringelkreuz 1
haupt=$(toplevel Kringelkreuz)
bild hauptfenster
vorher=$(popups)
pruefe "Alt+S klappt \"Spiel\" auf" taste alt+s menue_offen "$vorher"
pruefe "Alt+S, N öffnet das Brett" taste n ist_titel_anzahl Kringelkreuz 2
brett=$(toplevel Kringelkreuz)
pruefe "das Brett gehört zum Hauptfenster (set_parent)" gehoert_zu "$brett" "$haupt"
bild brett
# Space marks the focused cell and the focus moves on to the next free one: eight
# presses give player 2 the middle row.
for zug in 1 2 3 4 5 6 7; do xdotool key space; done
pruefe "der achte Zug bringt die Meldung \"Spielende\"" taste space ist_titel_anzahl Spielende 1
meldung=$(toplevel Spielende)
pruefe "die Meldung gehört zum Brett (set_parent)" gehoert_zu "$meldung" "$brett"
bild spielende
pruefe "Eingabetaste schließt Meldung und Brett" taste Return zerstoert "$brett"
pruefe "Alt+H öffnet die Liste" taste alt+h ist_titel_anzahl Form2 1
liste=$(toplevel Form2)
pruefe "die Liste gehört zum Hauptfenster (set_parent)" gehoert_zu "$liste" "$haupt"
bild highscore
pruefe "Alt+O schließt die Liste" taste alt+o zerstoert "$liste"
vorher=$(popups)
pruefe "Alt+S klappt \"Spiel\" wieder auf" taste alt+s menue_offen "$vorher"
xdotool key b
ende_von "$spiel"
rc=$status
pruefe "Beenden endet mit Status 0 (Status $rc)" [ "$rc" -eq 0 ]
[ "$rc" -eq 0 ] || grep -v '^\[' "$protokoll" | tail -40
echo "Bilder: $bilder/*-wayland.png"
exit $fehler
