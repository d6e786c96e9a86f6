#!/usr/bin/env bash
# Keys timed as the user sees them, in kivet and, when they are installed, Geany and Kate, each in
# a virtual display of 1280x800: every key goes in through XTEST and its time is taken to the
# window's first damage (key_echo). Rows: the editor, the page, where the caret is, the key, the
# median and the worst of KEYS keys (default 30), and the damaged area of the last one.
#
#   bench/keys.sh [path/to/kivet] [path/to/key_echo]      KEYS=30 EDITORS="kivet geany kate"
#                                   SIZES="200000 1900000 5000000" PLACES="start middle end"
#
# "Shift+Right" starts a selection every time (Left before each one, untimed); "type" types a
# letter and "BackSpace" takes one back; in a page past the length limit "type over" types a
# letter over the character beside the caret. Pages are wrapped where the editor wraps them by itself.
# Needs Xvfb and xdotool (apt: xvfb xdotool).
set -euo pipefail
program=${1:-build/kivet}
echo_tool=${2:-build/bench/key_echo}
keys=${KEYS:-30}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "keys: needs xvfb and xdotool"; exit 0; }
[ -x "$echo_tool" ] || { echo "keys: no key_echo at $echo_tool"; exit 0; }

# EDITORS="kivet" leaves the others out.
editors=()
for editor in ${EDITORS:-kivet geany kate}; do
    case $editor in
    kivet) [ -x "$program" ] && editors+=(kivet) ;;
    *) command -v "$editor" >/dev/null && editors+=("$editor") ;;
    esac
done

. "$(dirname "$0")/write_page.sh"
. "$(dirname "$0")/virtual_display.sh"
export DISPLAY=$display

read -r -a sizes <<< "${SIZES:-200000 1900000 5000000}"
read -r -a places <<< "${PLACES:-start middle end}"
for size in "${sizes[@]}"; do write_page "$size" "$work/page-$size.html"; done

# A fresh home each start, so that no session or setting of another run is reopened.
start() { # editor page
    local home
    home=$(mktemp -d -p "$work")
    mkdir -p "$home"/{config,data,state,run} && chmod 700 "$home/run"
    case $1 in
    # A copy of its own: kivet keeps its settings and recovery copies beside the program.
    kivet)
        mkdir "$home/kivet"
        cp "$program" "$(dirname "$program")"/english.* "$home/kivet/"
        cmd=("$home/kivet/kivet") ;;
    geany) cmd=(geany -i) ;;
    kate) cmd=(kate -n) ;;
    esac
    env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" \
        QT_QPA_PLATFORM=xcb "${cmd[@]}" "$2" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    # No window manager places them: every editor gets the whole screen, as kivet takes it.
    xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # Loading, wrapping and colouring go on after the window shows.
    sleep $((2 + $(stat -c %s "$2") / 1000000))
}

# An editor may stop at a question about the typed text: it gets five seconds.
stop() {
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# The caret to the page's start, end, or the start of its middle line (by each editor's Go to
# line, which opens a dialog or a bar that Enter closes).
go() { # editor size place
    case $3 in
    start) xdotool key ctrl+Home ;;
    end) xdotool key ctrl+End ;;
    middle)
        case $1 in geany) xdotool key ctrl+l ;; *) xdotool key ctrl+g ;; esac
        sleep 0.5
        xdotool type "$(($(wc -l < "$work/page-$2.html") / 2))"
        xdotool key Return
        sleep 0.5
        [ "$1" != kate ] || xdotool key Escape ;;
    esac
    sleep 0.3
}

row() { # editor size place label key modifier before
    local out median
    out=$("$echo_tool" "$window" "$5" "$keys" "$6" ${7:+"$7"} | tail -2)
    median=$(sed -n 's/^median //p' <<< "$out")
    printf '%-6s %8s %-6s %-12s %s  largest damage %s\n' "$1" "$2" "$3" "$4" "$median" \
        "$(head -1 <<< "$out" | cut -d' ' -f3)"
}

printf '%-6s %8s %-6s %-12s %s\n' editor page caret key "median / worst"
for editor in "${editors[@]}"; do
    for size in "${sizes[@]}"; do
        start "$editor" "$work/page-$size.html"
        for place in "${places[@]}"; do
            go "$editor" "$size" $place
            row "$editor" "$size" $place Right Right -
            row "$editor" "$size" $place Shift+Right Right Shift_L Left
            # A page past the length limit takes no character more: there a letter replaces one.
            if [ "$size" -gt 500000 ]; then
                xdotool key Right
                [ $place = end ] && select=Shift_L+Left || select=Shift_L+Right
                row "$editor" "$size" $place "type over" a - $select
            else
                row "$editor" "$size" $place type a -
                row "$editor" "$size" $place BackSpace BackSpace -
            fi
        done
        stop
    done
done
