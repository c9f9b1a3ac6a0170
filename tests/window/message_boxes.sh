#!/usr/bin/env bash
# The system's message box of the shipped program never holds it up: with a box on screen (a damaged save, a second
# game on the same save), SIGTERM ends the game within a second, and neither SIGTERM nor SIGKILL leaves the box behind.
# Needs an X display.
set -euo pipefail

game=$(realpath "$1")
profile=$(mktemp -d)
save=$profile/flumo-rescue
pids=()
trap 'kill -KILL "${pids[@]}" 2>/dev/null || true; rm -rf "$profile"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$profile"/log* 2>/dev/null || true
    exit 1
}

# start_game NAME: its number is then ${pids[-1]}. The shell is not to tell of those that end by a signal.
start_game() {
    XDG_DATA_HOME=$profile SDL_AUDIODRIVER=dummy "$game" 2>"$profile/log-$1" &
    pids+=($!)
    [ "$1" = first ] || disown
}

# box_of PID: the process in which SDL shows the game's box.
box_of() {
    local box
    for _ in $(seq 50); do
        box=$(cat /proc/"$1"/task/*/children 2>/dev/null || true)
        [ -n "$box" ] && { echo $box; return; }
        sleep 0.2
    done
    fail "no message box"
}

# gone PID: true once nothing runs under that number; a process that was ended but not yet reaped runs no more.
gone() {
    local state
    state=$(awk '/^State:/ { print $2 }' /proc/"$1"/status 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ]
}

milliseconds() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

# ends_within_a_second SIGNAL GAME BOX
ends_within_a_second() {
    local started
    started=$(milliseconds)
    kill "-$1" "$2"
    until { gone "$2" && gone "$3"; } || (($(milliseconds) - started > 1000)); do
        sleep 0.02
    done
    gone "$2" || fail "the game still ran a second after SIG$1"
    gone "$3" || fail "the message box outlived the game after SIG$1"
    echo "SIG$1 with a message box up: the game and its box ended in $(($(milliseconds) - started)) ms"
}

mkdir -p "$save"
for signal in TERM KILL; do
    rm -f "$save"/*
    echo damaged >"$save/preferences.db"
    start_game "$signal"
    ends_within_a_second "$signal" "${pids[-1]}" "$(box_of "${pids[-1]}")"
done

# Started in the background by a shell without job control, as here, the game ignores SIGINT, and so must its box.
rm -f "$save"/*
echo damaged >"$save/preferences.db"
start_game INT
box=$(box_of "${pids[-1]}")
kill -INT "${pids[-1]}"
sleep 0.5
gone "$box" && fail "a SIGINT that the game ignores closed its box"
ends_within_a_second TERM "${pids[-1]}" "$box"

# The first game plays on; the second is refused, in a box.
start_game first
first=${pids[-1]}
timeout 60 xdotool search --sync --onlyvisible --name '^Flumo Rescue$' >/dev/null || fail "no window"
start_game second
ends_within_a_second TERM "${pids[-1]}" "$(box_of "${pids[-1]}")"
kill -TERM "$first"
wait "$first" || fail "the first game did not quit in order"
