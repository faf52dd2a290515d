#!/bin/sh
# Ten seeds of random play from the home screen in both languages, ten minutes each by default: every run must
# end with no engine error, no count of the wallet below zero and a way back to the bare map.
#   tools/playtest/monkey.sh [SECONDS] [SEEDS...]      (from the source folder, after a build)
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
playtest="$here/build/starwake-playtest"
script="$here/tests/play/home/monkey/monkey.txt"
seconds=${1:-600}
[ $# -gt 0 ] && shift
seeds=${*:-1 2 3 4 5 6 7 8 9 10}
[ -x "$playtest" ] || { echo "no $playtest: build first" >&2; exit 2; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for language in en vi; do
  for seed in $seeds; do
    if { echo "language $language"; sed "s/^monkey [0-9.]*$/monkey $seconds/" "$script"; } |
        "$playtest" - --seed "$seed" >"$log" 2>&1; then
      echo "ok    $language seed $seed: $(tail -n 1 "$log")"
    else
      failed=$((failed + 1))
      echo "FAIL  $language seed $seed:"
      sed 's/^/      /' "$log" | grep -v '^      {' | tail -n 20
    fi
  done
done
[ "$failed" -eq 0 ] && echo "all runs held" || echo "$failed runs failed"
[ "$failed" -eq 0 ]
