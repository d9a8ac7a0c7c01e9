#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session played by keys alone, heard through Debian's screen reader Orca: what it
# would speak is read from its debug output (no sound card or speech server needed).
# Each key waits for the line it must bring before the next key is typed. Run it under
# dbus-run-session and xvfb-run.
#
#   e2e_orca.sh PROGRAM TRANSCRIPT-FOLDER
set -uo pipefail
programm=$1
mkdir -p "$2"
mitschrift=$2/orca.txt
source "$(dirname "$0")/e2e_gemeinsam.sh"

[ -n "${DISPLAY:-}" ] || { echo "NICHT OK - kein X-Server (unter xvfb-run starten)"; exit 1; }
trap 'pkill -9 -P ${orca:-0} 2>/dev/null; kill -9 ${spiel:-} ${orca:-} ${wm:-} 2>/dev/null; rm -rf "${laufzeit:-}" "${heim:-}"' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
eigener_vorleserbus
# Orca's settings as a new user has them.
heim=$(mktemp -d)
export HOME=$heim XDG_CONFIG_HOME=$heim/.config XDG_DATA_HOME=$heim/.local/share
pruefe "Fenstermanager läuft" starte_fenstermanager

# Orca writes its debug output line by line only to a terminal: it gets one.
protokoll=$heim/orca.log
# Its own words (roles, "Screen reader on") in English whatever the machine's language.
LC_ALL=C.UTF-8 LANGUAGE= script -qfec "orca --debug-file=/dev/tty" "$protokoll" >/dev/null 2>&1 </dev/null &
orca=$!
# Each spoken line, from the first one on that has not been heard yet.
gesagt() { grep -a 'SPEECH OUTPUT' "$protokoll" 2>/dev/null | sed "s/.*SPEECH OUTPUT: '\([^']*\)'.*/\1/; s/\r//" | tail -n +$((${gehoert:-0} + 1)); }
# The line number of the first line so far unheard that holds Text (none: empty).
zeile() { gesagt | grep -nF -- "$1" | head -1 | cut -d: -f1; }
pruefe "Orca spricht" warte_bis eval '[ -n "$(zeile "Screen reader on")" ]'

schluss() {
    gehoert=0 gesagt >"$mitschrift"
    echo "Mitschrift: $mitschrift"
    exit $fehler
}
# Heard in order: each expected line after the one before. The rest of the session
# builds on what was not heard: it ends there.
gehoert=0
hoert() { # description, text Orca must say next (a part of one line)
    local text=$2
    if warte_bis eval '[ -n "$(zeile "$text")" ]'; then
        gehoert=$((gehoert + $(zeile "$text")))
        echo "ok - $1"
    else
        echo "NICHT OK - $1: nicht gehört: \"$text\""
        fehler=1
        schluss
    fi
}
nicht_gehoert() { # description, text Orca must not have said since the last line heard
    if [ -n "$(zeile "$2")" ]; then
        echo "NICHT OK - $1: gehört: \"$2\""
        fehler=1
    else
        echo "ok - $1"
    fi
}
taste() { xdotool key "$@"; }

"$programm" 2>/dev/null &
spiel=$!
hoert "Start: das Hauptfenster" "Kringelkreuz frame"

taste alt+s
hoert "das Menü spricht vom ersten Befehl an" "Neu"
taste n
hoert "das Brett hat einen eigenen Namen" "Spielbrett frame"
hoert "das Brett sagt, wer anfängt und wie es zu hören ist" "Spieler 1 (X) ist am Zug. B sagt das Brett."
hoert "der Fokus steht auf A1" "Feld A1: leer"

# A win down column A: X A1, O B1, X A2, O B2, X A3.
taste space
hoert "Zug 1: Marke und Zug" "X auf A1. Spieler 2 (O) ist am Zug."
taste space
hoert "Zug 2: Marke und Zug" "O auf B1. Spieler 1 (X) ist am Zug."
taste Tab
hoert "Tab: das nächste freie Feld" "Feld A2: leer"
nicht_gehoert "Tab wiederholt die Ansage nicht" "O auf B1"
taste space
hoert "Zug 3" "X auf A2. Spieler 2 (O) ist am Zug."
taste Tab
hoert "Tab auf B2" "Feld B2: leer"
taste space
hoert "Zug 4" "O auf B2. Spieler 1 (X) ist am Zug."
taste shift+Tab
hoert "Umschalt+Tab auf A3" "Feld A3: leer"
taste space
hoert "Sieg: die Meldung" "Spieler 1 hat gewonnen"
hoert "Sieg: die Gewinnreihe" "Gewinnreihe: A1, A2, A3."
taste space
hoert "nach der Meldung: das Hauptfenster" "Kringelkreuz frame"

taste alt+h
hoert "die Liste hat ihren Namen" "Highscoreliste frame"
hoert "die Liste sagt beide Stände" "Siege Spieler 1: 1. Siege Spieler 2: 0."
taste alt+o
hoert "nach der Liste: das Hauptfenster" "Kringelkreuz frame"

# A draw: X A1, O B1, X C1, O B2, X A2, O C2, X B3, O A3, X C3.
taste alt+s
hoert "Menü" "Neu"
taste n
hoert "neues Brett" "Spielbrett frame"
taste space space space
hoert "Zug 3 des Remis" "X auf C1. Spieler 2 (O) ist am Zug."
taste Tab Tab space
hoert "Zug 4 des Remis" "O auf B2. Spieler 1 (X) ist am Zug."
taste shift+Tab shift+Tab space
hoert "Zug 5 des Remis" "X auf A2. Spieler 2 (O) ist am Zug."
taste Tab Tab space
hoert "Zug 6 des Remis" "O auf C2. Spieler 1 (X) ist am Zug."
taste b
hoert "B sagt das Brett" "Reihe 1: X, O, X. Reihe 2: X, O, O. Reihe 3: leer, leer, leer. Spieler 1 (X) ist am Zug."
taste b
hoert "B sagt es auf Nachfrage noch einmal" "Reihe 1: X, O, X."
taste shift+Tab space
hoert "Zug 7 des Remis" "X auf B3. Spieler 2 (O) ist am Zug."
taste shift+Tab space
hoert "Zug 8 des Remis" "O auf A3. Spieler 1 (X) ist am Zug."
taste space
hoert "Remis: die Meldung" "Unentschieden!"
taste space
hoert "nach dem Remis: das Hauptfenster" "Kringelkreuz frame"

# A game abandoned through the window manager's close.
taste alt+s
hoert "Menü" "Neu"
taste n
hoert "drittes Brett" "Spielbrett frame"
taste space
hoert "Zug 1 des dritten Spiels" "X auf A1. Spieler 2 (O) ist am Zug."
taste alt+F4
hoert "das aufgegebene Brett ist zu: das Hauptfenster" "Kringelkreuz frame"
nicht_gehoert "keine Meldung beim Aufgeben" "Spielende"

taste alt+h
hoert "die Liste nach Remis und Aufgabe" "Siege Spieler 1: 1. Siege Spieler 2: 0."
# Flat review (the keypad) reads the list line by line upwards, each tally on its row.
taste KP_Up
hoert "Flachansicht: die Zeile mit OK" "OK"
taste KP_Home
hoert "Flachansicht: die Zeile von Spieler 2" "Spieler 2: Siege Spieler 2: 0"
taste KP_Home
hoert "Flachansicht: die Zeile von Spieler 1" "Spieler 1: Siege Spieler 1: 1"
taste KP_Home
hoert "Flachansicht: die Kopfzeile" "Spieler Siege"
taste KP_Home
hoert "Flachansicht: der Titel" "Highscoreliste"
taste alt+o
hoert "Liste zu" "Kringelkreuz frame"
taste alt+s b
ende_von "$spiel"
pruefe "Beenden endet mit Status 0" [ "$status" -eq 0 ]

schluss
