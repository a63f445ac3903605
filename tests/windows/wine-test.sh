# shellcheck shell=bash
# The start of every Windows test script that runs inside the Xvfb display
# and Wine prefix of tests/windows/test-under-wine.sh: the failure report,
# the X session helpers and the Wine session helpers.

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/app.log" ] && cat "$work/app.log" >&2
  save_failure_screen wine
  exit 1
}
# shellcheck source=../support/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
# shellcheck source=wine-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || fail "run from tests/windows/test-under-wine.sh"
