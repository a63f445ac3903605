#!/usr/bin/env bash
# End-to-end: unsaved changes are never given up without a question. The
# program starts with the file as its argument; a tick, then Alt+F4:
# "Abbrechen" (Alt+A) keeps the window and the change, "Verwerfen" (Alt+V)
# ends the program. A tick undone: Alt+F4 ends it without a question.
# Strg+S saves through step 3's dialog first, then again to the same file
# without one; the saved bytes are the expected ones.
#
#   unsaved.sh VELMORA_EXE SAMPLE.hof
set -euo pipefail
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

# The question has the main window's title; it is the other window of it.
question_box() { xdotool search --onlyvisible --name "$(title_pattern "$title_main")" 2>/dev/null | grep -vx "$main" | head -n 1; }
no_question() { [ -z "$(question_box)" ]; }
question_shot_taken=""
# answer_question KEYS: waits for the question and answers it with KEYS.
answer_question() {
  wait_for 10 "the question about unsaved changes" question_box
  local box
  box=$(question_box)
  focus "$box"
  if [ -z "$question_shot_taken" ]; then
    shot "$box" "${shot_prefix}unsaved-question"
    question_shot_taken=yes
  fi
  xdotool key --clearmodifiers "$1"
  wait_for 10 "the question to close" no_question
}
# press_close: the main window closed as the user closes it: Alt+F4 under
# Wine (its heading clicked first, so that Wine without a window manager
# takes the keys for it); on Linux the close request a window manager sends
# for Alt+F4 or the close button.
press_close() {
  if [[ $exe == *.exe ]]; then
    focus "$main"
    click "$main" "$at_heading"
    xdotool key --clearmodifiers alt+F4
  else
    /usr/bin/python3 "$(dirname "$0")/../support/close-window.py" "$main"
  fi
}
# close_asking: closes the main window and waits for the question. Wine
# without a window manager now and then loses the keys; the user presses
# them again.
close_asking() {
  local attempt
  for attempt in 1 2 3; do
    press_close
    poll_for 10 question_box && return 0
    echo "no question after closing (attempt $attempt)" >&2
  done
  fail "closing the main window with unsaved changes asked nothing"
}
# close_without_question: closes the main window, which must end the program
# with exit code 0 and no question.
close_without_question() {
  local attempt
  for attempt in 1 2 3; do
    press_close
    poll_for 10 process_ended "$app_pid" && break
    no_question || fail "closing asked although nothing was unsaved"
    echo "the program did not end after closing (attempt $attempt)" >&2
  done
  ended_with_zero "$main"
}
started_with_file() {
  start_program "$work/in/input.hof"
  open_main_window
  wait_for 15 "the file named on the command line to load" list_filled "$main"
  click "$main" "$at_list_row1"
}

# 1. Abbrechen keeps everything, Verwerfen ends the program.
started_with_file
click "$main" "$at_bold1"
close_asking
answer_question alt+a
process_ended "$app_pid" && fail "Abbrechen ended the program"
[ -n "$(visible_window "$title_main")" ] || fail "Abbrechen closed the main window"
close_asking
answer_question alt+v
ended_with_zero "$main"

# 2. A change undone is no unsaved change: Alt+F4 ends without a question.
started_with_file
click "$main" "$at_bold1"
focus "$main"
xdotool key --clearmodifiers ctrl+z
close_without_question

# 3. Strg+S: the dialog the first time, then the same file again.
started_with_file
click "$main" "$at_bold1"
focus "$main"
xdotool key --clearmodifiers ctrl+s
run_dialog "$title_save_dialog" "$(dialog_path "$work/out/neu")"
confirm_message "$title_saved"
click "$main" "$at_bold2"
focus "$main"
xdotool key --clearmodifiers ctrl+s
confirm_message "$title_saved"
no_visible_window "$title_save_dialog" || fail "the second Strg+S opened the save dialog"
# Row 1 is the block at line 19: its matrix lines 23 and 24 carry the bold
# codes now, and nothing else changed.
awk 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n" } NR == 23 || NR == 24 { $0 = $0 "*B" } { print }' \
  "$work/in/input.hof" >"$work/expected.hof"
expect_saved "$work/expected.hof"
# Saved: closing asks nothing.
close_without_question
echo "PASS: unsaved"
