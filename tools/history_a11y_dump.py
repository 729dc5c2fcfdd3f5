#!/usr/bin/python3
"""Reads the Statistics window and a review the way a screen reader does,
over the AT-SPI accessibility bus: every part's role, name and description
(the numbers behind each chart among them).

Run by tools/history_a11y_dump.sh, which starts the bus, a display and the
game on a copy of a record of games.
"""

import sys
import time

import pyatspi

from a11y_dump import TITLE, actions, find_app, press, pump, walk


def window_named(app, name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.3)
    sys.exit("no window " + name)


def dump(window, heading, cells_per_table=60):
    print(heading)
    cells = 0
    for node in walk(window):
        role = node.getRoleName()
        if role == "table":
            cells = 0
        if role in ("table cell", "table row header"):
            cells += 1
            if cells == cells_per_table:
                print("  ... (further cells left out)")
            if cells >= cells_per_table:
                continue
        if role in ("filler", "panel", "scroll bar", "viewport") and not node.name:
            continue
        text = node.description or ""
        if len(text) > 160:
            text = text[:160] + "..."
        line = "  %-14s | %-40s" % (role, node.name)
        if text:
            line += " | " + text
        acts = actions(node)
        if acts:
            line += " | [" + ", ".join(acts) + "]"
        print(line)
    print()


def main():
    app, main_window = find_app()
    for node in walk(main_window):
        if node.getRoleName() == "menu item" and node.name.replace("&", "") == "Statistics...":
            node.queryAction().doAction(0)
            break
    else:
        sys.exit("no Statistics item")
    stats = window_named(app, "Statistics")
    pump(1.5)
    dump(stats, "The Statistics window (role | name | description | actions):")
    # The oldest game of the list, picked through its cell's own action.
    table = [n for n in walk(stats) if n.getRoleName() == "table"][-1]
    cells = [n for n in walk(table) if n.getRoleName() == "table cell"]
    cells[-1].queryAction().doAction(0)
    pump(0.5)
    for node in walk(stats):
        if node.getRoleName() == "push button" and node.name.replace("&", "") == "Review":
            press(node)
            break
    review = window_named(app, "Review")
    deadline = time.time() + 60
    while time.time() < deadline:
        pump(1.0)
        if any(n.name.startswith("Your total") for n in walk(review)):
            break
    dump(review, "The review window (role | name | description | actions):")


if __name__ == "__main__":
    main()
