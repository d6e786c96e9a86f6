# Sourced by the benchmark scripts: a virtual display of 1280x800 ($display, server $xvfb) and a
# folder $work for the run; both go at exit, with the process $pid started in them.
work=$(mktemp -d)
display=:$((100 + RANDOM % 100))
# -noreset: else the server restarts when its last client leaves, and an editor started in that
# moment cannot connect.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 0.5
