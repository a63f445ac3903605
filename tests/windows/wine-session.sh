# shellcheck shell=bash
# A Wine prefix of its own for the Windows tests, in the scratch folder of
# tests/support/xsession.sh (source that first): Wine's fonts and Liberation
# Sans standing in for Arial, Arial Black and Tahoma, and the wineserver
# started before the first program and ended with `wineserver -k` after the
# last, so that no Windows process is left behind.
#
#   start_wine [DPI]   DPI 96 (default) or 144 for a display at 150 %
#   run_wine PROGRAM ARGS...   ("$wine" PROGRAM & in the background)
#   stop_wine
#
# Wine passes no QT_* variable on: a Qt variable goes in as WINEQT_*.

# Debian installs the 64-bit loader outside PATH when wine32 is missing.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine_started=""

start_wine() {
  local dpi=${1:-96}
  export WINEDEBUG=-all
  export WINEPREFIX="$work/wineprefix"
  # No Mono or Gecko install dialogs; the web links go to a recorder instead.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wine_started=1
  "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$work/wineboot.log")"

  # Debian's Wine does not find the fonts of fonts-wine by itself, and Qt
  # would fall back to a serif without them (capital umlauts lose their dots,
  # typed text stays invisible).
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/* "$fonts/"
  cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$fonts/"
  local dpi_hex
  dpi_hex=$(printf '%08x' "$dpi")
  cat >"$work/wine-settings.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"
"Arial Black"="Liberation Sans"
"Tahoma"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"
"MS Shell Dlg 2"="Liberation Sans"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$dpi_hex

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$dpi_hex
REG
  "$wine" regedit /S "$work/wine-settings.reg" >/dev/null 2>&1 || fail "regedit failed"
}

# A program started in the background is started as "$wine" PROGRAM &, not
# through this function: its process id is then Wine's own, which the tests
# wait for and end.
run_wine() { "$wine" "$@"; }

# wine_frames_by_wine on|off: with "on", Wine draws the windows' frames
# itself, as Windows does, instead of leaving them to a window manager.
# Xvfb has none, and a window that Wine leaves to it is only hidden after
# a second's wait for the manager that never answers. The end-to-end tests
# keep "off": their clicks and pictures are of the bare client area.
wine_frames_by_wine() {
  local managed=Y
  [ "$1" = on ] && managed=N
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="%s"\n' "$managed" \
    >"$work/frames.reg"
  "$wine" regedit /S "$work/frames.reg" >/dev/null 2>&1 || fail "regedit failed"
}

# wine_processes_in PREFIX: Wine's processes (the loader and the server)
# still running in that prefix, as "PID PROGRAM" pairs.
wine_processes_in() {
  local proc program
  for proc in /proc/[0-9]*; do
    program=$(readlink "$proc/exe" 2>/dev/null) || continue
    [[ $program == */wine* ]] || continue
    if tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$1"; then
      printf '%s %s; ' "${proc#/proc/}" "$(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null)"
    fi
  done
}

stop_wine() {
  [ -n "$wine_started" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wine_started=""
}

# close_wine_program MAIN_WINDOW: closes the program of app_pid as a user
# does (Alt+F4 on its main window), which must end it with exit code 0, and
# waits until its window has gone, so that the next test in the same display
# does not find it. Needs tests/support/xsession.sh.
close_wine_program() {
  local main=$1 attempt
  # Wine without a window manager now and then takes the keys for another
  # window than the one X gives them to, and the Alt+F4 is lost. A click on
  # the heading makes the main window Wine's active one; where the program
  # is still there after a while, the user presses the keys once more.
  for attempt in 1 2 3; do
    focus "$main"
    click "$main" "$at_heading"
    xdotool key --clearmodifiers alt+F4
    poll_for 10 process_ended "$app_pid" && break
    echo "Alt+F4 did not end the program (attempt $attempt)" >&2
  done
  ended_with_zero "$main"
}

# The Windows path of a Unix path (Wine maps / to Z:).
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
