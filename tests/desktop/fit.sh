#!/usr/bin/env bash
# The game on a small or scaled desktop (an X server of the given size with
# the openbox window manager, the desktop's scale handed to Qt programs as
# desktops do): every screen, reached with real clicks, lies wholly on the
# desktop with its frame, and the game is drawn at the desktop's scale, or
# only as much smaller as its largest screens need to fit.
#
#   fit.sh GAME SOURCE_FOLDER WORK_FOLDER WIDTH HEIGHT SCALE
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them.
set -uo pipefail
game=$1 source=$2 work=$3 desk_w=$4 desk_h=$5 scale=$6

for tool in Xvfb openbox xdotool xprop xwininfo awk; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/save/kv_data"  # a hero in town
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCREEN_SCALE_FACTORS
if [ "$scale" = 1 ]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$scale; fi

fail() { echo "FAILED (${desk_w}x$desk_h at $scale): $*"; exit 1; }
calc() { awk "BEGIN { print ($*) }"; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop "${desk_w}x${desk_h}"


# The scale the game draws at, read off the title's window.
factor=""

# Clicks the middle of widget NAME of design UI in window WINDOW.
click() {
  local window=$1 ui=$2 name=$3 x y w h
  read -r x y w h <<<"$(rect_of "$ui" "$name")"
  [ -n "$h" ] || fail "no widget $name in $ui"
  xdotool mousemove --window "$window" "$(calc "int(($x + $w / 2) * $factor)")" "$(calc "int(($y + $h / 2) * $factor)")" click 1 && echo "  click $name" >&2
}

# Whether WINDOW has the size of a design DW x DH drawn at the game's scale.
sized() {
  geometry "$1"
  [ "$(calc "($WIDTH - $2 * $factor) ^ 2 <= 4 && ($HEIGHT - $3 * $factor) ^ 2 <= 4")" = 1 ]
}

# The window WINDOW shows CAPTION, drawn from design UI at the game's
# scale, and lies wholly on the desktop with its frame.
check_screen() {
  local window=$1 ui=$2 caption=$3 dw dh
  await sh -c "[ \"\$(xdotool getwindowname $window)\" = '$caption' ]" ||
    fail "expected $caption, saw $(xdotool getwindowname "$window")"
  read -r dw dh <<<"$(size_of "$ui")"
  await sized "$window" "$dw" "$dh" || true
  sleep 0.3  # the manager's answer to the move, if any, has come
  geometry "$window"
  echo "$caption: ${WIDTH}x$HEIGHT at $X,$Y, frame $LEFT,$RIGHT,$TOP,$BOTTOM"
  sized "$window" "$dw" "$dh" ||
    fail "$caption is ${WIDTH}x$HEIGHT, not its design ${dw}x$dh drawn at $factor"
  on_desktop "$caption"
}

start_game() {
  launch_game "$work/game.log" KORVALIS
  sleep 0.3
  geometry "$window"
  factor=$(calc "$WIDTH / 640")
  # As large as the desktop's scale allows: no smaller than needed for the
  # town's width and the battle's height with this frame, less the room the
  # game keeps for frames it cannot know beforehand.
  local most
  most=$(awk "BEGIN { m = $scale; a = ($desk_w - $LEFT - $RIGHT) / 958; b = ($desk_h - $TOP - $BOTTOM) / 660;
                      if (a < m) m = a; if (b < m) m = b; print m }")
  echo "drawn at $factor; the desktop allows $most"
  [ "$(calc "$factor >= $most - 0.1 * $scale")" = 1 ] || fail "the game is drawn at $factor, smaller than the $most it could be"
  check_screen "$window" title/TitleScreen KORVALIS
}

end_game() {
  for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
}

# --- Title, version box, credits, town, the character sheets, fortress ------
start_game
click "$window" title/TitleScreen ボタンabout
await sh -c "[ \$(xdotool search --onlyvisible --pid $game_pid | wc -l) -eq 2 ]" || fail "the version box did not open"
box=$(xdotool search --onlyvisible --pid "$game_pid" | grep -vx "$window" | head -n1)
check_screen "$box" story/VersionScreen バージョン情報
click "$box" story/VersionScreen Command1
await sh -c "[ \$(xdotool search --onlyvisible --pid $game_pid | wc -l) -eq 1 ]" || fail "the version box did not close"
click "$window" title/TitleScreen ボタンstaff
check_screen "$window" story/CreditsScreen スタッフ
click "$window" story/CreditsScreen Image1
check_screen "$window" title/TitleScreen KORVALIS
walk=("${town_walk[@]}")
for step in "${walk[@]}"; do
  read -r from widget to caption <<<"$step"
  click "$window" "$from" "$widget"
  check_screen "$window" "$to" "$caption"
done
click "$window" dungeon/FortressScreen Image2  # save and quit
end_game

# --- The fortress one step from the first floor's boss, and the battle --------
awk -F, -v OFS=, 'NR == 36 { $2 = 3 } NR == 37 { $2 = 10 } { print }' "$work/save/kv_data" >"$work/kv_data" &&
  mv "$work/kv_data" "$work/save/kv_data"
start_game
click "$window" title/TitleScreen ボタンcontinue
check_screen "$window" dungeon/FortressScreen 忘れられた砦「ブリンダル」
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key --clearmodifiers Left
sleep 0.3
click "$window" dungeon/FortressScreen ボス戦闘へ
check_screen "$window" battle/BattleScreen 戦闘
xdotool key --clearmodifiers alt+F4
end_game
echo "passed: every screen wholly on the ${desk_w}x$desk_h desktop at $scale, drawn at $factor"
