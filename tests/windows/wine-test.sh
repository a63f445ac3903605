# shellcheck shell=bash
# The start of every Windows test script that runs inside the Xvfb display
# and Wine prefix of tests/windows/test-under-wine.sh: the X session helpers
# (with the failure report and the map of the windows) and the Wine session
# helpers. The script puts session_cleanup into its EXIT trap.
# shellcheck source=../support/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
# shellcheck source=wine-session.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || fail "run from tests/windows/test-under-wine.sh"
