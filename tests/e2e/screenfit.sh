#!/usr/bin/env bash
# The Linux program on small screens with display scaling: at 1920x1080 and
# 1366x768, at 150 %, 125 % and 100 % (QT_SCALE_FACTOR), the main window
# comes up at the scale of the rule - the system's where the window fits with
# its frame, else the largest twentieth below that fits, below 100 % too -
# and lies within the screen. Below 100 % the sample, given on the command
# line, fills the list where the scaled layout puts it, and a click at the
# scaled place of its third row selects it: the preview lights up. A screenshot of each screen,
# screen-WxH-PERCENT, goes to $VELMORA_SCREENSHOT_DIR when it is set.
#
#   screenfit.sh VELMORA SAMPLE.hof
set -euo pipefail
# shellcheck source=../support/xsession.sh
. "$(dirname "$0")/../support/xsession.sh"
trap session_cleanup EXIT

mkdir -p "$work/prog/ns" "$work/in"
cp "$1" "$work/prog/velmora"
cp "$2" "$work/in/input.hof"

# The main window's width at a scale, as Qt (or, below 100 %, the layout)
# rounds it: 1065 * scale.
width_at() { awk -v s="$1" 'BEGIN { printf "%d", 1065 * s + 0.5 }'; }
# The visible window whose width is the main window's at that scale (the
# intro is narrower).
main_at() {
  local id want=$1
  for id in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    local width
    width=$(window_size "$id")
    width=${width%x*}
    if [ $((width - want)) -ge -1 ] && [ $((width - want)) -le 1 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# run SCREEN SYSTEM_SCALE EXPECTED_SCALE PERCENT
run() {
  local screen=$1 system=$2 expected=$3 name=$4
  start_xvfb "$screen"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$system "$work/prog/velmora" "$work/in/input.hof" >"$work/app.log" 2>&1 &
  app_pid=$!
  local want
  want=$(width_at "$expected")
  wait_for 20 "the main window at $expected on $screen" main_at "$want"
  local main
  main=$(main_at "$want")
  wait_for 10 "the intro window to go" no_window_of_size 596x441
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local sw=${screen%x*} sh=${screen#*x}
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
    fail "main window at $X,$Y ${WIDTH}x$HEIGHT reaches out of $screen"
  if awk -v s="$expected" 'BEGIN { exit !(s < 1) }'; then
    wait_for 10 "the list to fill at $expected" area_darker "$main" "$(area_scale "$expected" "$area_list")" 0.995
    click "$main" "$(at_scale "$expected" "$at_list_row3")"
    wait_for 10 "the third row lit in the preview" area_lighter "$main" \
      "$(area_scale "$expected" "$area_preview")" 0.15
  fi
  shot "$main" "screen-$screen-$name"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  echo "PASS: $screen at $name: ${WIDTH}x$HEIGHT at $X,$Y"
}

# Xvfb has no panel: the whole screen is available.
run 1920x1080 1.5 1.25 150
run 1920x1080 1.25 1.25 125
run 1920x1080 1.0 1.0 100
run 1366x768 1.5 0.85 150
run 1366x768 1.25 0.85 125
run 1366x768 1.0 0.85 100
