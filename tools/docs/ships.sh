#!/bin/sh
# Remakes docs/ships.png: each of the ten main ships and eight tiny ships fires for a moment in the first
# campaign battle at rank A, then the shots are cropped to the ship and its fire and laid out in one sheet.
# Usage: tools/docs/ships.sh [PLAYTEST]   (PLAYTEST defaults to build/starwake-playtest)
. "$(dirname "$0")/common.sh"
out="$root/docs/ships.png"

# Upgrade level 80 is the last level of rank A, the highest rank a tiny ship reaches.
rank=80
# Seconds of fire before a main ship's first shot: past the opening banner, with its fire up the screen. Some
# ships strike in a rhythm (ship 4's lightning rests between strikes), so each is shot a few times, a third of a
# second apart, and the sheet keeps the shot with the brightest column of fire above it.
fire=4
main_shots=6
main_column=200x420+170+300
# Tiny ships fire in bursts, so each is shot every half second over this many seconds after the banner, and the
# sheet keeps the shot with the brightest column of fire above the tiny ship.
tiny_shots=8
# The column above the tiny ship in the full frame, and the first wait: width x height + left + top, seconds.
tiny_column=85x300+100+420
tiny_first=3.5
# The part of the 540 x 960 frame that holds a still ship and its fire: width x height + left + top.
crop=360x700+90+120

script="$work/ships.txt"
{
  echo "pref traindone 1"
  # Every ship flies from its spawn point without steering, so each shot frames it in the same place.
  for n in 0 1 2 3 4 5 6 7 8 9; do
    echo "pref SelectedMainShip $n"
    echo "pref StatusUpgradeMainShip$n $rank"
    echo "battle campaign 1 normal"
    echo "wait $fire"
    i=1
    while [ "$i" -le "$main_shots" ]; do
      echo "shot $work/mainburst_$((n + 1))_$i.png"
      echo "wait 0.33"
      i=$((i + 1))
    done
    # The shots hold the ship's fire, and it reaches the first wave.
    echo "expect shipfire"
    echo "until killed 10"
  done
  # Tiny ships beside main ship 1 at its first level, so the tiny ship's fire stands out.
  echo "pref SelectedMainShip 0"
  echo "pref StatusUpgradeMainShip0 1"
  for n in 0 1 2 3 4 5 6 7; do
    echo "pref SelectedTinyShip $n"
    echo "pref StatusUpgradeTiniShip$n $rank"
    echo "battle campaign 1 normal"
    echo "wait $tiny_first"
    i=1
    while [ "$i" -le "$tiny_shots" ]; do
      echo "shot $work/burst_$((n + 1))_$i.png"
      echo "wait 0.5"
      i=$((i + 1))
    done
    echo "expect shipfire"
  done
} >"$script"
(cd "$work" && "$play" "$script" >/dev/null 2>"$work/log") || { cat "$work/log" >&2; exit 1; }

# The brightest of a ship's shots, by the mean grey of a column of the frame: brightest PREFIX COLUMN
brightest() {
  for shot in "$work/$1"_*.png; do
    echo "$(convert "$shot" -crop "$2" -colorspace gray -format '%[fx:mean]' info:) $shot"
  done | sort -g | tail -n 1 | cut -d' ' -f2
}
for n in 1 2 3 4 5 6 7 8 9 10; do
  cp "$(brightest "mainburst_$n" "$main_column")" "$work/main_$n.png"
done
for n in 1 2 3 4 5 6 7 8; do
  cp "$(brightest "burst_$n" "$tiny_column")" "$work/tiny_$n.png"
done

for kind in main tiny; do
  for shot in "$work/${kind}"_*.png; do
    n=$(basename "$shot" .png | sed 's/.*_//')
    label="$kind ship $n"
    tile="$work/tile_${kind}_$(printf %02d "$n").png"
    convert "$shot" -crop "$crop" +repage -resize 60% \
      -gravity north -background '#101020' -splice 0x22 -fill white -pointsize 16 -annotate +0+3 "$label" "$tile"
  done
done
montage "$work"/tile_main_*.png "$work"/tile_tiny_*.png -tile 6x -geometry +4+4 -background '#101020' \
  -strip -define png:compression-level=9 "$out"
echo "$out"
