#!/bin/sh
# Remakes the pictures of docs/gallery: plays the tours at a small size and keeps the screens listed below.
# Usage: tools/gallery/make_gallery.sh [BUILD_FOLDER] [JOBS]
set -eu

build=${1:-build}
jobs=${2:-3}
gallery=docs/gallery
size=360x640

# tour picture: the screens, in the order of docs/gallery.md.
screens='
tour_home home
tour_shop map
tour_level level
tour_lessons tutorial_bounce
tour_balls objective_fox
tour_level win
tour_level out_of_moves
tour_shop daily_gift
tour_shop shop
tour_events menu_events
tour_events streak
tour_event_maps treasure_hunt_map
'

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT

echo "$screens" | awk 'NF { print $1 }' | sort -u |
    xargs -P "$jobs" -I{} sh -c \
        '"$1"/playtest --size "$2" --pictures "$3/{}" tests/scenarios/{}.play >/dev/null 2>"$3/{}.log" ||
         { cat "$3/{}.log" >&2; exit 255; }' - "$build" "$size" "$pictures"

mkdir -p "$gallery"
rm -f "$gallery"/*.png
echo "$screens" | while read -r tour picture; do
    [ -n "$tour" ] || continue
    pngquant --quality 70-95 --strip --force --output "$gallery/$picture.png" "$pictures/$tour/$picture.png"
done
ls -s "$gallery"
