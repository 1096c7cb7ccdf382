#!/usr/bin/env bash
# The two programs as a user meets them: their options, exit statuses and, on a virtual display, the window.
# Usage: programs.sh BIN_FOLDER options|window
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

# refuses MESSAGE COMMAND...: the command fails and says so.
refuses() {
    local message=$1
    shift
    if "$@" >"$work/said" 2>&1 || ! grep -qF -- "$message" "$work/said"; then
        echo "$* should have failed with: $message" >&2
        cat "$work/said" >&2
        exit 1
    fi
}

# eventually COMMAND...
eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    echo "never happened: $*" >&2
    exit 1
}

options() {
    refuses Usage: "$bin/vexhold" --tall
    refuses Usage: "$bin/vexhold" --server ftp://example.com
    refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" \
        "$bin/vexhold" --data-dir "$work/save"
    refuses Usage: "$bin/vexhold-drive"
    refuses "not a time" "$bin/vexhold-drive" --data-dir "$work/save" --time tomorrow
    refuses "line 2" "$bin/vexhold-drive" --data-dir "$work/save" <<<$'wait 1\npress nothing.png'
    [[ $("$bin/vexhold-drive" --data-dir "$work/save" --short <<<screen | grep '^= ') == "= IntroLayer" ]]
}

window() {
    export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    XDG_DATA_HOME=$work "$bin/vexhold" &
    game=$!
    eventually test -e "$work/vexhold/data.db"
    refuses "already running" "$bin/vexhold-drive" --data-dir "$work/vexhold" </dev/null

    # The intro's skip button, found between the bars of a wide window, leads to the title screen, which
    # makes the first preferences. Left alone, the intro would last longer than this test waits.
    local id
    id=$(xdotool search --sync --onlyvisible --name Vexhold)
    xdotool windowsize --sync "$id" 600 400
    clicked_through() {
        xdotool mousemove --window "$id" 377 365 click 1
        grep -qs isSound "$work/vexhold/preferences.txt"
    }
    eventually clicked_through

    kill -TERM "$game"
    wait "$game"
    game=
}

"$2"
