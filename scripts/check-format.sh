#!/usr/bin/env bash
# Checks that every tracked C++ source follows .clang-format. Prints the
# files that do not and exits non-zero; changes nothing.
# To fix them: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

# The layout is that of clang-format 14; other versions may differ slightly.
format=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "clang-format is missing; scripts/setup.sh installs it" >&2; exit 1; }

mapfile -t files < <(git ls-files '*.h' '*.cpp')
status=0
report=$("$format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?

if [ "$status" -ne 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i fixes them):" >&2
  # Each finding starts with "file:line:col: error:"; one line per file.
  grep -o '^[^: ]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2 || echo "$report" >&2
  exit 1
fi
echo "Format: ${#files[@]} files follow .clang-format"
