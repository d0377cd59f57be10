#!/usr/bin/env bash
# The fortress put near the desktop's edges and corners by the player: the
# battle, larger, is pulled wholly onto the desktop, and when the hero
# flees the fortress comes back to the very place the player had put it
# (the centre of its contents, within a pixel), round after round; once
# the player moves the battle himself, the fortress comes back around the
# battle's new place. Real window moves, key presses and clicks (xdotool);
# a script only sets the hero up on the first floor and holds the dice at
# 0 (a monster at every step, and the first try to flee succeeds) while
# the game waits for the player. The frame, which openbox draws taller
# below a window it may resize, stays on the desktop too. Last, a played
# game closed in a battle pulled onto the desktop keeps the fortress's
# place in its settings.
#
#   near_edges.sh GAME SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them.
set -uo pipefail
game=$1 source=$(cd "$2" && pwd) work=$3
desk_w=1366 desk_h=768

for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

fail() { echo "FAILED: $*"; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop "${desk_w}x$desk_h"

# Twice the centre of the window's contents (no rounding): CX CY.
centre() { geometry "$1" && CX=$((2 * X + WIDTH)) CY=$((2 * Y + HEIGHT)); }

# Clicks the middle of widget NAME of design UI.
click() {
  local ui=$1 name=$2 x y w h
  read -r x y w h <<<"$(rect_of "$ui" "$name")"
  [ -n "$h" ] || fail "no widget $name in $ui"
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
}

# Waits until the window shows CAPTION at the size of design UI, then
# checks that it lies wholly on the desktop with its frame.
await_on_desktop() {
  await_screen "$window" "$1" "$2" 0.3
  geometry "$window"
  on_desktop "$2"
}

# The player drags the window so that its contents' top left corner lies
# at X,Y.
move_to() {
  xdotool windowmove "$window" "$1" "$2"
  await sh -c "xwininfo -id $window | grep -q 'Absolute upper-left X: *$1\$' &&
               xwininfo -id $window | grep -q 'Absolute upper-left Y: *$2\$'" ||
    fail "the window manager did not move the window to $1,$2"
  sleep 0.2
}

# A step into a monster, the fight, and a flight back into the fortress.
fight_and_flee() {
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers "$1"
  sleep 0.3
  click dungeon/FortressScreen 決定ボタン
  await_on_desktop battle/BattleScreen 戦闘
  centre "$window"
  battle_x=$CX battle_y=$CY
  echo "  the battle at $X,$Y"
  click battle/BattleScreen 逃げる
  sleep 0.3
  click battle/BattleScreen 逃げ成功
  await_on_desktop dungeon/FortressScreen 忘れられた砦「ブリンダル」
  centre "$window"
  echo "  the fortress back at $X,$Y"
}

{
  echo "kvdata $source/tests/scripts/fixtures/hero.kv"
  echo "poke 34 8"  # in the fortress: the first floor, beside its stairs up
  echo "poke 33 1"
  echo "poke 35 0"
  echo "poke 36 1"
  echo "click ボタンcontinue"
  echo "expect screen ブリンダル"
  echo "always 0"
  for _ in $(seq 5); do echo "pause 60000"; done
} >"$work/setup.kvs"
launch_game "$work/game.log" 忘れられた砦「ブリンダル」 --script "$work/setup.kvs"
sleep 0.3
geometry "$window"

# Where the player puts the fortress's contents, and the key of the step.
rounds=(
  "10 20 Left"                                                                  # the top left corner
  "$((desk_w - WIDTH - RIGHT - 10)) $((desk_h - HEIGHT - BOTTOM - 10)) Right"   # the bottom right corner
  "363 $TOP Left"                                                               # the top edge, flush
  "$LEFT $((desk_h - HEIGHT - BOTTOM)) Right"                                   # the bottom left corner, flush
)
for r in "${rounds[@]}"; do
  read -r fx fy key <<<"$r"
  move_to "$fx" "$fy"
  centre "$window"
  placed_x=$CX placed_y=$CY
  echo "the fortress put at $fx,$fy"
  for n in 1 2; do
    fight_and_flee "$key"
    [ "$battle_x,$battle_y" != "$placed_x,$placed_y" ] ||
      fail "the battle was not pulled onto the desktop from $fx,$fy"
    dx=$((CX - placed_x)) dy=$((CY - placed_y))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
      fail "fight $n from $fx,$fy: the fortress came back moved by ($dx/2, $dy/2)"
    [ "$key" = Left ] && key=Right || key=Left
  done
done

# The player moves the pulled battle: the fortress follows it.
move_to "$((desk_w - WIDTH - RIGHT))" "$TOP"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key --clearmodifiers Left
sleep 0.3
click dungeon/FortressScreen 決定ボタン
await_on_desktop battle/BattleScreen 戦闘
move_to 200 50
centre "$window"
moved_x=$CX moved_y=$CY
click battle/BattleScreen 逃げる
sleep 0.3
click battle/BattleScreen 逃げ成功
await_on_desktop dungeon/FortressScreen 忘れられた砦「ブリンダル」
centre "$window"
dx=$((CX - moved_x)) dy=$((CY - moved_y))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  fail "the fortress did not come back around the battle the player moved (off by $dx/2, $dy/2)"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(tail -n3 "$work/game.log")"
kill "$game_pid"
wait "$game_pid" 2>/dev/null

# --- A played game: the fortress put at 10,20, the first floor's boss
# fought there, and the game closed by its frame in the battle. The place
# kept for the next session is the fortress's, not the pulled battle's.
awk -F, -v OFS=, 'NR == 35 { $2 = 8 } NR == 36 { $2 = 3 } NR == 37 { $2 = 10 } { print }' \
  "$source/tests/scripts/fixtures/char_all_skills.kv" >"$work/save/kv_data"  # one step from the boss
launch_game "$work/played.log" KORVALIS
sleep 0.3
click title/TitleScreen ボタンcontinue
await_on_desktop dungeon/FortressScreen 忘れられた砦「ブリンダル」
move_to 10 20
centre "$window"
kept="$(((CX - 1) / 2)) $(((CY - 1) / 2))"  # the middle pixel of the contents
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key --clearmodifiers Left
sleep 0.3
click dungeon/FortressScreen ボス戦闘へ
await_on_desktop battle/BattleScreen 戦闘
centre "$window"
[ "$(((CX - 1) / 2)) $(((CY - 1) / 2))" != "$kept" ] || fail "the boss's battle was not pulled onto the desktop"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "closing the battle's window did not end the game"
grep -qx "centre=@Point($kept)" "$work/config/KORVALIS/KORVALIS.conf" ||
  fail "the place kept is not the fortress's $kept: $(grep centre "$work/config/KORVALIS/KORVALIS.conf")"
echo "passed: the fortress keeps the player's place through ${#rounds[@]} places near the edges and in the settings"
