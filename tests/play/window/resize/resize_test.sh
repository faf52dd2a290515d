#!/usr/bin/env bash
# Resizes the real game window under a virtual X display to landscape, square and narrow portrait, with the
# graphics quality of the home screen on (the play area drawn off screen and scaled in). At each size a square
# toggle away from the centre must be drawn square, where the 9:16 letterbox puts it, between black bars, and a
# click on it must reach it. Arguments: the game program, the baked assets folder and, optionally, a folder to
# keep the screenshots in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
keep=${3:-}
. "$here/../start_game.sh"
start_game "$1" "$2" "$here/Loading.xml" 1600x1600

# The layout, in pixels of the 1080 x 1920 design canvas from its centre (y up): the toggle's centre and side,
# and the quality band along the bottom.
readonly toggle_x=220 toggle_y=420 toggle_side=360 quality_y=-840
readonly blue="1C2F66" yellow="FFE98A"

shoot() { import -window root "$work/shot.png"; }
# The colour at a point of the last shot.
pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'; }
# The bounding box "x y w h" of a colour in the last shot.
box_of() {
  local trim
  trim=$(convert "$work/shot.png" -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%@' info:)
  echo "$trim" | sed 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/'
}
# The window's geometry and its 9:16 letterbox: X Y W H, then the letterbox's left, top, width and height.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local lw lh
  if ((WIDTH * 16 > HEIGHT * 9)); then lh=$HEIGHT lw=$(((HEIGHT * 9 + 8) / 16)); else lw=$WIDTH lh=$(((WIDTH * 16 + 4) / 9)); fi
  echo "$X $Y $WIDTH $HEIGHT $(((WIDTH - lw) / 2)) $(((HEIGHT - lh) / 2)) $lw $lh"
}
# A point of the design canvas (from its centre, y up) on the screen: "x y".
on_screen() {
  read -r X Y W H lx ly lw lh < <(geometry)
  echo $((X + lx + lw / 2 + $1 * lh / 1920)) $((Y + ly + lh / 2 - $2 * lh / 1920))
}
wait_colour() {  # x y colour: waits for the colour to show there
  for _ in $(seq 100); do
    shoot
    [[ "$(pixel "$1" "$2")" == "$3" ]] && return 0
    sleep 0.1
  done
  return 1
}

xdotool windowsize --sync "$window" 720 1280
read -r cx cy < <(on_screen $toggle_x $toggle_y)
wait_colour "$cx" "$cy" "$blue" || { echo "the toggle is not drawn where expected at 720x1280"; exit 1; }
read -r qx qy < <(on_screen 0 $quality_y)
xdotool mousemove "$qx" "$qy" click 1

failed=0
for size in 1280x720 900x900 450x1000; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  read -r X Y W H lx ly lw lh < <(geometry)
  read -r cx cy < <(on_screen $toggle_x $toggle_y)
  if ! wait_colour "$cx" "$cy" "$blue"; then
    echo "$size: the toggle is not drawn where expected"
    failed=1
    continue
  fi
  sleep 0.3  # a frame or two more, so the shot shows the settled picture
  shoot
  [[ -z "$keep" ]] || cp "$work/shot.png" "$keep/window_$size.png"
  read -r bx by bw bh < <(box_of "$blue")
  side=$((toggle_side * lh / 1920))
  echo "$size: letterbox ${lw}x${lh} at $lx,$ly; toggle ${bw}x${bh} at $bx,$by, expected ${side}x${side}"
  if ((bw - side > 3 || side - bw > 3 || bh - side > 3 || side - bh > 3)); then
    echo "$size: the toggle is stretched"
    failed=1
  fi
  dx=$((bx + bw / 2 - cx)) dy=$((by + bh / 2 - cy))
  if ((dx > 3 || -dx > 3 || dy > 3 || -dy > 3)); then
    echo "$size: the toggle is drawn $dx,$dy pixels away from its place"
    failed=1
  fi
  # The bars beside or above the letterbox stay black.
  if ((lx > 2)); then edge=$(pixel $((X + lx / 2)) $((Y + H / 2))); else edge=$(pixel $((X + W / 2)) $((Y + ly / 2))); fi
  if ((lx > 2 || ly > 2)) && [[ "$edge" != "000000" ]]; then
    echo "$size: the bars are not black ($edge)"
    failed=1
  fi
  xdotool mousemove "$cx" "$cy" click 1
  if ! wait_colour "$cx" "$cy" "$yellow"; then
    echo "$size: the click did not reach the toggle"
    failed=1
    continue
  fi
  xdotool mousemove "$cx" "$cy" click 1  # off again for the next size
  wait_colour "$cx" "$cy" "$blue" || { echo "$size: the second click did not reach the toggle"; failed=1; }
done
kill "$game_pid"
wait "$game_pid" || true
exit $failed
