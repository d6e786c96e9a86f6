#!/usr/bin/env bash
# Start-up of the whole program to its shown main window, and its resident memory then, over
# several runs in a virtual display. Needs Xvfb and xdotool (apt: xvfb xdotool).
set -euo pipefail
program=${1:-build/kivet}
runs=${RUNS:-15}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "startup: needs xvfb and xdotool"; exit 0; }
display=:$((100 + RANDOM % 100))
# -noreset: else the server restarts when each run's program leaves, and the next one started in
# that moment cannot connect.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 0.5
times=() rss=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    pid=$!
    until DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    sleep 0.3
    rss+=($(awk '/VmRSS/ {print int($2 / 1024)}' /proc/$pid/status))
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
summary() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print "median " a[int((NR+1)/2)] ", min " a[1] ", max " a[NR]}'; }
echo "start-up to shown window (ms): $(summary "${times[@]}")"
echo "resident memory after start (MB): $(summary "${rss[@]}")"
