#!/usr/bin/env bash
# The game on a real desktop (an X server with the openbox window manager),
# driven with real mouse clicks and key presses: one window serves every
# screen, it keeps its centre through hand-overs between screens of
# different sizes, it opens where the last session left it, the version box
# opens as a window of its own over it, the frame's close ends the game, and
# a screen pulled onto the desktop near its edge does not move the place
# the game returns to.
#
#   one_window.sh GAME SOURCE_FOLDER WORK_FOLDER
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them.
set -uo pipefail
game=$1 source=$2 work=$3

for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config/KORVALIS"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/save/kv_data"  # a hero in town
# The player's settings live in this test's own folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

fail() { echo "FAILED: $*"; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop 1600x1200

visible_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort; }

# Clicks the middle of widget NAME of design UI in window WINDOW.
click() {
  local window=$1 ui=$2 name=$3 x y w h
  read -r x y w h <<<"$(rect_of "$ui" "$name")"
  [ -n "$h" ] || fail "no widget $name in $ui"
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
}

start_game() {
  launch_game "$work/game.log" KORVALIS
  sleep 0.3
}

# --- The first session: opens where the settings say -----------------------
printf '[window]\ncentre=@Point(700 560)\n' >"$work/config/KORVALIS/KORVALIS.conf"
start_game
geometry "$window"
centre_x=$((2 * X + WIDTH)) centre_y=$((2 * Y + HEIGHT))  # twice the centre: no rounding
echo "title at $X,$Y ${WIDTH}x$HEIGHT"
# (The middle pixel of X..X+WIDTH-1, rounded down.)
[ $(((centre_x - 1) / 2)) -eq 700 ] && [ $(((centre_y - 1) / 2)) -eq 560 ] ||
  fail "the window did not open on the remembered centre 700,560"

# The version box: a window of its own, belonging to the game's window, over its middle.
click "$window" title/TitleScreen ボタンabout
await sh -c "[ \$(xdotool search --onlyvisible --pid $game_pid | wc -l) -eq 2 ]" || fail "the version box did not open"
box=$(visible_windows | grep -vx "$window" | head -n1)
[ "$(xdotool getwindowname "$box")" = バージョン情報 ] || fail "the second window is not the version box: $(xdotool getwindowname "$box")"
owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n "s/.*# //p")
echo "version box $box over $window, owner $owner"
[ $((owner)) -eq "$window" ] || fail "the version box does not belong to the game's window"
sleep 0.2
geometry "$box"
dx=$((2 * X + WIDTH - centre_x)) dy=$((2 * Y + HEIGHT - centre_y))
[ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || fail "the version box is not centred over the game's window ($dx/2, $dy/2)"
click "$box" story/VersionScreen Command1
await sh -c "[ \$(xdotool search --onlyvisible --pid $game_pid | wc -l) -eq 1 ]" || fail "the version box did not close"

# Twelve hand-overs between screens of seven sizes, each by a real click.
walk=(
  "${town_walk[@]}"
  "dungeon/FortressScreen Image1 character/StatusScreen ステータス"
  "character/StatusScreen 戻るアイコン dungeon/FortressScreen 忘れられた砦「ブリンダル」"
)
n=0
for step in "${walk[@]}"; do
  read -r from widget to caption <<<"$step"
  click "$window" "$from" "$widget"
  await_screen "$window" "$to" "$caption"
  n=$((n + 1))
  geometry "$window"
  echo "hand-over $n: $caption at $X,$Y ${WIDTH}x$HEIGHT"
  [ "$(visible_windows)" = "$window" ] || fail "hand-over $n: the game shows $(visible_windows | wc -l) windows, or another one"
  dx=$((2 * X + WIDTH - centre_x)) dy=$((2 * Y + HEIGHT - centre_y))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "hand-over $n to $caption moved the centre by ($dx/2, $dy/2)"
done

# Save and quit from the fortress: the game ends and keeps its place.
click "$window" dungeon/FortressScreen Image2
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
wait "$game_pid" || fail "the game ended with status $?"
grep -qx 'centre=@Point(700 560)' "$work/config/KORVALIS/KORVALIS.conf" ||
  fail "the place kept is not where the window was: $(grep centre "$work/config/KORVALIS/KORVALIS.conf")"

# --- The next session: opens where this one ended; the frame's close ends it.
start_game
geometry "$window"
dx=$((2 * X + WIDTH - centre_x)) dy=$((2 * Y + HEIGHT - centre_y))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the next session did not open where the last one ended (moved by $dx/2, $dy/2)"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key --clearmodifiers alt+F4
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "closing the window with its frame did not end the game"
wait "$game_pid" || fail "the game ended with status $?"
# --- Near the top edge: the credits, taller than the title, are pulled down
# onto the desktop; the title comes back to the player's place, not the
# pulled one, and the game keeps that place.
printf '[window]\ncentre=@Point(800 290)\n' >"$work/config/KORVALIS/KORVALIS.conf"
start_game
geometry "$window"
centre_x=$((2 * X + WIDTH)) centre_y=$((2 * Y + HEIGHT))
[ $(((centre_y - 1) / 2)) -eq 290 ] || fail "the title did not open on the remembered centre 800,290"
click "$window" title/TitleScreen ボタンstaff
await_screen "$window" story/CreditsScreen スタッフ
geometry "$window"
echo "credits near the top edge at $X,$Y ${WIDTH}x$HEIGHT"
top=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | cut -d, -f3 | tr -d ' ')
[ $((Y - top)) -ge 0 ] || fail "the credits' frame reaches above the desktop ($((Y - top)))"
click "$window" story/CreditsScreen Image1
await_screen "$window" title/TitleScreen KORVALIS
geometry "$window"
dx=$((2 * X + WIDTH - centre_x)) dy=$((2 * Y + HEIGHT - centre_y))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the title came back moved by ($dx/2, $dy/2) after the credits"
click "$window" title/TitleScreen ボタンexit
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "the title's exit did not end the game"
grep -qx 'centre=@Point(800 290)' "$work/config/KORVALIS/KORVALIS.conf" ||
  fail "the place kept is not the player's: $(grep centre "$work/config/KORVALIS/KORVALIS.conf")"
echo "passed: one window through $n hand-overs, its centre kept, also near an edge"
