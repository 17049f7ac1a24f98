#!/usr/bin/env bash
# Compares `ilp-tutor solve FILE --brief` with GLPK's `glpsol --lp FILE.lp` on the same problems:
# the samples and generated problems of four size classes (2 x 2, 10 x 10, 30 x 30, 100 x 100), and
# a fifth of 100 x 100 problems whose rows are intervals (100x100i), which glpsol solves at once.
# Whole processes, runs interleaved (ours, theirs, ours, ...) so that the machine's noise falls on
# both alike; per size class the median wall time and the median peak memory of each, and their
# ratios ours / glpsol. Usage: bash bench/compare_glpsol.sh [ROUNDS] [CLASSES]   (default 5 rounds,
# every class; CLASSES a comma-separated list such as samples,100x100i). glpsol solves the
# 100 x 100 problems to their integer optimum (seconds each), where a method of ours may stop at its
# pass limit: that class compares start-up and reading more than solving. A problem on which glpsol
# does not finish within 120 s in a first trial run (it can stall in its preprocessing) is left
# out of both columns and named. Peak memory is measured in separate runs under GNU time, whose
# own small size is the floor of both columns (a child forked from this script would carry the
# script's size as its peak).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v glpsol >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends glpk-utils
fi
if [ ! -x /usr/bin/time ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends time
fi
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DILP_BUILD_TESTS=OFF \
  -DILP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target ilp-tutor >/dev/null

python3 - "${1:-5}" "${2:-}" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, "bench")
from bench_problems import generated, interval

rounds = int(sys.argv[1])
wanted = set(sys.argv[2].split(",")) if sys.argv[2] else None
exe = os.path.abspath("build/release/ilp-tutor")
work = tempfile.mkdtemp(prefix="compare_glpsol.")

problems = []  # (class, tsk path)
for name in sorted(os.listdir("tests")):
    if name.endswith(".tsk"):
        problems.append(("samples", os.path.abspath(os.path.join("tests", name))))
for n in (2, 10, 30, 100):
    for k in range(3):
        path = os.path.join(work, "g%d_%d.tsk" % (n, k))
        with open(path, "w", newline="") as f:
            f.write(generated(n, 1000 * n + k))
        problems.append(("%dx%d" % (n, n), path))
for k in range(3):
    path = os.path.join(work, "i100_%d.tsk" % k)
    with open(path, "w", newline="") as f:
        f.write(interval(100, 9500 + k))
    problems.append(("100x100i", path))

runs = []
for cls, tsk in problems:
    if wanted is not None and cls not in wanted:
        continue
    lp = tsk[:-4] + ".lp" if tsk.startswith(work) else os.path.join(work, os.path.basename(tsk)[:-4] + ".lp")
    if subprocess.run([exe, "convert", tsk, lp], capture_output=True).returncode != 0:
        continue  # a problem the formats cannot state (e.g. a method code it does not know)
    try:
        subprocess.run(["glpsol", "--lp", lp], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120)
    except subprocess.TimeoutExpired:
        print("left out: glpsol does not finish %s within 120 s" % os.path.basename(lp))
        continue
    runs.append((cls, [exe, "solve", tsk, "--brief"], ["glpsol", "--lp", lp]))

def measure(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    peak = os.path.join(work, "peak")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak] + cmd, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    with open(peak) as f:
        return elapsed, int(f.read().split()[-1])

times = {}
for _ in range(rounds):
    for cls, ours, theirs in runs:
        for who, cmd in (("ours", ours), ("glpsol", theirs)):
            t, m = measure(cmd)
            times.setdefault((cls, who), []).append((t, m))

print("%-9s %12s %12s %7s %12s %12s %7s" % ("class", "ours ms", "glpsol ms", "ratio", "ours KB", "glpsol KB", "ratio"))
for cls in ["samples", "2x2", "10x10", "30x30", "100x100", "100x100i"]:
    if (cls, "ours") not in times:
        continue
    ot = statistics.median(t for t, _ in times[(cls, "ours")]) * 1000
    gt = statistics.median(t for t, _ in times[(cls, "glpsol")]) * 1000
    om = statistics.median(m for _, m in times[(cls, "ours")])
    gm = statistics.median(m for _, m in times[(cls, "glpsol")])
    print("%-9s %12.2f %12.2f %7.2f %12d %12d %7.2f" % (cls, ot, gt, ot / gt, om, gm, om / gm))
PY
