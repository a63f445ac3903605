#!/bin/sh
# Builds the libFuzzer target of the destination-file model with clang++ and
# runs it for a bounded time on the seed corpus.
#
#   fuzz/run-fuzz.sh BUILD_DIR [SECONDS]     (SECONDS defaults to 60)
#
# New inputs are kept in BUILD_DIR/fuzz-corpus, a failing input lands in
# BUILD_DIR/fuzz-artifacts. The exit status is non-zero on a finding.
# With VELMORA_WERROR=ON in the environment, warnings stop the build.
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS]" >&2
    exit 2
fi
build=$1
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_FUZZ=ON -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
    -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}"
ninja -C "$build" -j2 velmora_hof_fuzz

mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts"
# Scratch files of the disk route go to the build folder, not elsewhere.
mkdir -p "$build/fuzz-scratch"
TMPDIR=$(cd "$build/fuzz-scratch" && pwd)
export TMPDIR

status=0
"$build/fuzz/velmora_hof_fuzz" \
    -max_total_time="$seconds" -max_len=4096 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/" \
    "$build/fuzz-corpus" "$source_dir/fuzz/corpus" || status=$?

if [ "$status" -ne 0 ]; then
    echo "fuzzing found a failure (exit status $status); inputs in $build/fuzz-artifacts" >&2
    exit "$status"
fi
echo "fuzzing ran $seconds s without a finding"
