#!/usr/bin/env bash
# velmora.exe on a small or scaled screen, in the Wine session of
# test-under-wine.sh started at the screen's size and dpi, Wine drawing the
# frames: the main window comes up at the scale of the rule (the system's
# where it fits with its frame, else the largest twentieth below) and lies,
# frame and all, within the screen. A screenshot, windows-screen-WxH-PERCENT,
# goes to $VELMORA_SCREENSHOT_DIR when it is set.
#
#   screen-fit.sh VELMORA_EXE SCREEN PERCENT SCALE SAMPLE.hof
set -euo pipefail

exe=$1 screen=$2 percent=$3 scale=$4 sample=$5

# shellcheck source=wine-test.sh
. "$(dirname "$0")/wine-test.sh"
trap session_cleanup EXIT

mkdir -p "$work/prog/ns" "$work/in"
cp "$exe" "$work/prog/velmora.exe"
cp "$sample" "$work/in/input.hof"

# The client area of the main window at the scale, as Qt or the layout
# rounds it.
client_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 1065 * s + 0.5 }')
client_h=$(awk -v s="$scale" 'BEGIN { printf "%d", 813 * s + 0.5 }')
# The main window with the frame Wine draws round it: a little larger than
# its client area (the intro has no frame and is smaller).
framed_main() {
  local id size width height
  for id in $(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null); do
    size=$(window_size "$id")
    width=${size%x*}
    height=${size#*x}
    if [ "$width" -ge "$client_w" ] && [ "$width" -le $((client_w + 40)) ] &&
      [ "$height" -ge "$client_h" ] && [ "$height" -le $((client_h + 90)) ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

"$wine" "$work/prog/velmora.exe" "$(winepath -w "$work/in/input.hof" 2>/dev/null)" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for 30 "the main window at $scale on $screen at $percent %" framed_main
main=$(framed_main)
# The intro, of the same title, gone.
only_main() { [ "$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null)" = "$main" ]; }
wait_for 10 "the intro window to go" only_main
eval "$(xdotool getwindowgeometry --shell "$main")"
sw=${screen%x*} sh=${screen#*x}
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
  fail "main window at $X,$Y ${WIDTH}x$HEIGHT reaches out of $screen"
# A point of the client area at the scale, in the framed window: Wine's
# borders are alike on three sides, the title bar adds the rest at the top.
border=$(((WIDTH - client_w) / 2))
top=$((HEIGHT - client_h - border))
at_client() {
  local x y
  read -r x y <<<"$(at_scale "$scale" "$1")"
  echo "$((border + x)) $((top + y))"
}
pixel_is() {
  local x y
  read -r x y <<<"$2"
  [ "$(import -window "$1" -crop "1x1+$x+$y" +repage -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "$3" ]
}
# Drawn where the intro lay, and the sample, given on the command line, in
# the list.
wait_for 10 "the main window drawn where the intro was" pixel_is "$main" "$(at_client "$at_entry_white")" \
  "$colour_entry_white"
wait_for 20 "the list to fill" area_darker "$main" \
  "$(area_scale "$scale" "$area_list" | awk -F'[x+]' -v bx="$border" -v ty="$top" \
    '{ printf "%dx%d+%d+%d", $1, $2, $3 + bx, $4 + ty }')" 0.995
shot "$main" "windows-screen-$screen-$percent"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "PASS: $screen at $percent %: ${WIDTH}x$HEIGHT at $X,$Y (client ${client_w}x$client_h)"
