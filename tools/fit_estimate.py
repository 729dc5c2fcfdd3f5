#!/usr/bin/env python3
"""Fits the column worths the coach's figure under other values follows.

Under values other than the solved table's, the coach's figure at the start
is the table's figure times the ratio of the column worths (ColumnWorths in
src/coach/other_values.cpp): each row its best of k tries at the share of
its best score that its lone turn reaches (the rows at a fixed value share
a number of turns among those that still miss, the others have a number of
tries each; the rows at a fixed value then count with a weight that grows
with their share of the column, for play chases dear ones across the
sheet), and the bonus on a logistic curve. This fits those numbers per
column count on the training runs (the bonus curve on the bonus rates, the
rest on the averages) and prints the error before and after (--loo: with
each table left out of its own fit) and the held-out tables. The tries
and the weights are fitted from a grid's best by Nelder-Mead.

    fivelet_coach_bench --values=all --random-tables=1-48 --worths > WORTHS
    fivelet_coach_bench --values= --random-tables=1-48 --columns=1 \\
        --games=250 --policy=coach --no-timings > RUN   (and 2, 3 columns)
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
    turns, other_tries, fixed_weight, chase = params[:4]
    # The turns a column offers are shared by the rows at a fixed value that
    # still miss.
    misses = sum(1 - min(1.0, max(0.0, lone / best)) for lone, best, fixed in rows if fixed and best > 0)
    fixed_tries = turns / (misses + 0.5)
    fixed_part = other_part = 0.0
    for lone, best, fixed in rows:
        if best > 0:
            reach = min(1.0, max(0.0, lone / best))
            part = best * (1 - (1 - reach) ** (fixed_tries if fixed else other_tries))
            if fixed:
                fixed_part += part
            else:
                other_part += part
    total = other_part
    if fixed_part > 0:
        total += fixed_part * (fixed_weight + chase * fixed_part / (fixed_part + other_part))
    return total + bonus[1] * bonus_chance(rows, bonus, params[4:])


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


def nelder_mead(f, x0, steps, iterations=400):
    n = len(x0)
    points = [list(x0)] + [[x + (steps[j] if j == i else 0) for j, x in enumerate(x0)] for i in range(n)]
    values = [f(p) for p in points]
    for _ in range(iterations):
        order = sorted(range(n + 1), key=values.__getitem__)
        points, values = [points[i] for i in order], [values[i] for i in order]
        centre = [sum(p[j] for p in points[:-1]) / n for j in range(n)]
        along = lambda t: [c + t * (w - c) for c, w in zip(centre, points[-1])]
        reflected = along(-1)
        fr = f(reflected)
        if fr < values[0]:
            expanded = along(-2)
            fe = f(expanded)
            points[-1], values[-1] = (expanded, fe) if fe < fr else (reflected, fr)
        elif fr < values[-2]:
            points[-1], values[-1] = reflected, fr
        else:
            contracted = along(0.5)
            fc = f(contracted)
            if fc < values[-1]:
                points[-1], values[-1] = contracted, fc
            else:
                for i in range(1, n + 1):
                    points[i] = [b + 0.5 * (p - b) for b, p in zip(points[0], points[i])]
                    values[i] = f(points[i])
    best = min(range(n + 1), key=values.__getitem__)
    return points[best]


def fit(data, rows, bonus, table_start, start=None):
    bonus_params, _ = fit_bonus(data, rows, bonus)

    def error(tries):
        # Weights that keep the worth growing with every value.
        if min(tries) < 0 or tries[1] <= 0 or tries[2] < 0.5 or tries[3] > 0.9:
            return float("inf")
        params = tuple(tries) + bonus_params
        base = worth(rows["default"], bonus["default"], params)
        err = 0.0
        for t, r in data:
            shown = table_start * worth(rows[t], bonus[t], params) / base
            # Each table's noise plus the model's own error, so that the
            # tables of dear combinations (noisy) still count.
            err += math.log(shown / r[0]) ** 2 / ((r[1] / r[0]) ** 2 + MODEL_ERROR**2)
        return err

    if start is None:
        start = min(((t, o, 1.0, 0.0) for t, o in TRIES_GRID), key=error)
    return tuple(nelder_mead(error, start, (5.0, 0.5, 0.1, 0.1))) + bonus_params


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
                p = fit(data[:i] + data[i + 1:], rows, bonus, table_start, params[:4])
                b = worth(rows["default"], bonus["default"], p)
                t, r = data[i]
                loo.append(100 * (table_start * worth(rows[t], bonus[t], p) / b / r[0] - 1))
        print(f"{columns} columns, {len(data)} tables: {{{', '.join(f'{p:.4g}' for p in params)}}}; "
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
