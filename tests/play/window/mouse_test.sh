#!/usr/bin/env bash
# Drives the real game window with the mouse under a virtual X display: a click on a toggle in the middle of the
# window must show its checkmark. Arguments: the game program and the baked assets folder.
set -euo pipefail
game=$(realpath "$1") assets=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# A copy of the baked assets whose first scene is the test's own.
mkdir -p "$work/assets/scenes"
for part in "$assets"/*; do
  [[ "$(basename "$part")" == scenes ]] || ln -s "$part" "$work/assets/"
done
cp "$here/Loading.xml" "$work/assets/scenes/"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp &
xvfb_pid=$!
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy STARWAKE_ASSETS="$work/assets"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data-dir "$work/data" &
game_pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Starwake$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no game window appeared"; exit 1; }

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
