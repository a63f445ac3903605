#!/usr/bin/env bash
# velmora-check as a script meets it: the line form and closing line, the
# exit statuses, the JSON form (parsed, escaping included), a file that
# cannot be read among others, the check against a map's timetable, and the
# German help.
#
#   command-test.sh VELMORA_CHECK [RUNNER]
#
# With a RUNNER (wine), velmora-check.exe runs under it: its lines then end in
# CR LF, as a Windows console program's do, and a file name with '"' or '\'
# cannot exist there.
set -euo pipefail

# shellcheck source=../support/command.sh
. "$(dirname "$0")/../support/command.sh" "$1" "${2:-}"

crlf() { printf '%s\r\n' "$@"; }

cd "$work"
# A destination 7, a bus stop "Zoo", one trip to a destination 8 that does
# not exist over a stop "Markt" that does not exist; and a code given twice.
crlf '[addterminus]' 7 Zoo ZOO ZOO '' '' '' Zoo '' \
  '[addterminus]' 07 Markt MARKT MARKT '' '' '' Markt '' \
  '[addbusstop]' Zoo ZOO Zoo Zoo Zoo '' \
  '[infosystem_trip]' 1 Hin 8 L '' '[infosystem_busstop_list]' 2 Zoo Markt >faulty.hof
# Only a note: the code given twice.
crlf '[addterminus]' 7 Zoo ZOO ZOO '' '' '' Zoo '' \
  '[addterminus]' 07 Markt MARKT MARKT '' '' '' Markt >notes.hof
crlf '[addterminus]' 7 Zoo ZOO ZOO '' '' '' Zoo >clean.hof
# A name a JSON text must escape (Windows has none with '"' or '\').
escaped='a"b\c.hof'
[ -n "$runner" ] && escaped="a'b.hof"
cp faulty.hof "$escaped"

# --- Lines in the compilers' form, in file order, and the closing line.
run faulty.hof
[ "$status" = 1 ] || fail "a file with errors: exit status $status instead of 1"
expected='faulty.hof:12: Hinweis: Den Zielcode „07“ hat schon das Ziel in Zeile 2: über diesen Code ist nur eines der beiden zu erreichen. [duplicate-code]
faulty.hof:31: Fehler: Die Fahrt „1“ nennt den Zielcode „8“, den kein Ziel hat: die Zielanzeige bleibt auf dieser Fahrt leer. [trip-destination-missing]
faulty.hof:37: Fehler: Die Haltestelle „Markt“ der Fahrt „1“ gibt es nicht: der Simulator lässt sie in den Ansagen und im IBIS aus. [trip-stop-missing]
1 Datei geprüft: 2 Fehler, 1 Hinweis.'
[ "$(cat out)" = "$expected" ] || fail "the lines of faulty.hof:"$'\n'"$(cat out)"$'\n'"instead of"$'\n'"$expected"
[ ! -s err ] || fail "standard error not empty: $(cat err)"

run notes.hof clean.hof
[ "$status" = 0 ] || fail "notes only: exit status $status instead of 0"
[ "$(tail -n 1 out)" = "2 Dateien geprüft: 0 Fehler, 1 Hinweis." ] || fail "closing line: $(tail -n 1 out)"

run clean.hof
[ "$status" = 0 ] || fail "a clean file: exit status $status"
[ "$(cat out)" = "1 Datei geprüft: keine Fehler und keine Hinweise." ] || fail "a clean file: $(cat out)"

# --- A file that cannot be read: its reason on standard error, the others
# still checked, exit status 2 even beside errors.
run missing.hof faulty.hof
[ "$status" = 2 ] || fail "an unreadable file: exit status $status instead of 2"
grep -q 'missing.hof' err || fail "standard error does not name the unreadable file: $(cat err)"
grep -q 'kann nicht gelesen werden. Es gibt sie nicht.' err || fail "the failure is not said in German: $(cat err)"
[ "$(grep -c '^faulty.hof:' out)" = 3 ] || fail "the readable file was not checked: $(cat out)"
[ "$(tail -n 1 out)" = "1 Datei geprüft, 1 nicht lesbar: 2 Fehler, 1 Hinweis." ] || fail "closing line: $(tail -n 1 out)"
mkdir folder.hof
run folder.hof
[ "$status" = 2 ] || fail "a folder: exit status $status instead of 2"
[ -s err ] || fail "a folder: no reason on standard error"

# --- JSON: one array, valid, UTF-8, names escaped, lines from 1.
run --json faulty.hof "$escaped" clean.hof
[ "$status" = 1 ] || fail "--json: exit status $status instead of 1"
python3 - "$work/out" "$escaped" <<'EOF' || fail "--json output:"$'\n'"$(cat "$work/out")"
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    findings = json.load(f)
assert isinstance(findings, list) and len(findings) == 6, findings
first = findings[0]
assert set(first) == {"file", "line", "severity", "key", "message"}, first
assert first == {"file": "faulty.hof", "line": 12, "severity": "note", "key": "duplicate-code",
                 "message": "Den Zielcode „07“ hat schon das Ziel in Zeile 2: über diesen Code ist nur eines "
                            "der beiden zu erreichen."}, first
assert [f["severity"] for f in findings[:3]] == ["note", "error", "error"], findings
assert findings[3]["file"] == sys.argv[2], findings[3]
EOF
# A suggestion where one is clear, and none where none is (Windows-1252 file).
crlf '[addterminus]' 7 Zoo ZOO ZOO '' '' '' Zoo '' \
  '[addbusstop]' $'Ficht\xe9nb\xfchl' A A A A '' \
  '[infosystem_trip]' 1 Hin 7 L '' '[infosystem_busstop_list]' 2 $'Fich\xe9nb\xfchl' Markt >suggest.hof
run --json suggest.hof
python3 - "$work/out" <<'EOF' || fail "--json suggestion:"$'\n'"$(cat "$work/out")"
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    findings = json.load(f)
assert [f["key"] for f in findings] == ["trip-stop-missing", "trip-stop-missing"], findings
assert findings[0]["suggestion"] == "Fichténbühl", findings[0]
assert findings[0]["message"].endswith("; gemeint ist wohl „Fichténbühl“."), findings[0]
assert "suggestion" not in findings[1], findings[1]
EOF

run --json clean.hof
[ "$(tr -d ' \n' <out)" = "[]" ] || fail "--json without findings: $(cat out)"

# --- Against a map: a terminus no destination has (Fehler), a stop no bus
# stop has (Hinweis), both on no line and before the file's own findings;
# what the timetable could not name goes to standard error with its line.
mkdir -p karte/TTData
crlf '[busstop]' Zoo 0 1 0 '' '[busstop]' Markt 0 2 0 >karte/TTData/Busstops.cfg
crlf '[trip]' '' Zoo 7 '[station_typ2]' 1 '[station_typ2]' 2 '[station_typ2]' 9 >karte/TTData/a_zoo.ttp
printf '%s\n' '[trip]' '' Hafen 8 '[station_typ2]' 1 >karte/TTData/b_hafen.ttp
crlf '[addterminus]' 7 Zoo ZOO ZOO '' '' '' Zoo '' '[addbusstop]' Zoo ZOO Zoo '' Zoo >mapcheck.hof
run --map karte mapcheck.hof
[ "$status" = 1 ] || fail "--map: exit status $status instead of 1"
expected='mapcheck.hof: Fehler: Die Fahrt „b_hafen.ttp“ der Karte fährt nach „Hafen“, aber kein Ziel heißt so: KI-Busse auf dieser Fahrt zeigen eine leere Zielanzeige. [map-terminus-missing]
mapcheck.hof: Hinweis: Die Fahrt „a_zoo.ttp“ der Karte hält an „Markt“, aber keine Haltestelle heißt so: der Simulator lässt sie in den Ansagen und im IBIS aus. [map-stop-missing]
1 Datei geprüft: 1 Fehler, 1 Hinweis.'
[ "$(cat out)" = "$expected" ] || fail "--map:"$'\n'"$(cat out)"$'\n'"instead of"$'\n'"$expected"
grep -q 'a_zoo.ttp:10: Die Haltestelle mit der Kennung „9“ steht nicht in Busstops.cfg' err ||
  fail "--map: the unknown stop ID is not on standard error: $(cat err)"
run --json --map karte/TTData faulty.hof mapcheck.hof
python3 - "$work/out" <<'EOF' || fail "--json --map output:"$'\n'"$(cat "$work/out")"
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    findings = json.load(f)
faulty = [f for f in findings if f["file"] == "faulty.hof"]
# The terminus Hafen and the stop Markt are missing there too; they come first, on line 0.
assert [(f["line"], f["key"]) for f in faulty[:2]] == [(0, "map-terminus-missing"), (0, "map-stop-missing")], faulty
assert [f["key"] for f in findings if f["file"] == "mapcheck.hof"] == ["map-terminus-missing", "map-stop-missing"]
EOF
run --map karte/fehlt clean.hof
[ "$status" = 2 ] || fail "--map with a missing folder: exit status $status instead of 2"
grep -q 'fehlt' err || fail "--map with a missing folder: $(cat err)"
[ ! -s out ] || fail "--map with a missing folder checked files: $(cat out)"
run clean.hof --map
[ "$status" = 2 ] || fail "--map without a folder: exit status $status instead of 2"

# --- Help in German, and a call without files.
run --help
[ "$status" = 0 ] || fail "--help: exit status $status"
grep -q '^Aufruf: velmora-check \[--json\] \[--map ORDNER\] DATEI' out || fail "--help: no German usage line"
grep -q 'Rückgabewert' out || fail "--help says nothing of the exit status"
grep -q -- '--map ORDNER' out || fail "--help says nothing of --map"
grep -q 'map-terminus-missing *Fehler' out || fail "--help does not list map-terminus-missing"
for key in stop-count-short duplicate-stop servicetrip-missing trip-stop-missing; do
  grep -q "^  $key " out || fail "--help does not list the key $key"
done
run
[ "$status" = 2 ] || fail "no file: exit status $status instead of 2"
grep -q 'keine Datei' err || fail "no file: $(cat err)"

echo "PASS: velmora-check"
