#!/usr/bin/env bash
# The real binary in a real X server: under xvfb-run with the xcb platform, ilp-tutor starts, shows
# its main window, and ends with status 0 on Ctrl+Q. Every wait has a limit, so the test cannot hang.
#
#   bash ui/tests/smoke_xvfb.sh path/to/ilp-tutor
#
# With ILP_SMOKE_SCREENSHOT=file.xwd set (and xwd installed) the screen is saved once the main
# window is shown.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: bash smoke_xvfb.sh path/to/ilp-tutor" >&2
    exit 2
fi
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

for tool in xvfb-run xauth xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing: $tool (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

# Runs inside the virtual server.
inner() {
    local exe=$1
    local title="Задача целочисленного линейного программирования"
    export QT_QPA_PLATFORM=xcb
    # A folder of its own for the run, its output and the leak suppressions, removed at the end.
    work=$(mktemp -d)
    pid=""
    trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
    local log=$work/output.txt
    cd "$work"

    # In sanitizer builds, the desktop libraries Qt loads for the real X server keep a few
    # allocations to the end; those are theirs, not ours.
    printf 'leak:libdbus-1.so\nleak:libfontconfig.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

    "$exe" >"$log" 2>&1 &
    pid=$!

    # Wait for the main window: mapped, titled with the application title.
    local window=""
    for _ in $(seq 1 150); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "ilp-tutor ended before showing its window:" >&2
            cat "$log" >&2
            return 1
        fi
        window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "no window titled \"$title\" within 30 seconds" >&2
        cat "$log" >&2
        return 1
    fi
    local name
    name=$(xdotool getwindowname "$window")
    if [ "$name" != "$title" ]; then
        echo "main window titled \"$name\"" >&2
        return 1
    fi
    echo "main window shown: $window \"$name\""

    # Let the window finish painting, then take the screenshot if one was asked for.
    sleep 1
    if [ -n "${ILP_SMOKE_SCREENSHOT:-}" ] && command -v xwd >/dev/null; then
        xwd -root -silent >"$ILP_SMOKE_SCREENSHOT"
    fi

    # There is no window manager: give the window the keyboard focus directly, then Ctrl+Q.
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers ctrl+q

    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "ilp-tutor still running 10 seconds after Ctrl+Q" >&2
        cat "$log" >&2
        return 1
    fi
    local status=0
    wait "$pid" || status=$?
    pid=""
    if [ "$status" -ne 0 ]; then
        echo "ilp-tutor ended with status $status after Ctrl+Q:" >&2
        cat "$log" >&2
        return 1
    fi
    echo "ended with status 0 on Ctrl+Q"
}

if [ "${ILP_SMOKE_INNER:-}" = 1 ]; then
    inner "$exe"
    exit $?
fi

# The whole run is bounded, the virtual server's start included.
ILP_SMOKE_INNER=1 timeout --kill-after=10 120 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "${BASH_SOURCE[0]}" "$exe"
