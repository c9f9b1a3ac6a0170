#!/usr/bin/env bash
# Plays the shipped program in a real window with real mouse events, on a fresh profile and from another working
# directory: from the splash, past Play, until level 1 is won or out of moves. Needs an X display.
set -euo pipefail

game=$(realpath "$1")
profile=$(mktemp -d)
journal=$profile/flumo-rescue/analytics.jsonl
cd "$profile"
XDG_DATA_HOME=$profile SDL_AUDIODRIVER=dummy "$game" 2>log &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$profile"' EXIT

fail() {
    echo "FAILED: $1"
    cat log
    exit 1
}

# click X Y, in percent of the window from its top left.
click() {
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) mousedown 1 sleep 0.1 mouseup 1
}

# repeat_until EVENTS SECONDS COMMAND...: the analytics journal tells how far the game has come.
repeat_until() {
    local events=$1 deadline=$((SECONDS + $2))
    shift 2
    until grep -qsE "\"name\":\"($events)\"" "$journal"; do
        kill -0 $pid 2>/dev/null || fail "the game ended before $events"
        ((SECONDS < deadline)) || fail "no $events"
        "$@"
        sleep 0.4
    done
}

# The middle is where a popup's button stands, and the upper right its close button, which declines an offer of
# more moves; without a popup each click is a shot.
shoot() {
    for y in 64 74; do click 50 $y; done
    click 88 23
    click $((20 + RANDOM % 60)) 40
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Flumo Rescue$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ desktop_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT <= desktop_height)) || fail "the window is ${WIDTH}x$HEIGHT"

repeat_until start_level 120 click 50 80
repeat_until 'game_complete|out_of_move|game_over' 400 shoot

peak=$(awk '/^VmHWM:/ { printf "%d MB", $2 / 1024 }' /proc/$pid/status)
kill -TERM $pid
wait $pid || fail "the game did not quit in order"
! grep -q Exception log || fail "an exception was caught"
echo "Played level 1 in a ${WIDTH}x$HEIGHT window, holding at most $peak"
