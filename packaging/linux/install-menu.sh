#!/bin/sh
# Links this Velmora folder into the user's application menu: writes
# velmora.desktop into ~/.local/share/applications (or $XDG_DATA_HOME) with
# the absolute paths of the program and the icon in this folder, and declares
# the .hof type (velmora-hof.xml into mime/packages), so that file managers
# open .hof files with Velmora. Run it again after moving the folder.
#
#   sh install-menu.sh              add Velmora to the menu
#   sh install-menu.sh --uninstall  remove it again
set -eu

here=$(cd "$(dirname "$0")" && pwd -P)
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$apps/velmora.desktop"
mime="${XDG_DATA_HOME:-$HOME/.local/share}/mime"

usage() { echo "usage: sh install-menu.sh [--uninstall]"; }

# Menus read the applications folder again sooner when its cache is renewed;
# without the tool they notice the change on their own.
refresh_menu() {
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$apps" >/dev/null 2>&1 || true
  fi
  if command -v update-mime-database >/dev/null 2>&1 && [ -d "$mime" ]; then
    update-mime-database "$mime" >/dev/null 2>&1 || true
  fi
}

case "${1:-}" in
  "") ;;
  --uninstall | uninstall)
    rm -f "$entry" "$mime/packages/velmora-hof.xml"
    refresh_menu
    echo "Velmora removed from the menu ($entry)."
    exit 0
    ;;
  -h | --help)
    usage
    exit 0
    ;;
  *)
    usage >&2
    exit 2
    ;;
esac

[ -x "$here/velmora" ] || { echo "install-menu.sh: no program velmora in $here" >&2; exit 1; }
case "$here" in
  *'
'*) echo "install-menu.sh: the folder's path holds a line break; a desktop entry cannot name it" >&2; exit 1 ;;
esac

# A desktop entry's string values escape a backslash as \\. Exec quotes the
# program's path, in which \ " ` $ take a backslash first, and % is doubled.
string_value() { printf '%s' "$1" | sed -e 's/\\/\\\\/g'; }
exec_value() {
  printf '"%s"' "$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')"
}

mkdir -p "$apps"
tmp="$entry.tmp.$$"
VELMORA_EXEC=$(exec_value "$here/velmora") \
VELMORA_ICON=$(string_value "$here/velmora.png") \
  awk '
    /^#/ { next }
    /^Exec=/ { print "Exec=" ENVIRON["VELMORA_EXEC"] " %f"; next }
    /^Icon=/ { print "Icon=" ENVIRON["VELMORA_ICON"]; next }
    { print }
  ' "$here/velmora.desktop" >"$tmp"
mv -f "$tmp" "$entry"
mkdir -p "$mime/packages"
cp "$here/velmora-hof.xml" "$mime/packages/velmora-hof.xml"
refresh_menu
echo "Velmora added to the menu ($entry)."
