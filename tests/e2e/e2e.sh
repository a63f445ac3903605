#!/usr/bin/env bash
# End-to-end: starts the real program in a fresh Xvfb display and drives it
# as a person would, with xdotool: load through the real open dialog, select
# an entry, tick a box, type, press a symbol button, save through the real
# save dialog, confirm the message box; then compares the saved bytes.
#
#   e2e.sh sample   VELMORA_EXE SAMPLE.hof EXPECTED.hof
#   e2e.sh realfile VELMORA_EXE REAL.hof
#   e2e.sh listfile VELMORA_EXE LIST.hof     (destinations in the list form)
#   e2e.sh windows  VELMORA_EXE SAMPLE.hof   (screenshots of the four windows)
#   e2e.sh fade     VELMORA_EXE SAMPLE.hof   (the intro fades in under a compositor)
#
# Screenshots go to $VELMORA_SCREENSHOT_DIR when it is set. Every wait polls
# for the condition it needs, with a deadline.
#
# VELMORA_EXE may be velmora.exe: the Windows program then runs under Wine,
# with Wine's own open and save dialogs, in the Wine session and display that
# tests/windows/test-under-wine.sh started (WINEPREFIX and DISPLAY); its
# screenshots are named windows-*.png, and closing its main window must end
# it with exit code 0.
set -euo pipefail

mode=$1
exe=$2
input=$3
expected=${4:-}

# shellcheck source=../support/xsession.sh
. "$(dirname "$0")/../support/xsession.sh"

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
  done
  save_failure_screen e2e
  exit 1
}

# The program's own folder, with the ns folder its settings live in.
mkdir -p "$work/prog/ns" "$work/in" "$work/out"
cp "$input" "$work/in/input.hof"

if [[ $exe == *.exe ]]; then
  [ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || fail "velmora.exe runs in the session of tests/windows/test-under-wine.sh"
  [ "$mode" != fade ] || fail "the fade is tested on Linux only"
  # shellcheck source=../windows/wine-session.sh
  . "$(dirname "$0")/../windows/wine-session.sh"
  shot_prefix=windows-
  cp "$exe" "$work/prog/velmora.exe"
  # The dialogs take the Windows name of a file.
  dialog_path() { windows_path "$1"; }
else
  shot_prefix=""
  cp "$exe" "$work/prog/velmora"
  dialog_path() { printf '%s' "$1"; }
  start_xvfb
fi

if [ "$mode" = fade ]; then
  # A compositing manager, as on a desktop: only it draws the intro's opacity.
  # Now and then it does not come up on a display that has just started:
  # a compositor that has not registered within five seconds is started anew.
  compositor_up=""
  for attempt in 1 2 3; do
    xcompmgr >>"$work/xcompmgr.log" 2>&1 &
    compositor_pid=$!
    for _ in $(seq 100); do
      xdotool search --name '^xcompmgr$' >/dev/null 2>&1 && { compositor_up=yes; break 2; }
      kill -0 "$compositor_pid" 2>/dev/null || break
      sleep 0.05
    done
    echo "compositor attempt $attempt did not register" >>"$work/xcompmgr.log"
    kill "$compositor_pid" 2>/dev/null || true
  done
  [ -n "$compositor_up" ] || fail "the compositing manager did not start"
  # The intro is centred on the 1280 x 1024 screen, at 341, 291; its point
  # 20, 425 is plain white, the screen's corner bare background.
  python3 "$(dirname "$0")/fade-samples.py" 361 716 5 5 60 >"$work/fade.log" 2>&1 &
  sampler_pid=$!
  wait_for 10 "the fade sampler" grep -q '^ready' "$work/fade.log"
fi

if [[ $exe == *.exe ]]; then
  "$wine" "$work/prog/velmora.exe" >"$work/app.log" 2>&1 &
else
  QT_QPA_PLATFORM=xcb "$work/prog/velmora" >"$work/app.log" 2>&1 &
fi
app_pid=$!

# The Windows program is closed as a user closes it, not killed, and must
# end with exit code 0.
close_windows_program() {
  [[ $exe == *.exe ]] || return 0
  close_wine_program "$main"
}


# Qt's own texts in the open dialog are German ("Suchen in:", "Dateiname:",
# "Abbrechen"): kept as a screenshot of the windows run.
# Wine fills its dialog's folder tree (the left pane) last.
dialog_drawn() {
  [[ $exe == *.exe ]] || return 0
  area_darker "$1" 140x80+10+45 0.98
}
dialog_shown() {
  [ "$mode" = windows ] || return 0
  wait_for 10 "the dialog to be drawn" dialog_drawn "$1"
  shot "$1" "${shot_prefix}open-dialog"
}

if [ "$mode" = windows ]; then
  # The intro shows for about 1.5 s; catch it while it is there.
  wait_for 10 "the intro window" window_of_size 596x441
  shot "$(window_of_size 596x441)" "${shot_prefix}intro"
fi

if [ "$mode" = fade ]; then
  wait "$sampler_pid" || fail "$(cat "$work/fade.log")"
  cat "$work/fade.log"
  wait_for_main_window >/dev/null
  echo "PASS: fade"
  exit 0
fi

main=$(wait_for_main_window)
expect_title "$main" Velmora
focus "$main"

# Step 1: "Durchsuchen..." (Button4), the open dialog.
click "$main" 492 311
run_dialog "Lade die original .hof Datei!" "$(dialog_path "$work/in/input.hof")"
# The load runs once the dialog has closed; clicks before it is done are lost.
wait_for 10 "the destination list to fill" list_filled "$main"

case "$mode" in
  sample)
    # Step 2: the third entry ("Hauptbahnhof"), "Fett" of line 2, " Nord"
    # typed at the end of the name, "+ µ" beside line 1.
    click "$main" 200 450
    click "$main" 768 550
    click "$main" 690 389
    xdotool key End
    xdotool type --delay 20 " Nord"
    click "$main" 831 519
    ;;
  realfile)
    # The first entry, "Fett" of line 1.
    click "$main" 200 418
    click "$main" 768 520
    ;;
  listfile)
    # The third row of the list, " Nord" typed at the end of its name. The
    # picture is taken once the name field shows the row.
    name_field() { import -window "$main" -crop 211x22+546+378 +repage -format '%#' info:; }
    empty_name=$(name_field)
    name_shown() { [ "$(name_field)" != "$empty_name" ]; }
    click "$main" 200 450
    wait_for 10 "the row's name in its field" name_shown
    shot "$main" "${shot_prefix}main-list"
    click "$main" 690 389
    xdotool key End
    xdotool type --delay 20 " Nord"
    ;;
  windows)
    click "$main" 200 450
    shot "$main" "${shot_prefix}main"
    click "$main" 57 171     # "Einstellungen"
    wait_for 10 "the settings window" window_of_size 571x713
    settings=$(window_of_size 571x713)
    expect_title "$settings" ""
    shot "$settings" "${shot_prefix}settings"
    click "$settings" 84 678 # "Abbrechen"
    wait_for 10 "the settings window to close" no_window_of_size 571x713
    click "$main" 162 171    # "Info und Copyright"
    wait_for 10 "the info window" window_of_size 571x696
    info=$(window_of_size 571x696)
    expect_title "$info" ""
    shot "$info" "${shot_prefix}info"
    click "$info" 474 666 # "Schließen"
    wait_for 10 "the info window to close" no_window_of_size 571x696
    close_windows_program
    echo "PASS: windows"
    exit 0
    ;;
esac

# Step 3: "Durchsuchen..." (Button5), the save dialog; the name rule adds ".hof".
click "$main" 492 731
run_dialog "Speicher die neue .hof Datei ab!" "$(dialog_path "$work/out/neu")"
confirm_message "Datei gespeichert"

[ -f "$work/out/neu.hof" ] || fail "no file was saved"

if [ "$mode" = realfile ]; then
  # Expected: the input with CR LF line ends and "*B" behind matrix line 1 of
  # the first destination.
  header=$(grep -n -a -m1 -E $'^\\[addterminus(_allexit)?\\]\r?$' "$work/in/input.hof" | cut -d: -f1)
  [ -n "$header" ] || fail "the real file has no destination"
  line=$((header + 4))
  awk -v n="$line" 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n" } NR == n { $0 = $0 "*B" } { print }' \
    "$work/in/input.hof" >"$work/expected.hof"
  expected="$work/expected.hof"
fi

if [ "$mode" = listfile ]; then
  # Expected: the input with CR LF line ends and " Nord" behind the name
  # (column 2) of the list's third row; every other byte of it as it was.
  list=$(grep -n -a -m1 -E $'^\\[addterminus_list\\][\t ]*\r?$' "$work/in/input.hof" | cut -d: -f1)
  [ -n "$list" ] || fail "the real file has no destination list"
  line=$((list + 3))
  awk -v n="$line" 'BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n"; FS = OFS = "\t" }
    NR == n { if (NF < 3) exit 1; $3 = $3 " Nord" } { print }' \
    "$work/in/input.hof" >"$work/expected.hof" || fail "the list's third row has no name column"
  cmp -s "$work/in/input.hof" "$work/out/neu.hof" && fail "the saved file is unchanged"
  expected="$work/expected.hof"
fi

if ! cmp "$expected" "$work/out/neu.hof"; then
  cmp -l "$expected" "$work/out/neu.hof" | head -n 20 >&2 || true
  fail "the saved file differs from the expected bytes"
fi

close_windows_program

echo "PASS: $mode"
