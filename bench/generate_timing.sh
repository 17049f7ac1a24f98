#!/usr/bin/env bash
# How long the README's example request of `ilp-tutor generate` takes: ten variants of a
# two-variable, three-row exercise for Gomory's first algorithm with 1-3 cuts and denominators up
# to 12. Run with a release build: bench/generate_timing.sh [path/to/ilp-tutor]
set -euo pipefail
program=${1:-build/release/ilp-tutor}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s.%N)
"$program" --lang en generate --vars 2 --cons 3 --method 1 --cuts 1-3 --max-denominator 12 \
    --count 10 --seed 7 --out "$out" >/dev/null 2>&1
end=$(date +%s.%N)
files=$(ls "$out"/variant-*.tsk | wc -l)
echo "variants written: $files; wall time: $(echo "$end - $start" | bc) s"
