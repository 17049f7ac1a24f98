#!/usr/bin/env bash
# Exact mode against doubles, whole processes: `ilp-tutor solve FILE --brief` and the same with
# `--exact`, on the samples and on generated problems of four size classes (2 x 2, 10 x 10,
# 30 x 30, 100 x 100, three each, bench/bench_problems.py). Per problem the
# median wall time of each; per class the median over its problems of exact / double. Given a
# second program (an earlier build), both are run, interleaved round by round (this program,
# the other, both number types each), and the class's median of new exact / earlier exact is
# printed as well, so that before and after come from one run.
# Usage: bash bench/compare_exact.sh [ROUNDS] [PROGRAM] [EARLIER_PROGRAM]
#        (defaults: 5 rounds, build/release/ilp-tutor, no earlier program)
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - "${1:-5}" "${2:-build/release/ilp-tutor}" "${3:-}" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, "bench")
from bench_problems import generated

rounds, new, old = int(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
programs = [("new", new)] + ([("old", os.path.abspath(old))] if old else [])
work = tempfile.mkdtemp(prefix="compare_exact.")

problems = [("samples", os.path.abspath(os.path.join("tests", f)))
            for f in sorted(os.listdir("tests")) if f.endswith(".tsk")]
for n in (2, 10, 30, 100):
    for k in range(3):
        path = os.path.join(work, "g%d_%d.tsk" % (n, k))
        with open(path, "w", newline="") as f:
            f.write(generated(n, 1000 * n + k))
        problems.append(("%dx%d" % (n, n), path))

def seconds(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start

times = {}
for r in range(rounds):
    order = programs if r % 2 == 0 else programs[::-1]
    for cls, tsk in problems:
        for who, exe in order:
            for exact in ((False, True) if r % 2 == 0 else (True, False)):
                cmd = [exe, "solve", tsk, "--brief"] + (["--exact"] if exact else [])
                times.setdefault((who, tsk, exact), []).append(seconds(cmd))

med = {key: statistics.median(v) for key, v in times.items()}
head = "%-9s %11s %11s %9s" % ("class", "double ms", "exact ms", "exact/dbl")
if old:
    head += " %11s %9s %9s" % ("earlier ms", "earlier x", "new/earl.")
print(head)
for cls in ["samples", "2x2", "10x10", "30x30", "100x100"]:
    files = [t for c, t in problems if c == cls]
    d = statistics.median(med[("new", t, False)] for t in files) * 1000
    e = statistics.median(med[("new", t, True)] for t in files) * 1000
    ratio = statistics.median(med[("new", t, True)] / med[("new", t, False)] for t in files)
    line = "%-9s %11.2f %11.2f %9.2f" % (cls, d, e, ratio)
    if old:
        oe = statistics.median(med[("old", t, True)] for t in files) * 1000
        oratio = statistics.median(med[("old", t, True)] / med[("old", t, False)] for t in files)
        speed = statistics.median(med[("new", t, True)] / med[("old", t, True)] for t in files)
        line += " %11.2f %9.2f %9.2f" % (oe, oratio, speed)
    print(line)
PY
