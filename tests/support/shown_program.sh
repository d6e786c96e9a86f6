# Sourced by the tests of an installed kivet: a virtual display, and starts of the program in it.
# The caller's EXIT trap calls stop_shown_program.
xvfb=""
program=""
shown_work=""
fail() { echo "FAIL: $*" >&2; exit 1; }

stop_shown_program() {
    [ -z "$program" ] || kill -9 "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}

# start_as_new_user WORK_FOLDER: a new home folder WORK_FOLDER/home, the current folder
# WORK_FOLDER with a page.html in it, and an Xvfb of 1280x800 whose number the folder keeps.
start_as_new_user() {
    shown_work=$1
    export HOME=$shown_work/home
    unset XDG_CONFIG_HOME XDG_STATE_HOME
    mkdir -p "$HOME"
    cd "$shown_work"
    printf '<p>page</p>\n' >page.html
    exec 3>"$shown_work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$shown_work/display" ] && break; sleep 0.1; done
    [ -s "$shown_work/display" ] || fail "no virtual display"
    export DISPLAY=":$(cat "$shown_work/display")" QT_QPA_PLATFORM=xcb
}

# run_shown PROGRAM ARGUMENT...: starts the program, checks that its window is the only one
# shown (a message box would be a second), then ends it with Ctrl+Q as a user would.
run_shown() {
    "$@" >"$shown_work/output" 2>&1 &
    program=$!
    local windows=""
    # Generous waits: the other tests load the machine while this one runs.
    for _ in $(seq 600); do
        windows=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null || true)
        [ -n "$windows" ] && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$windows" ] || fail "the program showed no window: $(cat "$shown_work/output")"
    sleep 1
    windows=$(xdotool search --onlyvisible --pid "$program" || true)
    [ "$(echo "$windows" | wc -l)" -eq 1 ] ||
        fail "a message box was shown: $(for w in $windows; do xdotool getwindowname "$w"; done)"
    xdotool windowfocus --sync "$windows" key ctrl+q
    for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$program" 2>/dev/null && fail "Ctrl+Q did not end the program"
    wait "$program" || fail "the program ended with $?: $(cat "$shown_work/output")"
    program=""
}
