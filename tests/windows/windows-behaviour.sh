#!/usr/bin/env bash
# What only the Windows program shows, run in the Wine session of
# test-under-wine.sh (WINEPREFIX, DISPLAY):
# - the open and save dialogs start in the folders of ns\settings.cfg, given
#   with a drive letter and "\": a bare file name typed there is found in them;
# - a file that another program holds open for writing is not loaded: a
#   message says why and the document loaded before stays; a save over it
#   fails with the failure box while the file stays as it was;
# - "Hilfe" hands the help page to the shell, which starts the program
#   registered for https addresses (a recorder here).
#
#   windows-behaviour.sh VELMORA_EXE TEST_HELPER_EXE SAMPLE.hof
set -euo pipefail

exe=$1
helper=$2
sample=$3

# shellcheck source=wine-test.sh
. "$(dirname "$0")/wine-test.sh"
trap session_cleanup EXIT

mkdir -p "$work/prog/ns" "$work/in" "$work/out"
cp "$exe" "$work/prog/velmora.exe"
cp "$helper" "$work/helper.exe"
cp "$sample" "$work/in/input.hof"
cp "$sample" "$work/in/locked.hof"

# The remembered folders, as the settings window writes them on Windows.
settings_file "$(windows_path "$work/in")" "$(windows_path "$work/out")" >"$work/prog/ns/settings.cfg"

# The shell's program for web addresses: the recorder.
recorder=$(windows_path "$work/helper.exe")
url_file=$(windows_path "$work/url.txt")
command="\"$recorder\" record \"$url_file\" \"%1\""
reg_escape() { printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g'; }
cat >"$work/shell.reg" <<REG
REGEDIT4

[HKEY_CLASSES_ROOT\\https\\shell\\open\\command]
@="$(reg_escape "$command")"
REG
run_wine regedit /S "$work/shell.reg" >/dev/null 2>&1 || fail "regedit failed"

# Another program holds locked.hof open for writing, sharing nothing.
"$wine" "$work/helper.exe" hold "$(windows_path "$work/in/locked.hof")" >"$work/helper.log" 2>&1 &
holder_pid=$!
wait_for 20 "the other program to hold the file" test -f "$work/in/locked.hof.held"
release_holder() {
  touch "$work/in/locked.hof.release"
  wait "$holder_pid" 2>/dev/null || true
}
trap 'release_holder; session_cleanup' EXIT

"$wine" "$work/prog/velmora.exe" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_for_main_window)
focus "$main"

# A free file by its bare name: the open dialog starts in the open folder.
click "$main" "$at_open_browse"
run_dialog "$title_open_dialog" input.hof
wait_for 10 "the destination list to fill" list_filled "$main"

# The held file is refused with a message that says why, and the document
# loaded before stays with its list.
click "$main" "$at_open_browse"
run_dialog "$title_open_dialog" locked.hof
confirm_message "$title_not_loaded"
wait_for 10 "the former list to stay (a file held open for writing by another program must not load)" \
  list_filled "$main"

# The save dialog starts in the save folder: a bare name lands there.
click "$main" "$at_save_browse"
run_dialog "$title_save_dialog" neu
confirm_message "$title_saved"
[ -f "$work/out/neu.hof" ] || fail "the save did not land in the save folder"

# A save over the held file fails and leaves it as it was.
click "$main" "$at_save_browse"
run_dialog "$title_save_dialog" "$(windows_path "$work/in/locked")"
confirm_message "$title_not_saved"
cmp "$sample" "$work/in/locked.hof" || fail "the held file was changed"

# "Hilfe": the shell starts the registered program with the help page.
click "$main" "$at_help_button"
wait_for 20 "the shell to start the browser" test -s "$work/url.txt"
url=$(cat "$work/url.txt")
[ "$url" = "https://www.velmora-editor.de/redirectService/redirectID=1.php" ] || fail "the shell got \"$url\""
close_wine_program "$main"

echo "PASS: Windows behaviour"
