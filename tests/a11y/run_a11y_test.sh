#!/bin/sh
# Runs tree_test.py against the program in a world of its own: a virtual X server on a free
# display, a private session bus, and the accessibility bus with its registry on that bus.
# Everything it starts is stopped again, however the test ends.
#   tests/a11y/run_a11y_test.sh build/figurama
set -eu
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ "${A11Y_INSIDE_BUS:-}" != 1 ]; then
    work=$(mktemp -d)
    xvfb_pid=""
    cleanup() {
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
        rm -rf "$work"
    }
    trap cleanup EXIT INT TERM
    # Xvfb picks a free display itself and writes its number.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then cat "$work/xvfb.log" >&2; exit 1; fi
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    A11Y_INSIDE_BUS=1 XDG_RUNTIME_DIR="$work" HOME="$work" \
        timeout 300 dbus-run-session -- "$0" "$program"
    exit $?
fi

# Inside the private session bus.
launcher_pid=""
registry_pid=""
stop() {
    for pid in $registry_pid $launcher_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop EXIT INT TERM
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher_pid=$!
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then echo "no accessibility bus" >&2; exit 1; fi
    sleep 0.1
done
/usr/libexec/at-spi2-registryd 2>/dev/null &
registry_pid=$!
# Its own time limit, so that the daemons above are still stopped when it is reached.
NO_AT_BRIDGE=1 timeout 240 /usr/bin/python3 "$here/tree_test.py" "$program"
