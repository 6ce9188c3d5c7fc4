#!/usr/bin/env bash
# Plays the game through playtest and saves the README's pictures in docs/pictures.
# Needs ImageMagick, and the playtest that ./run builds.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

say() { printf '%s\n' "$@"; }
enter() { say "level $1" settle "tap Start" settle; }

commands() {
  say settle
  # Really played, so that the map has stars and the player has boosters.
  for level in {1..7}; do
    enter "$level"
    say autoplay "wait 2.2"
    if ((level == 1)); then say "shot $shots/win.png"; fi
    say settle "tap Home" settle
  done
  say "shot $shots/map.png"

  say "unlock 94"
  enter 94
  say "swipe 4 4 Left" "wait 0.8" "shot $shots/board.png"
  say settle "tap Pause" settle "tap Home" settle

  say "resize 1280x720" settle
  enter 35
  say "shot $shots/landscape.png"
}

commands | "$root/build/release/playtest" script --seed 1 --size 540x960 --language en \
  >"$shots/answers" 2>"$shots/log"
if grep '"ok":false' "$shots/answers" >&2; then exit 1; fi

mkdir -p "$root/docs/pictures"
for name in map board win landscape; do
  convert "$shots/$name.png" -strip -define jpeg:extent=145kb "$root/docs/pictures/$name.jpg"
done
