#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every tracked .cpp
# file and fails on any finding. The compile commands come from builds that
# are already configured and built (Qt's generated files must exist).
#
# Usage: scripts/check-tidy.sh BUILD_DIR [MORE_BUILD_DIRS...]
# A file is checked with the first build that compiles it; files that no
# given build compiles (the fuzz target without a fuzz build) are listed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [MORE_BUILD_DIRS...]" >&2
  exit 2
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) ||
  { echo "clang-tidy is missing; scripts/setup.sh installs it" >&2; exit 1; }

builds=()
for build in "$@"; do
  [ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
  builds+=("$(cd "$build" && pwd)")
done

# Pairs of build folder and file, one pair a line.
jobs_file=$(mktemp)
trap 'rm -f "$jobs_file"' EXIT
unchecked=()
while read -r file; do
  found=""
  for build in "${builds[@]}"; do
    if grep -qF "\"file\": \"$root/$file\"" "$build/compile_commands.json"; then
      found=$build
      break
    fi
  done
  if [ -n "$found" ]; then
    printf '%s\n%s\n' "$found" "$root/$file" >>"$jobs_file"
  else
    unchecked+=("$file")
  fi
done < <(git ls-files '*.cpp')

# One clang-tidy a core; each prints its findings in one piece.
run_one() {
  local output status=0
  output=$("$TIDY" -p "$1" --quiet --warnings-as-errors='*' "$2" 2>&1) || status=$?
  output=$(grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' <<<"$output" || true)
  [ -z "$output" ] || printf '%s\n' "$output"
  return "$status"
}
export -f run_one
export TIDY=$tidy

start=$SECONDS
status=0
xargs -d '\n' -n 2 -P "$(nproc)" bash -c 'run_one "$0" "$1"' <"$jobs_file" || status=$?
checked=$(($(wc -l <"$jobs_file") / 2))

if [ ${#unchecked[@]} -gt 0 ]; then
  echo "Not compiled by the given builds, so not checked: ${unchecked[*]}"
fi
if [ "$status" -ne 0 ]; then
  echo "clang-tidy found problems (see above)" >&2
  exit 1
fi
echo "Tidy: $checked files clean in $((SECONDS - start)) s"
