#!/bin/sh
# Remakes docs/screens.png, the pictures at the top of the README: the home screen's campaign map on a first
# visit, the hangar, a campaign battle and boss 1, each taken from the running game and laid side by side.
# Usage: tools/docs/screens.sh [PLAYTEST]   (PLAYTEST defaults to build/starwake-playtest)
. "$(dirname "$0")/common.sh"
out="$root/docs/screens.png"

# Seconds into level 2 before its picture, with its wings and gunships on screen; the pilot flies an immortal ship.
battle_wait=70
# Boss 1 is fought on its stage, as in tools/docs/bosses.sh: it falls fast to the pilot, so the ship stands still
# until it is first hurt, then the pilot flies it until the boss's second form fires from its head.

# Each frame is 540 x 960; the sheet shows them at this width.
tile=300

cat >"$work/screens.txt" <<SCRIPT
pref OnboardingComplete 1
pref traindone 1
clock 2026-12-28T10:00
boot
until scene Home 20
wait 2
shot $work/1_home.png
tap Home/BottomBar/Hangar
wait 1.5
shot $work/2_hangar.png
battle scene boss1_test 5 normal
until scene boss1_test 20
until hurt 40
pilot on
until boss1secondform 240
shot $work/4_boss.png
battle campaign 2 normal
pilot immortal
wait $battle_wait
shot $work/3_battle.png
SCRIPT
(cd "$work" && "$play" "$work/screens.txt" >/dev/null 2>"$work/log") || { cat "$work/log" >&2; exit 1; }

montage "$work"/[1-4]_*.png -tile 4x -geometry "${tile}x+4+4" -background '#101020' "$work/sheet.png"
# A palette of 256 colours keeps the sheet small with no loss that shows at this size.
convert "$work/sheet.png" -depth 8 -colors 256 -strip -define png:compression-level=9 "$out"
echo "$out"
