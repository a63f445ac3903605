#!/usr/bin/env bash
# velmora-import as a script meets it: the small map beside this script
# imported into a new file (the template's bytes, neu.hof), compared byte for
# byte with the expected file; its lines and exit statuses; a second import
# that adds nothing; a map read whole; a file or folder that cannot be read,
# with nothing written; a wrong call; the German help.
#
#   command-test.sh VELMORA_IMPORT [RUNNER]
#
# With a RUNNER (wine), velmora-import.exe runs under it: its lines then end
# in CR LF, as a Windows console program's do.
set -euo pipefail

# shellcheck source=../support/command.sh
. "$(dirname "$0")/../support/command.sh" "$1" "${2:-}"
here=$(cd "$(dirname "$0")" && pwd)

cd "$work"
cp -r "$here/Karte" Karte
cp "$here/neu.hof" neu.hof

# --- The map into a new file: the stop ID 999 of 1_hin.ttp is unknown, so the
# status is 1 and the file is written all the same.
run Karte neu.hof -o ergebnis.hof
[ "$status" = 1 ] || fail "an unknown stop ID: exit status $status instead of 1 ($(cat err))"
cmp -s ergebnis.hof "$here/neu-karte-expected.hof" ||
  fail "ergebnis.hof differs from neu-karte-expected.hof:"$'\n'"$(diff <(tr -d '\r' <ergebnis.hof) <(tr -d '\r' <"$here/neu-karte-expected.hof"))"
cmp -s neu.hof "$here/neu.hof" || fail "the file read was changed"
expected='Ziel „Bärenplatz“ mit dem Code 1
Ziel „Hauptbahnhof“ mit dem Code 2
Haltestelle „Hauptbahnhof“
Haltestelle „Grüner Weg“
Haltestelle „Bärenplatz“
Haltestelle „Große Straße“
Fahrt 101 „Hauptbahnhof  >>  Bärenplatz“ aus 1_hin.ttp mit 3 Haltestellen
Fahrt 102 „Bärenplatz  >>  Hauptbahnhof“ aus 1_zurueck.ttp mit 3 Haltestellen
2 Ziele, 4 Haltestellen und 2 Fahrten hinzugefügt. 1 Stelle des Fahrplans war nicht lesbar.'
[ "$(cat out)" = "$expected" ] || fail "the lines:"$'\n'"$(cat out)"$'\n'"instead of"$'\n'"$expected"
grep -q '^velmora-import: Karte[/\\]TTData[/\\]1_hin.ttp:[0-9]*: .*999' err ||
  fail "the unknown stop ID is not on standard error by file and line: $(cat err)"

# --- Again with its own result: nothing more, the same bytes.
run Karte/TTData ergebnis.hof -o zweimal.hof
[ "$status" = 1 ] || fail "the second import: exit status $status instead of 1"
[ "$(cat out)" = 'Nichts hinzugefügt: die Datei hat schon alle Ziele, Haltestellen und Fahrten der Karte. 1 Stelle des Fahrplans war nicht lesbar.' ] ||
  fail "the second import: $(cat out)"
cmp -s zweimal.hof ergebnis.hof || fail "the second import changed the file"

# --- A map read whole: status 0, nothing on standard error.
rm Karte/TTData/1_hin.ttp
run Karte neu.hof -o ganz.hof
[ "$status" = 0 ] || fail "a map read whole: exit status $status instead of 0 ($(cat err))"
[ ! -s err ] || fail "a map read whole: standard error not empty: $(cat err)"
grep -q '^1 Ziel, 3 Haltestellen und 1 Fahrt hinzugefügt\.$' out || fail "a map read whole: $(cat out)"

# --- What cannot be read: status 2, nothing written.
run Karte fehlt.hof -o nichts.hof
[ "$status" = 2 ] || fail "a missing file: exit status $status instead of 2"
grep -q 'fehlt.hof' err || fail "a missing file: the reason does not name it: $(cat err)"
run Karte/fehlt neu.hof -o nichts.hof
[ "$status" = 2 ] || fail "a missing folder: exit status $status instead of 2"
grep -q 'fehlt' err || fail "a missing folder: the reason does not name it: $(cat err)"
[ ! -e nichts.hof ] || fail "a file was written although nothing could be read"
[ ! -s out ] || fail "a failed import printed additions: $(cat out)"

# --- A wrong call, and the help.
for call in "Karte neu.hof" "Karte -o x.hof" "--json Karte neu.hof -o x.hof" "Karte neu.hof -o"; do
  # shellcheck disable=SC2086
  run $call
  [ "$status" = 2 ] || fail "velmora-import $call: exit status $status instead of 2"
  grep -q '^Aufruf: velmora-import' err || fail "velmora-import $call: no usage line: $(cat err)"
done
[ ! -e x.hof ] || fail "a wrong call wrote a file"
run --help
[ "$status" = 0 ] || fail "--help: exit status $status"
grep -q '^Aufruf: velmora-import KARTENORDNER DATEI.hof -o NEU.hof$' out || fail "--help: $(cat out)"
grep -q 'Rückgabewert:' out || fail "--help without the exit statuses"

echo "velmora-import: all checks passed"
