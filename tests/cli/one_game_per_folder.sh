#!/usr/bin/env bash
# One game per save folder: while a game runs on a folder, a second one on
# the same folder says so and ends without touching kv_data; --show still
# reads it; once the first game is killed with -9 the folder is free again.
#
#   one_game_per_folder.sh GAME FIXTURE WORK_FOLDER
set -uo pipefail
game=$1 fixture=$2 work=$3

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config"
cp "$fixture" "$work/save/kv_data"
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/config"
# The desktop's language decides when the settings name none: Japanese here.
export LC_ALL=C.UTF-8
unset LANGUAGE

first=
cleanup() { [ -n "$first" ] && kill -9 "$first" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

printf 'click ボタンcontinue\n' >"$work/continue.kvs"

# Whether a lock is held on the save folder, read from /proc/locks without
# taking one (a probe that took the lock could make the starting game find
# its folder held).
inode=$(stat -c %i "$work/save")
locked() { grep -Eq "FLOCK +ADVISORY +WRITE +[0-9]+ +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks; }

# The first game waits on its title screen for a player.
"$game" --dir "$work/save" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 400); do
  locked && break  # the folder is locked: the game runs
  kill -0 "$first" 2>/dev/null || fail "the first game ended: $(cat "$work/first.log")"
  sleep 0.05
done
locked || fail "the first game never locked its folder"

"$game" --dir "$work/save" --script "$work/continue.kvs" >"$work/second.out" 2>"$work/second.err"
rc=$?
[ "$rc" -eq 1 ] || fail "a second game on the folder: status $rc, expected 1 ($(cat "$work/second.out" "$work/second.err"))"
grep -q "すでに別のKORVALISが起動しています" "$work/second.err" || fail "no message: $(cat "$work/second.err")"
grep -q "$work/save" "$work/second.err" || fail "the message does not name the folder: $(cat "$work/second.err")"
cmp -s "$fixture" "$work/save/kv_data" || fail "the refused game changed kv_data"
[ "$(ls -A "$work/save")" = "kv_data" ] || fail "the refused game left files: $(ls -A "$work/save")"

"$game" --show --dir "$work/save" >"$work/show.out" 2>&1 || fail "--show was refused: $(cat "$work/show.out")"

# A kill -9 leaves no lock behind.
kill -9 "$first"
wait "$first" 2>/dev/null
first=
"$game" --dir "$work/save" --script "$work/continue.kvs" >"$work/third.out" 2>&1 ||
  fail "after the first game was killed: $(cat "$work/third.out")"
cmp -s "$fixture" "$work/save/kv_data" && fail "the continue after the kill did not save"
echo "passed"
