#!/usr/bin/env bash
# Large pages opened side by side in kivet and, when they are installed, Geany and Kate, each in
# a virtual display: the time from start to the first shown window, the time to the last CPU
# use before the program goes idle, and its peak memory then. An empty start gives the baseline.
# A case change of the whole text is left out: it cannot be driven the same way in every editor
# (kivet_bench measures it in kivet alone). Needs Xvfb and xdotool (apt: xvfb xdotool).
#
#   bench/large_pages.sh [path/to/kivet]     RUNS=3 runs per cell, median shown
#       SIZES="512000 5242880 52428800" (bytes), EDITORS="kivet geany kate"
#
# Each run gets a fresh home and config folder, so no session or setting of an earlier run is
# reopened; caches (fonts, KDE's service cache) stay per editor and one uncounted run fills them.
# No session bus is given to any of them.
set -euo pipefail
program=${1:-build/kivet}
runs=${RUNS:-3}
idle_quiet_ms=300
give_up_ms=${GIVE_UP_MS:-300000}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "large_pages: needs xvfb and xdotool"; exit 0; }

editors=()
for editor in ${EDITORS:-kivet geany kate}; do
    case $editor in
    kivet) [ -x "$program" ] && editors+=(kivet) || echo "large_pages: no kivet at $program" >&2 ;;
    *) command -v "$editor" >/dev/null && editors+=("$editor") ;;
    esac
done

. "$(dirname "$0")/virtual_display.sh"

. "$(dirname "$0")/write_page.sh"

now_ms() { local t=${EPOCHREALTIME/[^0-9]/}; now=$((t / 1000)); }

# User and system CPU ticks of a process, of its threads and of every process below it (living,
# and the ended ones it has waited for), into $ticks. Builtins only: it runs every 20 ms.
tree_ticks() {
    local queue=("$1") p stat rest f kids t
    ticks=0
    while ((${#queue[@]})); do
        p=${queue[0]}
        queue=("${queue[@]:1}")
        { read -r stat < "/proc/$p/stat"; } 2>/dev/null || continue
        rest=${stat##*) }
        read -r -a f <<< "$rest"
        ticks=$((ticks + f[11] + f[12] + f[13] + f[14]))
        for t in /proc/"$p"/task/*/children; do
            { read -r -a kids < "$t"; } 2>/dev/null || true
            queue+=("${kids[@]}")
        done
    done
}

# Running, not ended and waiting for its parent to collect it.
alive() {
    local stat
    { read -r stat < "/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat:0:1}" != Z ]
}

status_mib() { # pid field
    local key value rest
    while read -r key value rest; do
        [ "$key" = "$2:" ] && { echo $((value / 1024)); return; }
    done 2>/dev/null < "/proc/$1/status"
    echo -
}

descendants() {
    local t k kids
    for t in /proc/"$1"/task/*/children; do
        { read -r -a kids < "$t"; } 2>/dev/null || continue
        for k in "${kids[@]}"; do echo "$k"; descendants "$k"; done
    done
}

# Ends the started process, the one showing its window if that is another (run_once's
# $watched), and what they started.
stop() {
    local left
    left="$(descendants "$pid") $(descendants "$watched")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$watched" = "$pid" ] || kill "$watched" 2>/dev/null || true
    for k in $left; do kill "$k" 2>/dev/null || true; done
    pid=
}

# One start of an editor, with the page or with none: sets window, idle, hwm and rss
# ("-" when the program ended or no window came).
run_once() { # editor page-or-empty n
    local editor=$1 page=$2 home=$work/home.$3 cmd start seen='' last grown watched ended='' w
    mkdir -p "$home"/{config,data,state} "$work/cache.$editor" "$home/run"
    chmod 700 "$home/run"
    case $editor in
    kivet) cmd=("$program") ;;
    geany) cmd=(geany -i) ;;
    kate) cmd=(kate -n) ;;
    esac
    [ -z "$page" ] || cmd+=("$page")
    window=- idle=- hwm=- rss=-
    now_ms; start=$now
    env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$work/cache.$editor" \
        XDG_RUNTIME_DIR="$home/run" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
        "${cmd[@]}" >/dev/null 2>&1 &
    pid=$!
    watched=$pid last=$start grown=0
    while :; do
        tree_ticks "$watched"
        now_ms
        ((ticks > grown)) && { grown=$ticks; last=$now; }
        if [ -z "$seen" ]; then
            if DISPLAY=$display xdotool search --onlyvisible --pid "$watched" >/dev/null 2>&1; then
                seen=1; window=$((now - start))
            elif [ "$watched" = "$pid" ] && ! alive "$pid"; then
                # A program that hands its window to a process of its own and ends: follow
                # the process that shows it, given a few seconds to come up.
                ended=${ended:-$now}
                ((now - ended < 10000)) || break
                w=$(DISPLAY=$display xdotool search --onlyvisible --class "$editor" 2>/dev/null |
                    head -1) || true
                if [ -n "$w" ]; then
                    watched=$(DISPLAY=$display xdotool getwindowpid "$w") || break
                    grown=0
                    continue
                fi
            fi
        elif ((now - last >= idle_quiet_ms)); then
            alive "$watched" || break
            idle=$((last - start))
            hwm=$(status_mib "$watched" VmHWM)
            rss=$(status_mib "$watched" VmRSS)
            break
        fi
        ((now - start < give_up_ms)) || { idle=">$give_up_ms"; break; }
        if [ -n "$seen" ]; then sleep 0.02; else sleep 0.005; fi
    done
    stop
    rm -rf "$home"
}

median() { printf '%s\n' "$@" | awk '/^[0-9]+$/' | sort -n |
    awk '{a[NR] = $1} END {print NR ? a[int((NR + 1) / 2)] : "-"}'; }

load=$(cut -d' ' -f1-3 /proc/loadavg)
read -r -a sizes <<< "0 ${SIZES:-512000 5242880 52428800}"
label() { if [ "$1" = 0 ]; then echo empty; else echo "$1 bytes"; fi; }
for size in "${sizes[@]:1}"; do write_page "$size" "$work/page-$size.html"; done

n=0
for editor in "${editors[@]}"; do
    run_once "$editor" "" $((n += 1))
done
rows=()
for size in "${sizes[@]}"; do
    page=
    [ "$size" = 0 ] || page=$work/page-$size.html
    for editor in "${editors[@]}"; do
        windows=() idles=() peaks=() rsses=()
        for r in $(seq "$runs"); do
            run_once "$editor" "$page" $((n += 1))
            echo "large_pages: $(label "$size") $editor run $r: window $window ms, idle $idle ms," \
                "peak $hwm MiB, resident $rss MiB" >&2
            windows+=("$window") idles+=("$idle") peaks+=("$hwm") rsses+=("$rss")
        done
        peak=$(median "${peaks[@]}")
        [ "$size" != 0 ] || peak="$peak / RSS $(median "${rsses[@]}")"
        rows+=("| $(label "$size") | $editor | $(median "${windows[@]}") | $(median "${idles[@]}") | $peak |")
    done
done

version() { "$@" --version 2>/dev/null | head -1 | cut -d' ' -f1-2 || true; }
versions="kivet $program"
for editor in "${editors[@]}"; do
    [ "$editor" = kivet ] || versions+=", $(QT_QPA_PLATFORM=offscreen version "$editor")"
done
echo "Large pages, $(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), load average" \
    "$load at the start; median of $runs runs"
echo "Editors: $versions"
echo
echo "| page | editor | window ms | idle ms | peak MiB |"
echo "|---|---|---:|---:|---:|"
printf '%s\n' "${rows[@]}"
echo
echo "window: start to first visible window; idle: start to the last CPU use before" \
    "${idle_quiet_ms} ms without any; peak: VmHWM at idle (empty start: VmHWM / VmRSS)."
