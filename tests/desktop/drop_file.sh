#!/usr/bin/env bash
# A save file dropped on the title from another program, under a real X
# server and window manager: the drag (by a small stand-in for a file
# manager, moved with the real pointer by xdotool) carries the file's
# address over the title window and lets go; the game brings the hero into
# its empty save folder and continues him (a hero in town: the town opens).
#
#   drop_file.sh GAME DRAG_FILE SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them.
set -uo pipefail
game=$1 drag=$2 source=$3 work=$4

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config" "$work/files"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/files/kv_data"  # a hero in town
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

fail() { echo "FAILED: $*"; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop 1600x1200

launch_game "$work/game.log" KORVALIS

"$drag" "$work/files/kv_data" >"$work/drag.log" 2>&1 &
drag_pid=$!
pids+=("$drag_pid")
await sh -c "xdotool search --onlyvisible --pid $drag_pid --name '^drag_file\$'" || fail "the drag source did not show"
source_window=$(xdotool search --onlyvisible --pid "$drag_pid" --name '^drag_file$' | head -n1)
await sh -c "xprop -id $source_window _NET_FRAME_EXTENTS | grep -q '='" || fail "the drag source was not framed"
sleep 0.3

# Where both are on the screen.
geometry "$source_window"
from_x=$((X + WIDTH / 2)) from_y=$((Y + HEIGHT / 2))
geometry "$window"
to_x=$((X + WIDTH / 2)) to_y=$((Y + HEIGHT / 3))
echo "dragging from $from_x,$from_y to $to_x,$to_y"

xdotool mousemove "$from_x" "$from_y"
sleep 0.2
xdotool mousedown 1
sleep 0.3
# The drag follows the pointer in steps, as a hand moves it.
for step in $(seq 1 20); do
  xdotool mousemove $((from_x + (to_x - from_x) * step / 20)) $((from_y + (to_y - from_y) * step / 20))
  sleep 0.05
done
sleep 0.3
xdotool mouseup 1

await test -f "$work/save/kv_data" || fail "the dropped hero did not come into the save folder (drag: $(cat "$work/drag.log"))"
await sh -c "[ \"\$(xdotool getwindowname $window)\" = 'エルサーナ城下町' ]" ||
  fail "the town did not open: the window shows $(xdotool getwindowname "$window")"
grep -qx dropped "$work/drag.log" || fail "the drag source did not see its drop taken: $(cat "$work/drag.log")"
cmp -s "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/files/kv_data" || fail "the dropped file was changed"
tail -n1 "$work/save/kv_data" | cmp -s - <(tail -n1 "$work/files/kv_data") || fail "kv_data holds another hero"
echo "passed: a hero dropped on the title came in and went to town"
