#!/usr/bin/env bash
# Drives the real game window with the mouse under a virtual X display: a click on a toggle in the middle of the
# window must show its checkmark. Arguments: the game program and the baked assets folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/start_game.sh"
start_game "$1" "$2" "$here/Loading.xml" 720x1280

centre() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}
pixel() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'
}
# Wait for the first frames to reach the screen, then click and wait for the answer; a loaded machine is slow.
read -r cx cy < <(centre)
before=""
for _ in $(seq 100); do
  before=$(pixel "$cx" "$cy")
  [[ "$before" == "#1C2F66" ]] && break
  sleep 0.1
done
xdotool mousemove "$cx" "$cy" click 1
after=""
for _ in $(seq 100); do
  after=$(pixel "$cx" "$cy")
  [[ "$after" == "#FFE98A" ]] && break
  sleep 0.1
done
echo "centre before the click: $before, after: $after"
[[ "$before" == "#1C2F66" ]] || { echo "the toggle is not drawn where expected"; exit 1; }
[[ "$after" == "#FFE98A" ]] || { echo "the click did not show the checkmark"; exit 1; }
kill "$game_pid"
wait "$game_pid" || true
