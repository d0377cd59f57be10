#!/usr/bin/env bash
# The settings file as no plain file, under a real X server: a link to a
# device node (made here, as root), a pipe, a folder, and a folder where a
# lock file beside it would go. Each time the game starts (a pipe never
# holds it up), writes no settings over the node, which keeps its kind, says
# why on stderr, ends when its window is closed, and frees its save folder:
# a game started on it next runs.
#
#   settings_files.sh GAME SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them.
set -uo pipefail
game=$1 source=$2 work=$3

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config/KORVALIS"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/save/kv_data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
conf="$work/config/KORVALIS/KORVALIS.conf"

fail() { echo "FAILED: $*"; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop 1600x1200
printf 'click ボタンcontinue\n' >"$work/continue.kvs"

cases=(fifo folder lock-folder)
if [ "$(id -u)" -eq 0 ]; then
  cases=(device "${cases[@]}")
else
  echo "skipped the device node: making one needs root"
fi

for kind in "${cases[@]}"; do
  echo "--- settings file: $kind"
  rm -rf "$conf" "$conf.lock" "$work/node"
  case $kind in
    device) mknod "$work/node" c 1 3 && ln -s "$work/node" "$conf" || fail "could not make the device node" ;;
    fifo) mkfifo "$conf" ;;
    folder) mkdir "$conf" ;;
    lock-folder) mkdir "$conf.lock" ;;
  esac
  # --scale writes the settings at once.
  launch_game "$work/game.$kind.log" KORVALIS --scale 1
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game_pid" 2>/dev/null && fail "$kind: closing the window did not end the game"
  wait "$game_pid" || fail "$kind: the game ended with status $?"
  case $kind in
    device) [ -c "$work/node" ] && [ -L "$conf" ] || fail "the device node became $(stat -c %F "$work/node")" ;;
    fifo) [ -p "$conf" ] || fail "the pipe became $(stat -c %F "$conf")" ;;
    folder) [ -d "$conf" ] && [ -z "$(ls -A "$conf")" ] || fail "the folder was changed" ;;
    lock-folder)
      [ -d "$conf.lock" ] || fail "the lock folder went"
      grep -qx 'size=1' "$conf" || fail "the settings were not written beside a lock folder: $(cat "$conf")" ;;
  esac
  if [ "$kind" != lock-folder ]; then
    grep -q "settings" "$work/game.$kind.log" || fail "$kind: nothing said on stderr: $(cat "$work/game.$kind.log")"
  fi
  [ -z "$(ls -A "$work/config/KORVALIS" | grep -v '^KORVALIS.conf')" ] ||
    [ "$kind" = lock-folder ] || fail "$kind: left $(ls -A "$work/config/KORVALIS")"
  # The save folder is free: a game started on it plays.
  "$game" --dir "$work/save" --script "$work/continue.kvs" >"$work/next.$kind.log" 2>&1 ||
    fail "$kind: the next game on the folder: $(cat "$work/next.$kind.log")"
done
echo "passed"
