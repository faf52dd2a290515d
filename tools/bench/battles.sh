#!/bin/sh
# Measures the campaign's battles: every level with a scene, on crazy, flown by an immortal pilot in a rank-S
# main ship. A frame is drawn every two seconds of the fight to count its draw calls. Prints one line per level
# (logic milliseconds a frame, mean and 99th percentile; most draw calls; peak memory; the longest scene load)
# and the start-up's time to the first picture.
# Usage: tools/bench/battles.sh [PLAYTEST]   (PLAYTEST defaults to build/starwake-playtest)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
play=$(realpath "${1:-$root/build/starwake-playtest}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The upgrade level of a rank-S ship, and the seconds of fight that are sampled (longer than any level).
rank_s=100
fight=200

field() { sed -n "s/.*\"$1\": \([0-9.]*\).*/\1/p"; }

printf '%-7s %9s %9s %6s %8s %9s\n' level mean_ms p99_ms draws rss_mb load_ms
for scene in "$root"/assets/levels/level[0-9]*.txt "$root"/assets/scenes/level1.xml; do
  level=$(basename "$scene" | sed -n 's/^level\([0-9]*\)\.\(txt\|xml\)$/\1/p')
  [ -n "$level" ] || continue
  script="$work/level$level.txt"
  {
    echo "pref traindone 1"
    echo "pref StatusUpgradeMainShip0 $rank_s"
    echo "battle campaign $level crazy"
    echo "pilot immortal"
    i=0
    while [ "$i" -lt $((fight / 2)) ]; do
      echo "wait 2"
      echo "draw unless victory"
      i=$((i + 1))
    done
  } >"$script"
  line=$(cd "$work" && "$play" "$script" 2>/dev/null | tail -n 1)
  printf '%-7s %9s %9s %6s %8s %9s\n' "$level" "$(echo "$line" | field logic_ms_mean)" \
    "$(echo "$line" | field logic_ms_p99)" "$(echo "$line" | field draw_calls_max)" \
    "$(echo "$line" | field peak_rss_mb)" "$(echo "$line" | field scene_load_ms_max)"
done | sort -n

printf 'boot\nwait 0.02\ndraw\n' >"$work/boot.txt"
echo "first picture: $(cd "$work" && "$play" "$work/boot.txt" 2>/dev/null | tail -n 1 | field first_picture_ms) ms"
