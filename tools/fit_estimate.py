#!/usr/bin/env python3
"""Fits the column worths the coach's figure under other values follows.

Under values other than the solved table's, the coach's figure at the start
is the table's figure times the ratio of the column worths (ColumnWorths in
src/coach/other_values.cpp): each row its best of k tries at the share of
its best score that its lone turn reaches (the rows at a fixed value share
a number of turns among those that still miss, the others have a number of
tries each), and the bonus on a logistic curve. This fits those numbers per
column count on the training runs (the bonus curve on the bonus rates, the
rest on the averages) and prints the error before and after (--loo: with
each table left out of its own fit) and the held-out tables.

    fivelet_coach_bench --values=all --random-tables=1-36 --worths > WORTHS
    fivelet_coach_bench --values= --random-tables=1-36 --columns=1 \\
        --policy=coach --no-timings > RUN          (and 2, 3 columns)
    tools/fit_estimate.py WORTHS RUN... [--held-out RUN...] [--each] [--loo]
"""
import math
import re
import sys


def table_name(m):
    return (m.group(2) or m.group(1)).replace("draws = ", "draws").strip()


def parse_worths(path):
    rows, bonus, start = {}, {}, {}
    for line in open(path):
        m = re.match(r"(rows|bonus|column worths) \((\w+)(?:, ([^)]*))?\): (.*)", line)
        if not m:
            continue
        name = (m.group(3) or m.group(2)).replace("draws = ", "draws").strip()
        if m.group(1) == "rows":
            rows[name] = [tuple(float(x) for x in t.split("/")) for t in m.group(4).split()]
        elif m.group(1) == "bonus":
            bonus[name] = [float(x) for x in m.group(4).split()]
        else:
            start[name] = [float(x) for x in m.group(4).split(":")[1].split()]
    return rows, bonus, start


def parse_runs(paths):
    runs = {}  # (table, columns) -> [average, standard error, expected at the start, bonus rate]
    for path in paths:
        for line in open(path):
            m = re.match(r"coach average total \((\d) columns?(?:, ([^)]*))?\): ([-\d.]+) over (\d+) games \(sd ([-\d.]+), \+/- [\d.]+, bonus in ([\d.]+)%", line)
            if m:
                key = ((m.group(2) or "default").replace("draws = ", "draws"), int(m.group(1)))
                runs[key] = [float(m.group(3)), float(m.group(5)) / math.sqrt(int(m.group(4))), None,
                             float(m.group(6)) / 100]
            m = re.match(r"coach expected total at the start \((\d) columns?(?:, ([^)]*))?\): ([-\d.]+)", line)
            if m:
                key = ((m.group(2) or "default").replace("draws = ", "draws"), int(m.group(1)))
                runs[key][2] = float(m.group(3))
    return runs


def bonus_chance(rows, bonus, params):
    reach, pull, spread = params
    upper = sum(lone for lone, _, _ in rows[:5])
    need, value = bonus
    if need <= 0:
        return 1.0
    x = (upper * (reach + pull * value / (value + need)) - need) / (spread * upper + 1)
    return 1 / (1 + math.exp(-max(-50.0, min(50.0, x))))


def worth(rows, bonus, params):
    turns, other_tries = params[:2]
    # The turns a column offers are shared by the rows at a fixed value that
    # still miss.
    misses = sum(1 - min(1.0, max(0.0, lone / best)) for lone, best, fixed in rows if fixed and best > 0)
    fixed_tries = turns / (misses + 0.5)
    total = 0.0
    for lone, best, fixed in rows:
        if best > 0:
            reach = min(1.0, max(0.0, lone / best))
            total += best * (1 - (1 - reach) ** (fixed_tries if fixed else other_tries))
    return total + bonus[1] * bonus_chance(rows, bonus, params[2:])


MODEL_ERROR = float(__import__("os").environ.get("MODEL_ERROR", "0.025"))
BONUS_GRID = [(a / 20, b / 20, g) for a in range(16, 50) for b in range(0, 41) for g in (0.05, 0.1, 0.15, 0.2, 0.3)]
TRIES_GRID = [(f / 2, o / 5) for f in range(4, 301, 3) for o in range(5, 36)]


def fit_bonus(data, rows, bonus):
    best = None
    for params in BONUS_GRID:
        err = sum((bonus_chance(rows[t], bonus[t], params) - r[3]) ** 2 for t, r in data)
        if best is None or err < best[0]:
            best = (err, params)
    return best[1], math.sqrt(best[0] / len(data))


def fit(data, rows, bonus, table_start):
    bonus_params, _ = fit_bonus(data, rows, bonus)
    best = None
    for tries in TRIES_GRID:
        params = tries + bonus_params
        base = worth(rows["default"], bonus["default"], params)
        err = 0.0
        for t, r in data:
            shown = table_start * worth(rows[t], bonus[t], params) / base
            # Each table's noise plus the model's own error, so that the
            # tables of dear combinations (noisy) still count.
            err += math.log(shown / r[0]) ** 2 / ((r[1] / r[0]) ** 2 + MODEL_ERROR**2)
        if best is None or err < best[0]:
            best = (err, params)
    return best[1]


def main(argv):
    held, train, each = [], [], False
    target = train
    for arg in argv[2:]:
        if arg == "--held-out":
            target = held
        elif arg == "--each":
            each = True
        elif arg == "--loo":
            pass
        else:
            target.append(arg)
    rows, bonus, start = parse_worths(argv[1])
    runs, tests = parse_runs(train), parse_runs(held)
    rms = lambda v: math.sqrt(sum(x * x for x in v) / len(v))
    for columns in (1, 2, 3):
        data = [(t, r) for (t, c), r in sorted(runs.items()) if c == columns and t in rows and t != "default"]
        if len(data) < 4:
            continue
        table_start = start["default"][columns - 1]
        params = fit(data, rows, bonus, table_start)
        base = worth(rows["default"], bonus["default"], params)
        shown = lambda t, p=params, b=base: table_start * worth(rows[t], bonus[t], p) / b
        after = [100 * (shown(t) / r[0] - 1) for t, r in data]
        before = [100 * (r[2] / r[0] - 1) for t, r in data]
        noise = [100 * r[1] / r[0] for t, r in data]
        loo = []
        if "--loo" in argv:
            for i in range(len(data)):
                p = fit(data[:i] + data[i + 1:], rows, bonus, table_start)
                b = worth(rows["default"], bonus["default"], p)
                t, r = data[i]
                loo.append(100 * (table_start * worth(rows[t], bonus[t], p) / b / r[0] - 1))
        print(f"{columns} columns, {len(data)} tables: {{{', '.join(str(p) for p in params)}}}; "
              f"bonus chance rms error {fit_bonus(data, rows, bonus)[1]:.3f}; "
              f"error before rms {rms(before):.2f} %, after {rms(after):.2f} %"
              + (f", left out {rms(loo):.2f} %" if loo else "")
              + f"; noise of the averages rms {rms(noise):.2f} %")
        if each:
            for (t, r), b, a in zip(data, before, after):
                print(f"    {t}: {b:+.1f} % -> {a:+.1f} % (+/- {196 * r[1] / r[0]:.1f} %)")
        for (t, c), r in sorted(tests.items()):
            if c == columns and t in rows:
                print(f"    held out {t}: shown {r[2]:.1f} -> {shown(t):.1f}, average {r[0]:.1f} "
                      f"+/- {1.96 * r[1]:.1f}: {100 * (r[2] / r[0] - 1):+.2f} % -> {100 * (shown(t) / r[0] - 1):+.2f} %")


if __name__ == "__main__":
    main(sys.argv)
