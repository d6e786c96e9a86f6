#!/usr/bin/env bash
# Opening and quitting with many small documents, through the whole program in a virtual
# display: the time until every document given on the command line is open and the program is
# idle, its peak memory then, and the time from Ctrl+Q to its end.
#   bench/many_documents.sh [PROGRAM] [COUNT...]     (default: build/kivet 200 2000)
# QUIT_LIMIT (seconds, default 600) bounds the wait for the program to end.
# Needs Xvfb and xdotool (apt: xvfb xdotool). The program runs from a folder of its own, so
# that its settings and recent files are not touched.
set -euo pipefail
program=$(realpath "${1:-build/kivet}")
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(200 2000)
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "many_documents: needs xvfb and xdotool"; exit 0; }

work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/program"
cp "$program" "$work/program/kivet"
for file in english.dct english.aff; do
    [ -e "$(dirname "$program")/$file" ] && cp "$(dirname "$program")/$file" "$work/program/"
done

now() { date +%s%N; }
cpuTicks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }

for count in "${counts[@]}"; do
    pages="$work/pages$count"
    mkdir -p "$pages"
    for i in $(seq "$count"); do
        printf '<html>\n<head><title>Page %s</title></head>\n<body><p>Text.</p></body>\n</html>\n' \
            "$i" >"$pages/page$i.htm"
    done
    : >"$work/program/kivet.ini"
    # A display of its own for each run: the quitting key of the run before stays held in the
    # server, and its repeats would type into the next run's document.
    display=:$((100 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 0.5
    start=$(now)
    (cd "$pages" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$work/program/kivet" page*.htm \
        >/dev/null 2>&1) &
    pid=$!
    sleep 0.2
    pid=$(pgrep -P "$pid" kivet || echo "$pid")
    until DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        sleep 0.05
    done
    # Open when the program has used no processor time for a second.
    last=$(cpuTicks "$pid") busy=$(now) still=0
    while [ "$still" -lt 20 ]; do
        sleep 0.05
        ticks=$(cpuTicks "$pid")
        if [ "$ticks" != "$last" ]; then last=$ticks busy=$(now) still=0; else still=$((still + 1)); fi
    done
    peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" | tail -n1)
    DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
    quit=$(now)
    DISPLAY=$display xdotool key --window "$window" ctrl+q
    limit=$(($(now) + ${QUIT_LIMIT:-600} * 1000000000))
    while kill -0 "$pid" 2>/dev/null && [ "$(now)" -lt "$limit" ]; do sleep 0.05; done
    ended=$(now)
    if kill -0 "$pid" 2>/dev/null; then
        echo "$count documents: still quitting after ${QUIT_LIMIT:-600} s; ended by a signal"
        kill -9 "$pid"
    fi
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null || true
    printf '%5d documents: open %6.1f s, peak memory %5d MB, quit %6.1f s\n' "$count" \
        "$(echo "($busy - $start) / 1000000000" | bc -l)" "$peak" \
        "$(echo "($ended - $quit) / 1000000000" | bc -l)"
done
