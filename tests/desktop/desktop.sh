# What the desktop tests share: sourced after the test has set $work,
# $source and $game and defined fail(). Starts nothing by itself.

pids=()
# The game follows the desktop's language when the settings name none: these
# tests read its Japanese, whatever the machine's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# Waits up to 30 s for a command to succeed.
await() {
  local i
  for ((i = 0; i < 600; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

# An X server of WIDTHxHEIGHT, without a window manager; sets DISPLAY.
# -displayfd: the server takes a display no other server holds, its sockets
# included (a guessed number can name another machine's server where
# containers share their abstract sockets). -noreset: a server resets
# whenever its last client leaves (the checks below come and go) and drops
# whoever connects meanwhile.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  await test -s "$work/display" || fail "the X server did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  await xprop -root -len 0 || fail "the X server takes no connections: $(tail -n3 "$work/xvfb.log")"
}

# An X server of WIDTHxHEIGHT with the openbox window manager (its settings
# from the file CONFIG when given); sets DISPLAY.
start_desktop() {
  start_x_server "$1"
  # A window manager that could not open the display is started again.
  local wm="" i
  for ((i = 0; i < 600; i++)); do
    xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
      openbox --sm-disable ${2:+--config-file "$2"} >>"$work/openbox.log" 2>&1 &
      wm=$!
      pids+=("$wm")
    fi
    sleep 0.05
  done
  fail "the window manager is not ready: $(tail -n3 "$work/openbox.log")"
}

# Waits until WINDOW's place and size read the same three times, 0.1 s
# apart: the window manager has answered the game's last move, if it did.
await_still() {
  local before="" now i same=0
  for ((i = 0; i < 300; i++)); do
    geometry "$1"
    now="$X $Y $WIDTH $HEIGHT"
    if [ -n "$WIDTH" ] && [ "$now" = "$before" ]; then
      same=$((same + 1))
      [ "$same" -ge 2 ] && return 0
    else
      same=0
    fi
    before=$now
    sleep 0.1
  done
  return 1
}

# A widget's rectangle in a screen's design: "x y width height".
rect_of() {
  grep -A6 "name=\"$2\"" "$source/screens/$1.ui" |
    sed -n 's|.*<x>\([0-9]*\)</x><y>\([0-9]*\)</y><width>\([0-9]*\)</width><height>\([0-9]*\)</height>.*|\1 \2 \3 \4|p' | head -n1
}
# The size of a screen's design: "width height".
size_of() { sed -n '5s|.*<width>\([0-9]*\)</width><height>\([0-9]*\)</height>.*|\1 \2|p' "$source/screens/$1.ui"; }

# Waits until WINDOW shows CAPTION at the size of design UI and stands still
# (the window manager may place it after it took its size), then SETTLE
# seconds more when given.
await_screen() {
  local window=$1 ui=$2 caption=$3 settle=${4:-0} width height
  read -r width height <<<"$(size_of "$ui")"
  await sh -c "[ \"\$(xdotool getwindowname $window)\" = '$caption' ] &&
               xdotool getwindowgeometry --shell $window | grep -qx 'WIDTH=$width' &&
               xdotool getwindowgeometry --shell $window | grep -qx 'HEIGHT=$height'" ||
    fail "expected $caption at ${width}x$height, saw $(xdotool getwindowname "$window") $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
  await_still "$window" || fail "$caption never stood still"
  [ "$settle" = 0 ] || sleep "$settle"
}

# The game on the save folder, with ARGS after --dir (a script, say), its
# output in LOG; waits until its window shows CAPTION and the window manager
# has framed it. Sets game_pid and window.
launch_game() {
  local log=$1 caption=$2
  shift 2
  "$game" --dir "$work/save" "$@" >"$log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  await sh -c "xdotool search --onlyvisible --pid $game_pid --name '^$caption\$'" ||
    fail "$caption did not show: $(tail -n3 "$log")"
  window=$(xdotool search --onlyvisible --pid "$game_pid" --name "^$caption\$" | head -n1)
  # The window has settled when the manager has framed it.
  await sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q '='" || fail "the window was not framed"
}

# Geometry of a window's contents on the root window, and its frame:
# X Y WIDTH HEIGHT, LEFT RIGHT TOP BOTTOM.
geometry() {
  # Read with the shell's own means: the checks call this many times a second.
  local line extents=""
  X="" Y="" WIDTH="" HEIGHT=""
  while IFS= read -r line; do
    case $line in
      *"Absolute upper-left X:"*) X=${line##*:} ;;
      *"Absolute upper-left Y:"*) Y=${line##*:} ;;
      *"Width:"*) WIDTH=${line##*:} ;;
      *"Height:"*) HEIGHT=${line##*:} ;;
    esac
  done < <(xwininfo -id "$1" 2>/dev/null)
  X=${X// /} Y=${Y// /} WIDTH=${WIDTH// /} HEIGHT=${HEIGHT// /}
  line=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  [[ $line == *=* ]] && extents=${line#*=} && extents=${extents// /}
  IFS=, read -r LEFT RIGHT TOP BOTTOM <<<"${extents:-0,0,0,0}"
}

# Fails unless the window geometry measured last lies wholly on the
# desktop of $desk_w x $desk_h with its frame; CAPTION names it.
on_desktop() {
  [ $((X - LEFT)) -ge 0 ] && [ $((Y - TOP)) -ge 0 ] &&
    [ $((X + WIDTH + RIGHT)) -le "$desk_w" ] && [ $((Y + HEIGHT + BOTTOM)) -le "$desk_h" ] ||
    fail "$1 reaches off the desktop: $((X - LEFT)),$((Y - TOP)) to $((X + WIDTH + RIGHT)),$((Y + HEIGHT + BOTTOM)) (${WIDTH}x$HEIGHT at $X,$Y, frame $LEFT,$RIGHT,$TOP,$BOTTOM)"
}

# Title → town → the character sheets and back → fortress, a click each:
# "DESIGN WIDGET NEXT-DESIGN NEXT-CAPTION".
town_walk=(
  "title/TitleScreen ボタンcontinue town/TownScreen エルサーナ城下町"
  "town/TownScreen Image2 character/StatusScreen ステータス"
  "character/StatusScreen アイテムアイコン character/ItemScreen アイテム表示"
  "character/ItemScreen 戻るアイコン character/StatusScreen ステータス"
  "character/StatusScreen Image1 character/SkillScreen スキル表示"
  "character/SkillScreen 戻るアイコン character/StatusScreen ステータス"
  "character/StatusScreen Image2 character/SpiritScreen 精神体ステータス"
  "character/SpiritScreen 戻るアイコン character/StatusScreen ステータス"
  "character/StatusScreen 戻るアイコン town/TownScreen エルサーナ城下町"
  "town/TownScreen Image7 dungeon/FortressScreen 忘れられた砦「ブリンダル」"
)
