#!/usr/bin/env bash
# The game on a small or scaled desktop (an X server of the given size with
# the openbox window manager, the desktop's scale handed to Qt programs as
# desktops do, a panel of PANEL pixels at the bottom): every screen, reached
# with real clicks, lies wholly on the desktop with its frame, is drawn
# whole (its picture, block by block, is that of the same screen drawn at
# the design's size by the script driver), and the game is drawn at the
# desktop's scale, or only as much smaller as its largest screens need to
# fit. SIZE is the size the player asks for: auto (none), a number (given
# as --scale), minus (Ctrl+－ on the title of the automatic fit) or
# remembered=N (a size the settings kept from a larger desktop).
#
#   fit.sh GAME PAINTED SOURCE_FOLDER WORK_FOLDER WIDTH HEIGHT SCALE [PANEL [SIZE]]
# Exits 77 (skipped) when the X server, the window manager or xdotool is
# missing; scripts/setup installs them. The screenshots are left in
# WORK_FOLDER/shots to look at.
set -uo pipefail
game=$1 painted=$2 source=$3 work=$4 desk_w=$5 desk_h=$6 scale=$7 panel=${8:-0} size=${9:-auto}

for tool in Xvfb openbox xdotool xprop xwininfo awk; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/save" "$work/home" "$work/config/KORVALIS" "$work/shots" "$work/reference"
cp "$source/tests/scripts/fixtures/char_all_skills.kv" "$work/save/kv_data"  # a hero in town
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR
desktop_scale=""
[ "$scale" = 1 ] || desktop_scale=$scale

fail() { echo "FAILED (${desk_w}x$desk_h at $scale, panel $panel, size $size): $*"; exit 1; }
calc() { awk "BEGIN { print ($*) }"; }

. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# Every screen of the walk below drawn at the design's size, by the script
# driver on its own (headless) platform: what each should look like.
{
  echo "kvdata $source/tests/scripts/fixtures/char_all_skills.kv"
  echo "always 0.5"
  echo "shot $work/reference/TitleScreen.png"
  echo "click ボタンabout"
  echo "shot $work/reference/VersionScreen.png"
  echo "click Command1"
  echo "click ボタンstaff"
  echo "shot $work/reference/CreditsScreen.png"
  echo "click Image1"
  for step in "${town_walk[@]}"; do
    read -r _ widget to _ <<<"$step"
    echo "click $widget"
    echo "shot $work/reference/${to#*/}.png"
  done
  echo "poke 35 3"
  echo "poke 36 10"
  echo "open ブリンダル"
  echo "shot $work/reference/boss_FortressScreen.png"
  echo "key 37"
  echo "click ボス戦闘へ"
  echo "expect screen 戦闘"
  echo "shot $work/reference/BattleScreen.png"
} >"$work/reference.kvs"
mkdir -p "$work/reference/save"
QT_QPA_PLATFORM=offscreen "$game" --dir "$work/reference/save" --script "$work/reference.kvs" >"$work/reference.log" 2>&1 ||
  fail "the reference pictures were not made: $(tail -n3 "$work/reference.log")"

config=""
if [ "$panel" -gt 0 ]; then
  # The panel: room openbox keeps free at the bottom, as a dock's would be.
  sed "s|<bottom>0</bottom>|<bottom>$panel</bottom>|" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
  config="$work/rc.xml"
fi
start_desktop "${desk_w}x${desk_h}" "$config"
[ -n "$desktop_scale" ] && export QT_SCALE_FACTOR=$desktop_scale
# The free area, as the window manager gives it.
await sh -c 'xprop -root _NET_WORKAREA | grep -q =' || fail "the window manager gives no free area"
read -r _ _ free_w free_h _ <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,/ /g')"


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
# Within 2 pixels, counted in thousandths so that the shell's integers do.
sized_for="" sized_w=0 sized_h=0
sized() {
  geometry "$1"
  [ -n "$WIDTH" ] || return 1
  if [ "$sized_for" != "$2 $3 $factor" ]; then
    read -r sized_w sized_h <<<"$(awk "BEGIN { printf \"%d %d\", $2 * $factor * 1000 + 0.5, $3 * $factor * 1000 + 0.5 }")"
    sized_for="$2 $3 $factor"
  fi
  local dw=$((WIDTH * 1000 - sized_w)) dh=$((HEIGHT * 1000 - sized_h))
  [ $((dw * dw)) -le 4000000 ] && [ $((dh * dh)) -le 4000000 ]
}

# The window WINDOW shows CAPTION, drawn from design UI at the game's
# scale, lies wholly on the desktop with its frame and is drawn whole.
check_screen() {
  local window=$1 ui=$2 caption=$3 dw dh picture result
  picture=${ui#*/}
  await sh -c "[ \"\$(xdotool getwindowname $window)\" = '$caption' ]" ||
    fail "expected $caption, saw $(xdotool getwindowname "$window")"
  read -r dw dh <<<"$(size_of "$ui")"
  await sized "$window" "$dw" "$dh" || true
  await_still "$window" || fail "$caption never settled"
  geometry "$window"
  echo "$caption: ${WIDTH}x$HEIGHT at $X,$Y, frame $LEFT,$RIGHT,$TOP,$BOTTOM"
  sized "$window" "$dw" "$dh" ||
    fail "$caption is ${WIDTH}x$HEIGHT, not its design ${dw}x$dh drawn at $factor"
  on_desktop "$caption"
  [ "$picture" = FortressScreen ] && [ -n "${boss_walk:-}" ] && picture=boss_FortressScreen
  result=$(env -u QT_SCALE_FACTOR "$painted" "$work/shots/$picture.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
             "$work/reference/$picture.png" 2>/dev/null) ||
    fail "$caption is not drawn whole: $result (see $work/shots/$picture.png)"
  echo "  $result"
}

# The size the player asks for, times the desktop's scale.
wanted=$scale
start_game() {
  launch_game "$work/game.log" KORVALIS "$@"
  measure_game
}

# The title's window of the game: the size it is drawn at.
measure_game() {
  await_still "$window" || fail "the title never settled"
  geometry "$window"
  factor=$(calc "$WIDTH / 640")
  # As large as the desktop's scale (or the size asked for) allows: no
  # smaller than needed for the town's width and the battle's height with
  # this frame in the free area, less the room the game keeps for frames it
  # cannot know beforehand.
  local most
  most=$(awk "BEGIN { m = $wanted; a = ($free_w - $LEFT - $RIGHT) / 958; b = ($free_h - $TOP - $BOTTOM) / 660;
                      if (a < m) m = a; if (b < m) m = b; print m }")
  [ -n "$most" ] || fail "no size measured: the free area ${free_w}x$free_h, the frame $LEFT,$RIGHT,$TOP,$BOTTOM, wanted $wanted"
  echo "drawn at $factor; the desktop allows $most"
  [ "$(calc "$factor >= $most - 0.1 * $scale")" = 1 ] || fail "the game is drawn at $factor, smaller than the $most it could be"
  check_screen "$window" title/TitleScreen KORVALIS
}

end_game() {
  local i
  for ((i = 0; i < 600; i++)); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
}

# --- The size asked for -------------------------------------------------------
args=()
case $size in
  auto | minus) ;;
  remembered=*)
    printf '[display]\nsize=%s\n' "${size#remembered=}" >"$work/config/KORVALIS/KORVALIS.conf"
    wanted=$(calc "${size#remembered=} * $scale") ;;
  *) args=(--scale "$size"); wanted=$(calc "$size * $scale") ;;
esac

# --- Title, version box, credits, town, the character sheets, fortress ------
start_game "${args[@]}"
if [ "$size" = minus ]; then
  # One size smaller, chosen on the title: the game starts again at it.
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers ctrl+minus
  await sh -c "w=\$(xdotool search --onlyvisible --pid $game_pid --name '^KORVALIS\$' | head -n1) && [ -n \"\$w\" ] &&
               [ \$(xwininfo -id \$w | sed -n 's/.*Width: *//p') -lt $WIDTH ] &&
               xprop -id \$w _NET_FRAME_EXTENTS | grep -q '='" || fail "the game did not start again at a smaller size"
  window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^KORVALIS$' | head -n1)
  wanted=$(calc "0.75 * $scale")
  measure_game
  [ "$(calc "$factor < $scale")" = 1 ] || fail "Ctrl+－ left the game at $factor"
fi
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
boss_walk=1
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
