#!/bin/sh
# Runs a play script and checks what it wrote to the debug log: the wave snippets, in order, exactly as in the
# expected file, and each further line given.
#   log_check.sh PLAYTEST SCRIPT EXPECTED [LINE...]
playtest=$1 script=$2 expected=$3
shift 3
out=$("$playtest" "$script" 2>&1) || { printf '%s\n' "$out"; exit 1; }
printf '%s\n' "$out" | grep -E '^</?(orbit|enemy|environment)[ >]' | diff "$expected" - || exit 1
for line in "$@"; do
  printf '%s\n' "$out" | grep -qxF "$line" || { echo "no line \"$line\""; exit 1; }
done
