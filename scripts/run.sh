#!/usr/bin/env bash
# Sets up, builds and starts the program on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build/run -j "$(nproc)" --target velmora
# The program keeps its settings in ns/ beside it and never creates that folder.
mkdir -p build/run/app/ns
exec build/run/app/velmora
