# Sourced by the window tests: starts a virtual X display of SCREEN pixels and the real game on it, its first
# scene the test's own Loading.xml, with a data folder of its own. Sets `work`, `game_pid`, `xvfb_pid` and
# `window`, and removes everything when the test's shell exits. Arguments: the game program, the baked assets
# folder, the test's scene document and the screen size (WxH).
start_game() {
  local game assets display
  game=$(realpath "$1") assets=$(realpath "$2")
  work=$(mktemp -d)
  trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
  # A copy of the baked assets whose first scene is the test's own.
  mkdir -p "$work/assets/scenes"
  for part in "$assets"/*; do
    [[ "$(basename "$part")" == scenes ]] || ln -s "$part" "$work/assets/"
  done
  cp "$3" "$work/assets/scenes/Loading.xml"

  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 "$4x24" -nolisten tcp &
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
}
