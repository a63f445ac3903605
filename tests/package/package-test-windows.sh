#!/usr/bin/env bash
# The Windows zip as a user gets it, in the Wine session of
# tests/windows/test-under-wine.sh (WINEPREFIX, DISPLAY): unpacked into a
# folder whose name holds a blank and an umlaut, its files checked, velmora.exe
# started there from another folder, the settings stored through the settings
# window into the unpacked ns folder (25 lines, CR LF after each); then
# folders with a drive letter, "\" and a Windows-1252 umlaut put into the
# file come back unchanged through a second start and store.
#
#   package-test-windows.sh ZIP SOURCE_DIR
set -euo pipefail

zip_file=$1
source=$2

# shellcheck source=../windows/wine-test.sh
. "$(dirname "$0")/../windows/wine-test.sh"
trap session_cleanup EXIT

name=$(basename "$zip_file" .zip)
unpacked="$work/Busprogramme für Ziele"
mkdir "$unpacked"
unzip -q "$zip_file" -d "$unpacked"
[ "$(ls -A "$unpacked")" = "$name" ] || fail "the zip's top level is not the one folder $name: $(ls -A "$unpacked")"
prog="$unpacked/$name"

# Exactly these entries, ns among them and empty; nothing else, no DLL.
expected_entries=$(printf '%s\n' LICENSE README.md ns velmora-check.exe velmora-import.exe velmora.exe)
entries=$(cd "$prog" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
[ "$entries" = "$expected_entries" ] ||
  fail "the folder holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected_entries"
[ -d "$prog/ns" ] || fail "ns is not a folder"
cmp "$source/README.md" "$prog/README.md" || fail "README.md differs from the project's"
cmp "$source/LICENSE" "$prog/LICENSE" || fail "LICENSE differs from the project's"

# store_settings: starts the program from $work (which has an ns of its own),
# stores the settings through the settings window and closes the program.
store_settings() {
  (cd "$work" && exec "$wine" "$prog/velmora.exe") >"$work/app.log" 2>&1 &
  app_pid=$!
  local main settings
  main=$(wait_for_main_window)
  focus "$main"
  click "$main" "$at_settings_button"
  wait_for 10 "the settings window" window_of_size "$size_settings"
  settings=$(window_of_size "$size_settings")
  click "$settings" "$at_settings_store" # "Einstellungen abspeichern"
  # The window closes once the file is written; a failed write leaves it open.
  wait_for 10 "the settings window to close after saving" no_window_of_size "$size_settings"
  close_wine_program "$main"
}

mkdir "$work/ns"
store_settings
[ -z "$(ls -A "$work/ns")" ] || fail "the program wrote into the current folder's ns"
[ "$(ls -A "$prog/ns")" = settings.cfg ] || fail "ns holds $(ls -A "$prog/ns") instead of settings.cfg"

# The 25 lines, CR LF after each, with empty open and save folders.
settings_file '' '' >"$work/expected.cfg"
if ! cmp "$work/expected.cfg" "$prog/ns/settings.cfg"; then
  od -c "$prog/ns/settings.cfg" | head -n 20 >&2
  fail "ns\\settings.cfg differs from the 25 expected lines"
fi

# Folders as a Windows user has them: drive letters, "\", a blank, and "ü"
# as its one Windows-1252 byte. The program reads them at start and writes
# them back unchanged.
settings_file $'D:\\Spiele\\OMSI 2\\Vehicles\\K318\\Linienf\xfchrung' 'C:\Users\Fahrer\Documents\' >"$work/expected.cfg"
cp "$work/expected.cfg" "$prog/ns/settings.cfg"
store_settings
if ! cmp "$work/expected.cfg" "$prog/ns/settings.cfg"; then
  od -c "$prog/ns/settings.cfg" | head -n 20 >&2
  fail "the folders did not come back unchanged from ns\\settings.cfg"
fi

echo "PASS: Windows package $name"
