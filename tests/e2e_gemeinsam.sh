# SPDX-License-Identifier: GPL-3.0-or-later
# What every end-to-end script needs; sourced, not run. WARTEZEIT: seconds to wait for
# anything (default 10).
fehler=0
pruefe() { # description, command...
    local was=$1
    shift
    if "$@"; then echo "ok - $was"; else echo "NICHT OK - $was"; fehler=1; fi
}
warte_bis() { # command...; polls for up to WARTEZEIT seconds
    local i
    for i in $(seq $((${WARTEZEIT:-10} * 20))); do "$@" && return 0; sleep 0.05; done
    return 1
}
lebt() { kill -0 "$1" 2>/dev/null; }
ende_von() { # pid; waits for the program to end, else ends it; its status in $status
    warte_bis eval "! lebt $1"
    lebt "$1" && { kill -9 "$1"; echo "(beendet: lief nach ${WARTEZEIT:-10} s noch)"; }
    wait "$1"
    status=$?
}
# The window manager named by FENSTERMANAGER on the X display: openbox (the default),
# mutter (GNOME's, on X11) or kwin (KDE's, on X11); its pid in $wm. mutter and KWin want
# a session bus (run under dbus-run-session), and the services it starts for them the
# display. A function of the same name (openbox with a configuration of the caller's) is
# called in place of the program.
starte_fenstermanager() {
    local versuch
    [ "${FENSTERMANAGER:-openbox}" = openbox ] || dbus-update-activation-environment DISPLAY XAUTHORITY
    for versuch in 1 2 3; do
        case ${FENSTERMANAGER:-openbox} in
        openbox) openbox --sm-disable 2>/dev/null & ;;
        mutter) mutter --x11 --replace --sm-disable >/dev/null 2>&1 & ;;
        kwin) kwin_x11 --replace >/dev/null 2>&1 & ;;
        *) echo "unbekannter Fenstermanager: $FENSTERMANAGER" >&2; return 1 ;;
        esac
        wm=$!
        warte_bis fenstermanager && return 0
        kill -9 "$wm" 2>/dev/null
    done
    return 1
}
fenstermanager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The screen readers' bus of this run alone. Its starter, started by the session bus,
# keeps its socket in the user's runtime folder (else the cache folder): runs side by
# side, each under its own dbus-run-session, met at one socket and took each other's bus
# away. Call it before anything asks for the bus; remove $laufzeit at the end.
eigener_vorleserbus() {
    laufzeit=$(mktemp -d)
    export XDG_RUNTIME_DIR=$laufzeit
    dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY XAUTHORITY
}
# With BELASTUNG=N, N busy loops of this script's own keep the machine's cores busy until
# it ends, as a loaded desktop does: timing faults show there. Their pids in $last.
belaste() {
    local i
    last=()
    for i in $(seq "${BELASTUNG:-0}"); do
        sh -c 'while :; do :; done' &
        last+=($!)
    done
}
