#!/usr/bin/env bash
# The portable archive as a user gets it: packs it with CPack, unpacks it into
# a fresh folder whose path holds a blank, checks the folder's files, links it
# into a scratch menu and out again, starts the program from there under an
# Xvfb of its own, stores the settings through the settings window and checks
# the settings file the program wrote into the unpacked ns folder.
#
#   package-test.sh CPACK BUILD_DIR PACKAGE_NAME SOURCE_DIR
#
# Every wait polls for the condition it needs, with a deadline.
set -euo pipefail

cpack=$1
build=$2
name=$3
source=$4

# shellcheck source=../support/xsession.sh
. "$(dirname "$0")/../support/xsession.sh"
trap session_cleanup EXIT

# --- Pack and unpack. The archive goes to a scratch folder, so a package the
# user made in the build folder stays as it is.
(cd "$build" && "$cpack" -G TGZ -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
archive="$work/out/$name.tar.gz"
[ -f "$archive" ] || { cat "$work/cpack.log" >&2; fail "no archive $name.tar.gz"; }

unpacked="$work/unpacked here"
mkdir "$unpacked"
tar -xzf "$archive" -C "$unpacked"
[ "$(ls -A "$unpacked")" = "$name" ] || fail "the archive's top level is not the one folder $name: $(ls -A "$unpacked")"
prog="$unpacked/$name"

# --- The folder: exactly these entries, ns among them and empty.
expected_entries=$(printf '%s\n' LICENSE README.md install-menu.sh ns velmora velmora-48.png velmora-check velmora-hof.xml velmora-import velmora.desktop velmora.png)
entries=$(cd "$prog" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
[ "$entries" = "$expected_entries" ] ||
  fail "the folder holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected_entries"
[ -d "$prog/ns" ] || fail "ns is not a folder"
[ -x "$prog/velmora" ] || fail "velmora is not executable"
[ -x "$prog/install-menu.sh" ] || fail "install-menu.sh is not executable"
[ -x "$prog/velmora-check" ] || fail "velmora-check is not executable"
[ -x "$prog/velmora-import" ] || fail "velmora-import is not executable"
# The check runs from the unpacked folder and finds the sample file clean.
"$prog/velmora-check" "$source/examples/beispiel.hof" >"$work/check.log" 2>&1 ||
  { cat "$work/check.log" >&2; fail "velmora-check failed on examples/beispiel.hof"; }
# The import runs from the unpacked folder as well.
"$prog/velmora-import" --help >"$work/import.log" 2>&1 ||
  { cat "$work/import.log" >&2; fail "velmora-import --help failed"; }
cmp "$source/README.md" "$prog/README.md" || fail "README.md differs from the project's"
cmp "$source/LICENSE" "$prog/LICENSE" || fail "LICENSE differs from the project's"
cmp "$source/assets/app_icon_256.png" "$prog/velmora.png" || fail "velmora.png is not the 256-pixel icon"
cmp "$source/assets/app_icon_48.png" "$prog/velmora-48.png" || fail "velmora-48.png is not the 48-pixel icon"

# The program finds its libraries without the build folder: system Qt only.
search_path=$(readelf -d "$prog/velmora" | grep -E 'RPATH|RUNPATH' || true)
case "$search_path" in
  *"$build"*) fail "the packed program still looks for libraries in the build folder: $search_path" ;;
esac
missing=$(ldd "$prog/velmora" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing (Debian 12 needs libqt6widgets6):"$'\n'"$missing"

for line in 'Type=Application' 'Name=Velmora'; do
  grep -qxF "$line" "$prog/velmora.desktop" || fail "velmora.desktop lacks \"$line\""
done
grep -q '^Comment=.' "$prog/velmora.desktop" || fail "velmora.desktop lacks an English comment"
grep -q '^Comment\[de\]=.' "$prog/velmora.desktop" || fail "velmora.desktop lacks a German comment"

# --- The menu link, into a scratch data folder: absolute paths of the
# unpacked folder (its blank quoted in Exec), and gone again on --uninstall.
export HOME="$work/home" XDG_DATA_HOME="$work/data"
menu_entry="$XDG_DATA_HOME/applications/velmora.desktop"
sh "$prog/install-menu.sh" >/dev/null || fail "install-menu.sh failed"
[ -f "$menu_entry" ] || fail "install-menu.sh wrote no menu entry"
grep -qxF "Exec=\"$prog/velmora\" %f" "$menu_entry" || fail "menu entry: wrong Exec: $(grep '^Exec=' "$menu_entry")"
grep -qxF 'MimeType=application/x-omsi-hof;' "$menu_entry" || fail "menu entry: no .hof type"
[ -f "$XDG_DATA_HOME/mime/packages/velmora-hof.xml" ] || fail "install-menu.sh did not declare the .hof type"
grep -qxF "Icon=$prog/velmora.png" "$menu_entry" || fail "menu entry: wrong Icon: $(grep '^Icon=' "$menu_entry")"
grep -qxF 'Name=Velmora' "$menu_entry" || fail "menu entry: no Name"
sh "$prog/install-menu.sh" --uninstall >/dev/null || fail "install-menu.sh --uninstall failed"
[ ! -e "$menu_entry" ] || fail "install-menu.sh --uninstall left the menu entry"
[ ! -e "$XDG_DATA_HOME/mime/packages/velmora-hof.xml" ] || fail "install-menu.sh --uninstall left the .hof type"

# --- The program from the unpacked folder, started from a folder with an ns
# of its own: it must write beside itself, not into the current folder.
mkdir "$work/ns"
start_xvfb

(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$prog/velmora") >"$work/app.log" 2>&1 &
app_pid=$!

main=$(wait_for_main_window)
focus "$main"

click "$main" "$at_settings_button"
wait_for 10 "the settings window" window_of_size "$size_settings"
settings=$(window_of_size "$size_settings")
click "$settings" "$at_settings_store" # "Einstellungen abspeichern"
# The window closes once the file is written; a failed write leaves it open.
wait_for 10 "the settings window to close after saving" no_window_of_size "$size_settings"
[ -z "$(ls -A "$work/ns")" ] || fail "the program wrote into the current folder's ns"
wait_for 5 "ns/settings.cfg" test -f "$prog/ns/settings.cfg"

# The 25 lines, CR LF after each, with empty open and save folders.
settings_file '' '' >"$work/expected.cfg"
if ! cmp "$work/expected.cfg" "$prog/ns/settings.cfg"; then
  od -c "$prog/ns/settings.cfg" | head -n 20 >&2
  fail "ns/settings.cfg differs from the 25 expected lines"
fi
[ "$(ls -A "$prog/ns")" = settings.cfg ] || fail "ns holds more than settings.cfg: $(ls -A "$prog/ns")"

echo "PASS: package $name"
