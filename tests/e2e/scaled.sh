#!/usr/bin/env bash
# The Linux program on a display at 150 % (QT_SCALE_FACTOR=1.5): the main
# window comes up one and a half times its size, loads through the open
# dialog and shows the third destination (a screenshot, main-150, goes to
# $VELMORA_SCREENSHOT_DIR when it is set).
#
#   scaled.sh VELMORA SAMPLE.hof
set -euo pipefail
# shellcheck source=../support/xsession.sh
. "$(dirname "$0")/../support/xsession.sh"
trap session_cleanup EXIT

mkdir -p "$work/prog/ns" "$work/in"
cp "$1" "$work/prog/velmora"
cp "$2" "$work/in/input.hof"
start_xvfb 2000x1600
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$work/prog/velmora" >"$work/app.log" 2>&1 &
app_pid=$!

wait_for 20 "the main window at 150 %" scaled_window "$size_main"
main=$(scaled_window "$size_main")
focus "$main"
click "$main" "$(at_150 "$at_open_browse")"
run_dialog "$title_open_dialog" "$work/in/input.hof"
wait_for 10 "the destination list to fill" area_darker "$main" "$(area_150 "$area_list")" 0.995
click "$main" "$(at_150 "$at_list_row3")"
click "$main" "$(at_150 "$at_search")"
shot "$main" main-150
echo "PASS: 150 %"
