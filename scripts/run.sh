#!/usr/bin/env bash
# Installs what is missing, builds and starts ilp-tutor; arguments are passed on to it.
# Without a display it says so and prints the command-line solve of a sample problem instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DILP_BUILD_TESTS=OFF -DILP_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"

exe="$PWD/$build/ilp-tutor"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${1:-}" != "solve" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are not set): the window cannot open here."
  sample=tests/gomory1_small.tsk
  if [ -f "$sample" ]; then
    echo "Solving the sample problem $sample on the command line instead:"
    echo
    exec "$exe" solve "$sample"
  fi
  echo "Run with a display, or use: $exe solve FILE.tsk"
  exit 1
fi
exec "$exe" "$@"
