# What the tests of a console program share: a work folder removed at the
# end, fail, and run, which calls the program (under a runner, wine, if one
# is given) and keeps what it said without Windows' CR and Wine's notes.
#
#   . command.sh PROGRAM [RUNNER]   sets program, runner and work
program=$(realpath "$1")
runner=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run ARG...: the output in $work/out and $work/err, the exit status in $status.
run() {
  status=0
  $runner "$program" "$@" >"$work/raw-out" 2>"$work/raw-err" || status=$?
  tr -d '\r' <"$work/raw-out" >"$work/out"
  # Wine's own notes on standard error are not the program's.
  grep -v -e '^wine: ' -e ':fixme:' -e ':err:' "$work/raw-err" | tr -d '\r' >"$work/err" || true
}
