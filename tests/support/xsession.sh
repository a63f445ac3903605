# shellcheck shell=bash
# Helpers for driving the real program in an Xvfb display of its own with
# xdotool, sourced by the end-to-end, package and Windows test scripts.
#
# Needs: Xvfb, xdotool and ImageMagick's import; the caller sets app_pid to
# the program it starts, and puts its logs as *.log into $work.
# Gives: $work, a scratch folder made on sourcing; the map of the windows
# (tests/support/layout.sh: size_*, title_*, at_*, area_*); fail MESSAGE,
# which reports, keeps a picture of the screen and exits; session_cleanup,
# which the caller puts into its own EXIT trap, chained with its own steps:
#   trap session_cleanup EXIT     or     trap 'my_steps; session_cleanup' EXIT
# and the waits, clicks, looks and dialog steps below. Titles go to them as
# arguments and are matched whole, so any title works.

# shellcheck source=layout.sh
. "$(dirname "${BASH_SOURCE[0]}")/layout.sh"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""

# session_cleanup: the program, the display and the scratch folder gone.
session_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

# fail MESSAGE: says what failed, shows the end of each log in $work and
# keeps a picture of the screen; ends the script.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 30 "$log"; } >&2
  done
  save_failure_screen "$(basename "$0" .sh)"
  exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND every 50 ms.
# VELMORA_WAIT_SCALE multiplies the deadlines (Wine starts programs slower).
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds * ${VELMORA_WAIT_SCALE:-1}))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && fail "timed out waiting for $what"
    sleep 0.05
  done
}

# poll_for SECONDS COMMAND...: like wait_for, but a timeout is no failure:
# the status says whether COMMAND succeeded in time.
poll_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds * ${VELMORA_WAIT_SCALE:-1}))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# stop_xvfb: ends the display started above.
stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# start_xvfb [WxH]: a display of our own (the map's screen unless given);
# Xvfb picks a free number and reports it.
start_xvfb() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "${1:-$screen_size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local display=""
  read -r -t 20 display <&3 || fail "Xvfb did not start"
  export DISPLAY=":$display"
}

window_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }

# The visible window of a size (the secondary windows have no title).
window_of_size() {
  local id
  for id in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    if [ "$(window_size "$id")" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

no_window_of_size() { ! window_of_size "$1"; }

# process_ended PID: the process is gone or waits to be reaped.
process_ended() {
  local state
  state=$(ps -o stat= -p "$1" || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# click_until WINDOW POINT WHAT CONDITION...: clicks POINT until CONDITION
# holds: a click lost on a busy display is clicked again, twice at most.
click_until() {
  local window=$1 point=$2 what=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    click "$window" "$point"
    poll_for 5 "$@" && return 0
    echo "no $what after a click (attempt $attempt)" >&2
  done
  fail "timed out waiting for $what"
}

# ended_with_zero WINDOW: the program of app_pid ends (by itself, or by what
# the caller did), with exit code 0, and its window WINDOW goes.
ended_with_zero() {
  local code=0
  wait_for 10 "the program to end" process_ended "$app_pid"
  wait "$app_pid" || code=$?
  app_pid=""
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
  wait_for 10 "its main window to go" window_gone "$1"
}
window_gone() { ! xdotool search --onlyvisible --classname . 2>/dev/null | grep -qx "$1"; }

# The main window; waits for the intro (the other window of the same title)
# to have gone.
wait_for_main_window() {
  wait_for 15 "the main window" window_of_size "$size_main"
  wait_for 10 "the intro window to go" no_window_of_size "$size_intro"
  window_of_size "$size_main"
}

# click WINDOW "X Y": a left click at a point of the window's client area
# (a point of the map, or X and Y as two words).
click() {
  local x y
  read -r x y <<<"${*:2}"
  xdotool mousemove --sync --window "$1" "$x" "$y"
  xdotool click 1
}

focus() { xdotool windowfocus --sync "$1"; }

# visible_window TITLE: a visible window of exactly that title (xdotool takes
# a pattern: the title's special characters are escaped).
title_pattern() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$(){}?+|]/\\&/g')"; }
visible_window() { xdotool search --onlyvisible --name "$(title_pattern "$1")" | head -n 1; }
no_visible_window() { [ -z "$(visible_window "$1")" ]; }

# scaled_window WxH: the visible window of 1.5 times that size (Qt rounds
# the half pixel either way).
scaled_window() {
  local id size width height
  local want_width=${1%x*} want_height=${1#*x}
  for id in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    size=$(window_size "$id")
    width=${size%x*}
    height=${size#*x}
    if [ $((width * 2 - want_width * 3)) -ge -2 ] && [ $((width * 2 - want_width * 3)) -le 2 ] &&
      [ $((height * 2 - want_height * 3)) -ge -2 ] && [ $((height * 2 - want_height * 3)) -le 2 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_scaled_window() { ! scaled_window "$1"; }

# The window's title exactly as the title bar gets it.
expect_title() {
  local title
  title=$(xdotool getwindowname "$1")
  [ "$title" = "$2" ] || fail "window title \"$title\", expected \"$2\""
}

# area_darker WINDOW GEOMETRY LIMIT: the mean grey of the window's area
# (WxH+X+Y, as the screen shows it) lies below LIMIT (1 is plain white).
area_darker() {
  local mean
  mean=$(import -window "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="$mean" -v limit="$3" 'BEGIN { exit !(m != "" && m < limit) }'
}

# area_lighter WINDOW WxH+X+Y LIMIT: the area's mean grey lies above LIMIT.
area_lighter() {
  local mean
  mean=$(import -window "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="$mean" -v limit="$3" 'BEGIN { exit !(m != "" && m > limit) }'
}

# The destination list shows entries: its area is no longer plain white.
list_filled() { area_darker "$1" "$area_list" 0.995; }

# shot WINDOW NAME: NAME.png of the window into $VELMORA_SCREENSHOT_DIR, when set.
shot() {
  [ -n "${VELMORA_SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$VELMORA_SCREENSHOT_DIR"
  import -window "$1" "$VELMORA_SCREENSHOT_DIR/$2.png"
}

# save_failure_screen NAME: the whole screen, for a failing test's report.
save_failure_screen() {
  [ -n "${DISPLAY:-}" ] || return 0
  local picture="${TMPDIR:-/tmp}/velmora-$1-failure.png"
  import -window root "$picture" 2>/dev/null && echo "screen at failure: $picture" >&2
}

# run_dialog TITLE TEXT: types TEXT into the file name field of the modal
# dialog titled TITLE and confirms it.
run_dialog() {
  wait_for 10 "the dialog \"$1\"" visible_window "$1"
  local dialog
  dialog=$(visible_window "$1")
  expect_title "$dialog" "$1"
  focus "$dialog"
  # A caller may look at the dialog first (a screenshot).
  if declare -F dialog_shown >/dev/null; then dialog_shown "$dialog"; fi
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 5 "$2"
  xdotool key Return
  # A key lost on a busy display: the user presses Enter once more.
  if ! poll_for 5 no_visible_window "$1"; then
    echo "the dialog \"$1\" is still open: Enter again" >&2
    focus "$dialog"
    xdotool key Return
  fi
  wait_for 10 "the dialog \"$1\" to close" no_visible_window "$1"
}

confirm_message() {
  wait_for 10 "the message \"$1\"" visible_window "$1"
  local box
  box=$(visible_window "$1")
  expect_title "$box" "$1"
  focus "$box"
  xdotool key Return
  wait_for 10 "the message \"$1\" to close" no_visible_window "$1"
}
