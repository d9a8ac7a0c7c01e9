#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same input at any speed: seeded random sequences of real X input (keys, clicks on
# the menu, a window manager's close request) are played twice from the same start,
# once as one burst while the program is held (SIGSTOP) and once one step at a time with
# the program idle between the steps; both must end in the same state: the same screen
# to the pixel, the same tallies, running or ended alike. Run it under xvfb-run.
#
#   e2e_vergleich.sh PROGRAM SCREENSHOT-FOLDER CLOSE-REQUEST-HELPER [SEQUENCES [SEED]]
#
# With VORLESER=spaet or VORLESER=stumm, the program runs with the screen readers' bus
# (run it under dbus-run-session) and a key listener on it that answers each key late
# (150-300 ms) or never.
#
# With FOKUS_BEIM_WM=1 (the Windows build under Wine), which window has the X keyboard
# is the window manager's alone: Wine 8 never asks for it, and refuses it for a window
# that a modal window blocks. A burst can leave it with no window at all (the window
# manager offered it while a window was blocked), where one step at a time leaves it
# with the main window. So active and inactive title bars look alike, and before the
# tallies are read, the main window's title bar is clicked, as a player whose keys
# went nowhere would do. What the program itself does with the keyboard is still seen:
# its windows, its drop-downs, its marks.
set -uo pipefail
programm=$1
bilder=$2/vergleich${VORLESER:+-$VORLESER}
schliessen=$3
folgen=${4:-10}
saat=${5:-${KRINGELKREUZ_SAAT:-2026}}
mkdir -p "$bilder"
source "$(dirname "$0")/e2e_gemeinsam.sh"
sichtbar() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
anzahl() { sichtbar "$1" | wc -l; }

[ -n "${DISPLAY:-}" ] || { echo "NICHT OK - kein X-Server (unter xvfb-run starten)"; exit 1; }
trap 'kill -9 ${spiel:-} ${wm:-} ${horcher:-} ${last[@]:-} 2>/dev/null; rm -rf "$rc" "$themen" "${laufzeit:-}"' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Fixed places, so that both runs meet the same screen and no window covers the main
# window's menu bar. Under openbox: the main window top left, the board and the list
# beside it. The title bars show no window
# icon: it comes a moment after the first frame, and Wine hands it over in its own time.
rc=$(mktemp)
themen=$(mktemp -d)
thema=Clearlooks
if [ -n "${FOKUS_BEIM_WM:-}" ]; then
    thema=Gleich
    mkdir -p "$themen/themes/$thema/openbox-3"
    sed '/^window\.inactive\./d; /^window\.active\./{p;s/^window\.active\./window.inactive./}' \
        /usr/share/themes/Clearlooks/openbox-3/themerc >"$themen/themes/$thema/openbox-3/themerc"
fi
cat >"$rc" <<EOF
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>$thema</name><titleLayout>LIMC</titleLayout></theme>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <mouse>
    <context name="Client"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Titlebar"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
  </mouse>
  <applications>
    <application title="Kringelkreuz" type="normal"><position force="yes"><x>20</x><y>20</y></position></application>
    <application title="Kringelkreuz" type="dialog"><position force="yes"><x>420</x><y>260</y></position></application>
    <application title="Form2"><position force="yes"><x>420</x><y>20</y></position></application>
  </applications>
</openbox_config>
EOF
openbox() { XDG_DATA_HOME=$themen command openbox --config-file "$rc" "$@"; }
pruefe "Fenstermanager läuft (${FENSTERMANAGER:-openbox})" starte_fenstermanager
belaste

if [ -n "${VORLESER:-}" ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    eigener_vorleserbus
    "$(dirname "$0")/tastenhorcher.py" "$VORLESER" >"$bilder/horcher.log" 2>&1 &
    horcher=$!
    pruefe "Tastenhorcher hört ($VORLESER)" warte_bis grep -q bereit "$bilder/horcher.log"
fi

# The screen, or where the window manager draws shadows and rounded corners over its own
# background, which it dithers anew at each start, the main window with its title bar
# but for the corners.
ausschnitt=
bild() { import -window root ${ausschnitt:+-crop "$ausschnitt"} -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32; }
# The screen kept in a file, and what of it is compared.
festhalten() { # file
    import -window root "$1" 2>/dev/null
    convert "$1" ${ausschnitt:+-crop "$ausschnitt"} -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
# Idle: the program has ended, or the screen has not changed for a quarter of a second.
# With the screen readers' bus on, the program waits for the answer about each key (a
# tenth of a second at most) and holds what comes behind it: it is not idle before it
# can have had all its answers.
tastenereignisse=0
ruhig() {
    local vorher jetzt gleich=0 i frist=0
    [ -n "${VORLESER:-}" ] && frist=$((tastenereignisse * 3 / 2))
    tastenereignisse=0
    vorher=$(bild)
    for i in $(seq $((120 + frist))); do
        lebt "$spiel" || return 0
        sleep 0.08
        jetzt=$(bild)
        if [ "$jetzt" = "$vorher" ]; then gleich=$((gleich + 1)); else gleich=0; fi
        [ $gleich -ge 3 ] && [ "$i" -ge "$frist" ] && return 0
        vorher=$jetzt
    done
    return 1
}

lage() { xwininfo -id "$haupt" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {b=$2} /Height:/ {h=$2} END {print x, y, b, h}'; }
starte() {
    "$programm" 2>>"$bilder/programm.log" &
    spiel=$!
    warte_bis eval '[ "$(anzahl "^Kringelkreuz$")" -eq 1 ]' || return 1
    haupt=$(sichtbar '^Kringelkreuz$' | head -1)
    xdotool windowactivate --sync "$haupt" 2>/dev/null
    # Elsewhere: the main window fills most of the screen, and the window manager centres
    # the windows that belong to it over it, as desktops do with a dialog.
    if [ "${FENSTERMANAGER:-openbox}" != openbox ]; then
        xdotool windowmove --sync "$haupt" 0 0 windowsize --sync "$haupt" 960 700
        warte_bis eval '[ "$(lage)" = "$(sleep 0.1; lage)" ] && [[ "$(lage)" = *" 960 700" ]]'
    fi
    read -r hx hy _ <<<"$(lage)"
    [ "${FENSTERMANAGER:-openbox}" = openbox ] || ausschnitt=944x$((hy + 700))+$((hx + 8))+0
    ruhig
}

# One step. Menu places at 96 dpi: titles on the bar's first 20 pixels, the items of
# "Spiel" below it, 22 pixels apart.
schritt() {
    case $1 in
    Spiel) xdotool mousemove --sync $((hx + 20)) $((hy + 10)) click 1 ;;
    Highscore) xdotool mousemove --sync $((hx + 75)) $((hy + 10)) click 1 ;;
    Neu) xdotool mousemove --sync $((hx + 45)) $((hy + 29)) click 1 ;;
    Beenden) xdotool mousemove --sync $((hx + 45)) $((hy + 51)) click 1 ;;
    Zu)
        local b
        b=$(sichtbar '^Kringelkreuz$' | grep -v "^$haupt\$" | head -1)
        [ -n "$b" ] && "$schliessen" "$b"
        ;;
    *)
        xdotool key "$1"
        # A press and a release for the key and for each modifier held with it.
        tastenereignisse=$((tastenereignisse + 2 * (1 + $(tr -cd + <<<"$1" | wc -c))))
        ;;
    esac
}

# What a player finds at the end: the screen, and the tallies where the list can be
# opened (only the main window left, any drop-down closed first).
endzustand() {
    ruhig || { echo "unruhig"; return; }
    lebt "$spiel" || { wait "$spiel"; echo "beendet mit Status $?"; return; }
    local zustand
    zustand=$(festhalten "$bilder/$1.png")
    if [ "$(anzahl '^Kringelkreuz$')" -eq 1 ] && [ "$(anzahl '^Form2$')" -eq 0 ] && [ "$(anzahl '^Spielende$')" -eq 0 ]; then
        [ -n "${FOKUS_BEIM_WM:-}" ] && xdotool mousemove $((hx + 150)) $((hy - 10)) click 1
        xdotool mousemove 900 700 key Escape key Escape key alt+h
        tastenereignisse=8
        if warte_bis eval '[ "$(anzahl "^Form2$")" -eq 1 ]' && ruhig; then
            zustand="$zustand Liste $(festhalten "$bilder/$1-liste.png")"
        else
            zustand="$zustand keine Liste"
            import -window root "$bilder/$1-liste.png" 2>/dev/null
        fi
    fi
    kill -9 "$spiel" 2>/dev/null
    wait "$spiel" 2>/dev/null
    echo "$zustand"
}

spiele() { # mode (schwall|einzeln), start steps, steps
    local modus=$1 s
    starte || { echo "kein Hauptfenster"; return; }
    for s in $2; do schritt "$s"; ruhig; done
    if [ "$modus" = schwall ]; then
        kill -STOP "$spiel"
        for s in $3; do schritt "$s"; done
        sleep 0.2
        kill -CONT "$spiel"
    else
        for s in $3; do schritt "$s"; ruhig; done
    fi
    endzustand "$modus"
}

# The steps the sequences are made of; Beenden and B are rarer, as they end the run.
tasten=(Return Return space space Tab Tab Escape alt+s alt+s alt+h alt+h alt+o n n Spiel Spiel Highscore Neu Neu
        b Beenden)
# Starts: the idle main window, a board in mid-game, the outcome box of a win, the list
# opened by its access key and by a click.
starts=("" "alt+s n space space" "alt+s n space space space space space space space space" "alt+h" "Highscore")

vergleiche() { # name, start steps, steps
    local schwall einzeln versuch
    # A program that did not come up, or a screen that would not settle, says nothing
    # about the two speeds: that pair is played once more.
    for versuch in 1 2; do
        schwall=$(spiele schwall "$2" "$3")
        einzeln=$(spiele einzeln "$2" "$3")
        case "$schwall $einzeln" in *unruhig* | *"kein Hauptfenster"*) ;; *) break ;; esac
    done
    if [ "$schwall" = "$einzeln" ] && [ "$schwall" != unruhig ] && [ "$schwall" != "kein Hauptfenster" ]; then
        echo "ok - $1: ${3// /, } (${schwall:0:12})"
    else
        echo "NICHT OK - $1: Start \"$2\", Folge \"$3\": im Schwall $schwall, einzeln $einzeln"
        local modus
        for modus in schwall einzeln; do
            cp "$bilder/$modus.png" "$bilder/$1-$modus.png" 2>/dev/null
            cp "$bilder/$modus-liste.png" "$bilder/$1-$modus-liste.png" 2>/dev/null
        done
        fehler=1
    fi
}

# The sequences reported from the field, then seeded random ones.
vergleiche "Tastenmodus, Alt+H, Return, Return" "alt+s Escape" "alt+h Return Return"
vergleiche "Alt+H, Return, Spiel, Neu" "" "alt+h Return Spiel Neu"
vergleiche "Meldung, Space, Alt+H, Return, Spiel" "${starts[2]}" "space alt+h Return Spiel"
vergleiche "Tastenmodus, Alt+H, Return, Tab, Tab, Return, Return" "alt+s Escape" "alt+h Return Tab Tab Return Return"
vergleiche "zu, Alt+H, Return, Spiel, Beenden" "alt+s n space" "Zu alt+h Return Spiel Beenden"
vergleiche "Liste, OK, Liste, OK, dann Alt+H" "Highscore" "alt+h Beenden Spiel Highscore alt+o alt+h space n space"

echo "# Saat $saat, $folgen Folgen"
RANDOM=$saat
for n in $(seq "$folgen"); do
    start=${starts[RANDOM % ${#starts[@]}]}
    laenge=$((4 + RANDOM % 7))
    folge=()
    # A close request only first: later in a burst it would reach a board that slow input
    # has closed and opened anew.
    [ $((RANDOM % 4)) -eq 0 ] && folge+=(Zu)
    while [ ${#folge[@]} -lt $laenge ]; do folge+=("${tasten[RANDOM % ${#tasten[@]}]}"); done
    vergleiche "Folge $n (Saat $saat)" "$start" "${folge[*]}"
done
echo "Bilder: $bilder"
exit $fehler
