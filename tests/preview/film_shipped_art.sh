#!/usr/bin/env bash
# The art preview draws a shipped skeleton and a shipped particle effect: each run ends well and leaves a PNG. The
# tool builds its own lists, so a change in how the engine draws can break it unseen.
set -euo pipefail

preview=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAILED: $1"
    exit 1
}

# film KIND NAME: runs the preview into $out/NAME.png and checks the picture that it writes.
film() {
    local png=$out/$2.png
    "$preview" "$1" "$2" "$png" 2>"$out/log" || fail "preview $* ended with $?: $(cat "$out/log")"
    [ -s "$png" ] || fail "preview $* wrote no picture"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "preview $* wrote no PNG"
    # The width and height, big-endian, from the header that follows the signature.
    local size
    read -r -a size <<<"$(od -An -tu4 --endian=big -j 16 -N 8 "$png")"
    [ "${size[0]}" -gt 0 ] && [ "${size[1]}" -gt 0 ] || fail "preview $* wrote a picture of ${size[*]} pixels"
}

film skeleton flumo
film particles ball_pop
echo "passed"
