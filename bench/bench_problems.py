"""The problems the comparison scripts time, as .tsk texts (CR LF lines, method code 1).

generated(n, seed): n variables and n packing rows with coefficients 1..9 and a right-hand side
of 6n..14n, the size classes of bench/compare_glpsol.sh and bench/compare_exact.sh.
interval(n, seed): n variables and n rows that are runs of consecutive ones.
"""
import random


def generated(n, seed):
    r = random.Random(seed)
    lines = ["1", str(n), str(n), " ".join(str(r.randint(1, 9)) for _ in range(n)) + " "]
    for _ in range(n):
        lines.append(" ".join([str(5 * n + r.randint(1, 9) * n)] + [str(r.randint(1, 9)) for _ in range(n)]) + " ")
    lines.append("")
    return "\r\n".join(lines)


def interval(n, seed):
    # Each row a run of consecutive ones (an interval matrix, totally unimodular): the relaxation's
    # optimum is already whole, so glpsol finds it in milliseconds, not seconds, and this class
    # measures two whole solves of a 100 x 100 problem against each other.
    r = random.Random(seed)
    rows = []
    for i in range(n):
        lo = i if r.random() < 0.5 else r.randrange(n)
        hi = min(n, lo + r.randint(1, 10))
        rows.append([r.randint(5, 50)] + [1 if lo <= j < hi else 0 for j in range(n)])
    for j in range(n):  # every variable in some row, so that none grows without end
        if not any(row[j + 1] for row in rows):
            rows[r.randrange(n)][j + 1] = 1
    lines = ["1", str(n), str(n), " ".join(str(r.randint(1, 9)) for _ in range(n)) + " "]
    lines += [" ".join(str(v) for v in row) + " " for row in rows]
    lines.append("")
    return "\r\n".join(lines)
