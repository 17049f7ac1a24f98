#!/usr/bin/env bash
# The real binary in a real X server: under xvfb-run with the xcb platform, ilp-tutor starts, shows
# its main window, and ends with status 0 on Ctrl+Q. It does so four times: with no argument, with
# a sample problem named on the command line (opened without an error box), with a file that
# does not exist (the error box comes up over the window and is closed with Enter), and in English
# with the sample (--lang en). Every wait has a limit, so the test cannot hang.
#
#   bash ui/tests/smoke_xvfb.sh path/to/ilp-tutor
#
# With ILP_SMOKE_SCREENSHOT=file.xwd set (and xwd installed) the screen is saved once the main
# window of the first run is shown.
#
# In the run with the sample problem, F5 solves it and F6 shows the picture page; a screenshot
# (xwd) must then hold the colour of the shaded region. ILP_SMOKE_PLOT_SCREENSHOT=file.xwd keeps it.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: bash smoke_xvfb.sh path/to/ilp-tutor" >&2
    exit 2
fi
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in xvfb-run xauth xdotool xwd; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing: $tool (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

# xdotool matches the Cyrillic title only under a UTF-8 locale that exists; the user's may not.
export LC_ALL=C.UTF-8

title="Задача целочисленного линейного программирования"

# The visible windows titled with the application title: the main window, and the error box, whose
# caption is the same title.
titled_windows() {
    xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true
}

# One run: start ilp-tutor with the given arguments, wait for the main window (and, when
# `expect_box` is 1, for the error box, which is closed with Enter), then Ctrl+Q and status 0.
run_case() {
    local name=$1 expect_box=$2
    shift 2
    echo "--- $name"
    local log=$work/output.txt
    "$exe" "$@" >"$log" 2>&1 &
    pid=$!

    local want=$((1 + expect_box)) windows=()
    for _ in $(seq 1 150); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "ilp-tutor ended before showing its window:" >&2
            cat "$log" >&2
            return 1
        fi
        mapfile -t windows < <(titled_windows)
        [ "${#windows[@]}" -ge "$want" ] && break
        sleep 0.2
    done
    # Give a late box the chance to show itself before counting.
    sleep 1
    mapfile -t windows < <(titled_windows)
    if [ "${#windows[@]}" -ne "$want" ]; then
        echo "expected $want window(s) titled \"$title\", found ${#windows[@]}" >&2
        cat "$log" >&2
        return 1
    fi

    # The main window is the one of the main window's width; any other is the error box.
    local main="" box="" w
    for w in "${windows[@]}"; do
        if [ "$(xdotool getwindowname "$w")" != "$title" ]; then
            echo "window $w has the title \"$(xdotool getwindowname "$w")\"" >&2
            return 1
        fi
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if [ "$WIDTH" -eq 676 ]; then main=$w; else box=$w; fi
    done
    if [ -z "$main" ]; then
        echo "no main window 676 pixels wide among ${windows[*]}" >&2
        return 1
    fi
    echo "main window shown: $main"

    if [ -n "${ILP_SMOKE_SCREENSHOT:-}" ] && [ "$name" = "no argument" ] && command -v xwd >/dev/null; then
        xwd -root -silent >"$ILP_SMOKE_SCREENSHOT"
    fi

    # The picture page of the solved sample, on the real screen.
    if [ "$name" != "no argument" ] && [ "$expect_box" = 0 ]; then
        xdotool windowfocus --sync "$main"
        xdotool key --clearmodifiers F5
        sleep 1
        xdotool windowfocus --sync "$main"
        xdotool key --clearmodifiers F6
        sleep 1
        xwd -root -silent >"$work/plot.xwd"
        if [ -n "${ILP_SMOKE_PLOT_SCREENSHOT:-}" ]; then cp "$work/plot.xwd" "$ILP_SMOKE_PLOT_SCREENSHOT"; fi
        # The region's colour (198, 224, 248), as the screen's pixels hold it in either byte order.
        if ! LC_ALL=C grep -qaP '\xf8\xe0\xc6|\xc6\xe0\xf8' "$work/plot.xwd"; then
            echo "the picture page shows no shaded region after F5 and F6" >&2
            return 1
        fi
        echo "picture page shown"
    fi

    # There is no window manager: keyboard focus is given to a window directly.
    if [ -n "$box" ]; then
        echo "error box shown: $box"
        xdotool windowfocus --sync "$box"
        xdotool key --clearmodifiers Return
        for _ in $(seq 1 25); do
            mapfile -t windows < <(titled_windows)
            [ "${#windows[@]}" -eq 1 ] && break
            sleep 0.2
        done
        if [ "${#windows[@]}" -ne 1 ]; then
            echo "the error box did not close on Enter" >&2
            return 1
        fi
    fi
    xdotool windowfocus --sync "$main"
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

# Runs inside the virtual server.
inner() {
    export QT_QPA_PLATFORM=xcb
    # A folder of its own for the runs, their output and the leak suppressions, removed at the end.
    work=$(mktemp -d)
    pid=""
    trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
    cd "$work"
    # Settings of its own: a language the user chose in the menu does not reach these runs.
    export XDG_CONFIG_HOME="$work/config"

    # In sanitizer builds, the desktop libraries Qt loads for the real X server keep a few
    # allocations to the end; those are theirs, not ours.
    printf 'leak:libdbus-1.so\nleak:libfontconfig.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

    run_case "no argument" 0
    local sample
    sample=$(ls "$here"/../../tests/*.tsk 2>/dev/null | head -n 1 || true)
    if [ -n "$sample" ]; then
        run_case "sample problem $(basename "$sample")" 0 "$sample"
    fi
    run_case "missing file" 1 "$work/no such problem.tsk"
    if [ -n "$sample" ]; then
        # ilp-tutor passes --lang to the window, which takes "en" for the language, not for a file.
        title="Integer linear programming problem" run_case "--lang en $(basename "$sample")" 0 --lang en "$sample"
    fi
}

if [ "${ILP_SMOKE_INNER:-}" = 1 ]; then
    inner
    exit $?
fi

# The whole run is bounded, the virtual server's start included. -noreset: by default the server
# resets when its last client leaves, and a run starting during the reset finds no display.
ILP_SMOKE_INNER=1 timeout --kill-after=10 150 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" bash "${BASH_SOURCE[0]}" "$exe"
