#!/bin/sh
# Runs the game on a save that cannot be had as it should, and checks what the player is told and what is kept.
#   save_trouble.sh PLAYTEST CASE SCRIPTS_FOLDER
#   folder  a folder stands where the save belongs: it is set aside whole and a fresh save begins
#   file    the save file cannot be written: the game plays on with what it holds, and nothing changes on disk
#   dir     the same with the whole data folder unwritable
# Unwritable means a read-only mount seen by the game alone, which binds every user, the administrator too; where
# no such mount can be made, the file's permission bits do, for any user but the administrator.
playtest=$1 case=$2 scripts=$3
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
fail() { echo "$*"; exit 1; }

# Runs the rest of the line with PATH unwritable to it.
unwritable() {
  target=$1
  shift
  for enter in "unshare -m" "unshare -rm"; do
    if $enter sh -c 'mount --bind -o ro "$0" "$0"' "$target" 2>/dev/null; then
      $enter sh -c 'mount --bind -o ro "$0" "$0" && shift && exec "$@"' "$target" x "$@"
      return
    fi
  done
  if [ "$(id -u)" != 0 ]; then
    chmod a-w "$target"
    "$@"
    s=$?
    chmod u+w "$target"
    return $s
  fi
  echo "no read-only mount can be made here, and the administrator ignores permission bits"
  exit 77
}

case $case in
  folder)
    mkdir "$d/save.db" && echo kept >"$d/save.db/note" || exit 1
    "$playtest" "$scripts/set_aside.txt.in" --data-dir "$d" || fail "the run on a folder in place of the save failed"
    [ -f "$d/save.db" ] || fail "no fresh save file was made"
    aside=$(ls -d "$d"/save.db.damaged-* 2>/dev/null)
    [ -n "$aside" ] && [ "$(cat "$aside/note")" = kept ] || fail "the folder was not set aside whole: $aside"
    ;;
  file | dir)
    "$playtest" "$scripts/unwritable_before.txt.in" --data-dir "$d" || fail "the save could not be prepared"
    [ "$case" = file ] && target=$d/save.db || target=$d
    unwritable "$target" "$playtest" "$scripts/unwritable_$case.txt.in" --data-dir "$d" ||
      fail "the run on an unwritable save failed"
    # Writable again: what the unwritable run changed never reached the disk, and saving works once more.
    "$playtest" "$scripts/unwritable_after.txt.in" --data-dir "$d" || fail "the save changed while it was unwritable"
    ;;
  *) fail "unknown case $case" ;;
esac
