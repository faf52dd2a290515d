#!/bin/sh
# Remakes docs/bosses.png: each of the six campaign bosses is fought on its stage on normal and shot in the
# middle of its fight; the shots are cropped to the boss and its fire and laid out in one sheet.
# Usage: tools/docs/bosses.sh [PLAYTEST]   (PLAYTEST defaults to build/starwake-playtest)
. "$(dirname "$0")/common.sh"
out="$root/docs/bosses.png"

# Each boss is fought at the campaign level it closes. The lines of `moment` bring it to where it shows most of
# itself and its weapons: boss 1's second form firing from its head, boss 2's first form with its lasers and mini guns,
# boss 3 lower with its laser cannon firing, bosses 4 and 5 firing their first guns, boss 6 head first along its
# path. The pilot flies an immortal ship and fires, but for boss 1, which falls fast to it: there the ship stands
# still until it is hurt.
levels="1:5 2:10 3:15 4:20 5:28 6:38"
moment() {
  case $1 in
    1) printf '%s\n' "until hurt 40" "pilot on" "until boss1secondform 240" ;;
    2) printf '%s\n' "pilot immortal" "wait 8" ;;
    3) printf '%s\n' "pilot immortal" "until boss3state1 300" "wait 9" ;;
    4) printf '%s\n' "pilot immortal" "wait 9" ;;
    5) printf '%s\n' "pilot immortal" "wait 8" ;;
    6) printf '%s\n' "pilot immortal" "until shown Battle/Level/Boss 10" "wait 6" ;;
  esac
}
# What the shots show besides the boss on its stage: bosses 2 to 5 fire (boss 1's second form is waited for above,
# and boss 6 is shot on its way in).
fired() {
  case $1 in
    2 | 3 | 4 | 5) echo "until enemyfire 5" ;;
  esac
}
# From the moment on, shots this far apart; the sheet keeps the one least hidden by the blasts of broken parts
# (the share of its pixels in a blast's bright orange).
shots=6
gap=0.3
blast='r>0.85 && g>0.35 && g<0.75 && b<0.3'
# The part of the 540 x 960 frame that holds a boss and its fire: width x height + left + top.
crop=540x760+0+0

script="$work/bosses.txt"
{
  echo "pref traindone 1"
  echo "pref OnboardingComplete 1"
  for entry in $levels; do
    n=${entry%%:*}
    echo "battle scene boss${n}_test ${entry#*:} normal"
    echo "until scene boss${n}_test 20"
    moment "$n"
    echo "expect shown Battle/Level/Boss"
    i=1
    while [ "$i" -le "$shots" ]; do
      echo "shot $work/boss_${n}_$i.png"
      echo "wait $gap"
      i=$((i + 1))
    done
    fired "$n"
    echo "pilot off"
  done
} >"$script"
(cd "$work" && "$play" "$script" >/dev/null 2>"$work/log") || { cat "$work/log" >&2; exit 1; }

for entry in $levels; do
  n=${entry%%:*}
  best=$(for shot in "$work/boss_${n}"_*.png; do
    echo "$(convert "$shot" -crop "$crop" -resize 25% -fx "$blast ? 1 : 0" -format '%[fx:mean]' info:) $shot"
  done | sort -g | head -n 1 | cut -d' ' -f2)
  convert "$best" -crop "$crop" +repage -resize 50% \
    -gravity north -background '#101020' -splice 0x22 -fill white -pointsize 16 -annotate +0+3 "boss $n" \
    "$work/tile_$n.png"
done
montage "$work"/tile_*.png -tile 3x -geometry +4+4 -background '#101020' -strip -define png:compression-level=9 "$out"
echo "$out"
