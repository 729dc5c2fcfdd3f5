#!/usr/bin/python3
"""Takes screenshots of the game's windows at the zoom the game was started
at: the main window, a question, the dialogs and the help, and then, playing
through the accessibility bus and the X test extension, the hovered score
preview, the keyboard cursor and a finished game's high score.

Run by tools/zoom_shots.sh, which starts the bus, a display and the game.
"""

import os
import subprocess
import sys
import time

import pyatspi

from a11y_dump import TITLE, answer_question, control, find_app, press, walk

OUT = sys.argv[1]
STEP = sys.argv[2] if len(sys.argv) > 2 else "200"


def shot(name):
    time.sleep(0.7)
    path = os.path.join(OUT, "%s_%s.png" % (name, STEP))
    subprocess.run(["import", "-window", "root", path], check=True)
    print(path)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def window_named(app, name, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.3)
    return None


def close_dialog(app, button):
    """Presses `button` in the first window other than the main one."""
    for window in app:
        if window is None or window.name == TITLE:
            continue
        for node in walk(window):
            if node.getRoleName() == "push button" and node.name.replace("&", "") == button:
                press(node)
                return
    xdotool("key", "Escape")
    time.sleep(0.5)


def rest_pointer(window):
    """Keys go to the window under the pointer (there is no window manager):
    rest it on a label of the main window, away from the boxes."""
    x, y = centre(control(window, lambda n: n.name == "Player Name"))
    xdotool("mousemove", str(x), str(y))
    subprocess.run(["xdotool", "search", "--name", "^ Fivelet V2.2$", "windowfocus", "--sync"],
                   check=False)


def menu(window, keys):
    """Opens a menu entry by its mnemonics: an action over the bus would
    wait for the modal dialog it opens to close."""
    rest_pointer(window)
    for key in keys:
        xdotool("key", key)
        time.sleep(0.3)


def deal(window):
    press(control(window, lambda n: n.getRoleName() == "push button"
                  and n.name in ("Deal", "Draw  1") or n.name.startswith("Draw")))


def main():
    app, window = find_app()
    shot("main")

    # The dialogs, each opened from its menu.
    for name, keys, button in [("values", ("alt+c", "v"), "OK"),
                               ("highscores", ("alt+f", "h"), "OK"),
                               ("about", ("alt+f", "a"), "OK")]:
        menu(window, keys)
        shot(name)
        close_dialog(app, button)
        time.sleep(0.5)
    menu(window, ("alt+h",))
    shot("help")
    # Out of the way of the next shots; there is no window manager to close it.
    subprocess.run(["xdotool", "search", "--name", "^Fivelet Help$", "windowunmap"], check=False)

    # A hand, its question and the preview under the mouse.
    deal(window)
    chance = control(window, lambda n: n.name.startswith("Chance, column 1"))
    cx, cy = centre(chance)
    xdotool("mousemove", str(cx), str(cy))
    shot("preview")
    press(chance)
    shot("question")
    answer_question(app, "Yes")

    # The keyboard cursor.
    deal(window)
    rest_pointer(window)
    xdotool("key", "Down")
    xdotool("key", "Down")
    shot("cursor")

    # Play the column out: every box of column 1 in turn, every question Yes.
    for _ in range(13):
        empty = [n for n in walk(window)
                 if n.getRoleName() == "push button" and ", column 1, empty" in n.name]
        if not empty:
            break
        button = control(window, lambda n: n.getRoleName() == "push button"
                         and (n.name == "Deal" or n.name.startswith("Draw")))
        if button.getState().contains(pyatspi.STATE_ENABLED) and button.name == "Deal":
            press(button)
        empty = [n for n in walk(window)
                 if n.getRoleName() == "push button" and ", column 1, empty" in n.name]
        press(empty[0])
        for _ in range(3):
            question = [w for w in app if w is not None and w.name not in (TITLE, "Fivelet Help")
                        and any(n.getRoleName() == "push button" and n.name.replace("&", "") == "Yes"
                                for n in walk(w))]
            if not question:
                break
            answer_question(app, "Yes")
    shot("gameover")
    answer_question(app, "OK")
    shot("highscore")


if __name__ == "__main__":
    main()
