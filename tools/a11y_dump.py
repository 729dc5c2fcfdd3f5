#!/usr/bin/python3
"""Reads the running game's main window the way a screen reader does, over
the AT-SPI accessibility bus, and prints every control with its role, name
and actions. Plays a little first through the controls' own actions
(Deal, a card, a box and the question it asks) so the names show a hand, a
score and the question.

Run by tools/a11y_dump.sh, which starts the bus, a display and the game.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# Name changes the screen reader was told of, as (new name) in order.
HEARD = []


def listen():
    def heard(event):
        if event.source is not None:
            HEARD.append(event.source.name)
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")


def pump(seconds):
    """Lets the bus deliver its events while we wait."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)

TITLE = " Fivelet V2.2"


def find_app(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return app, window
        time.sleep(0.3)
    sys.exit("the main window never reached the accessibility bus")


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "ShowMenu"):
            action.doAction(i)
            pump(0.6)
            return
    sys.exit("no press action on " + node.name)


def control(window, predicate):
    for node in walk(window):
        if predicate(node):
            return node
    sys.exit("control not found")


def answer_question(app, button_name):
    deadline = time.time() + 10
    while time.time() < deadline:
        for window in app:
            if window is None or window.name == TITLE:
                continue
            for node in walk(window):
                if node.getRoleName() == "push button" and node.name.replace("&", "") == button_name:
                    texts = [n.name for n in walk(window) if n.getRoleName() == "label" and n.name]
                    text = " / ".join(t.replace("\n", " / ") for t in texts)
                    print("Question %r: %s -> %s" % (window.name, text, button_name))
                    press(node)
                    return
        time.sleep(0.3)
    sys.exit("the question never came")


def main():
    app, window = find_app()
    listen()
    named = lambda prefix: (lambda n: n.name.startswith(prefix))
    deal = control(window, lambda n: n.getRoleName() == "push button" and n.name == "Deal")
    press(deal)
    press(control(window, named("Chance, column 1")))
    answer_question(app, "Yes")
    time.sleep(0.5)
    press(control(window, lambda n: n.getRoleName() == "push button" and n.name == "Deal"))
    press(control(window, named("Card 2,")))

    rows = [(node.getRoleName(), node.name, actions(node)) for node in walk(window)]

    controls = [r for r in rows if r[0] in ("push button", "static", "label")
                and not r[1].endswith(":") and r[1] not in LABELS]
    print("Main window %r as the accessibility bus shows it" % window.name)
    print()
    print("The %d controls of the table (role | name | actions):" % len(controls))
    for role, name, acts in controls:
        print("  %-12s | %-45s | %s" % (role, name, ", ".join(acts)))
    fillers = [r for r in rows if r[0] == "filler" and not r[1]]
    print()
    print("Unnamed fillers left: %d" % len(fillers))
    print()
    print("Name changes announced over the bus during that play: %d, among them:" % len(HEARD))
    for name in [n for n in HEARD if n.startswith(("Card", "Chance", "Grand"))][:12]:
        print("  " + name)
    print()
    print("The whole tree of the window (role | name | actions):")
    for role, name, acts in rows:
        print("  %-12s | %-45s | %s" % (role, name, ", ".join(acts)))


# The window's own fixed labels: shown in the full tree, not counted as controls.
LABELS = {"Player Name", "GRAND TOTAL", "x1", "x2", "x3", "Tens", "Jacks", "Queens", "Kings",
          "Aces", "Subtotal", "Needed", "Bonus", "Total", "One Pair", "Two Pairs", "Prial",
          "Full House", "Run", "Flush", "Fivelet", "Chance"}

if __name__ == "__main__":
    main()
