#!/usr/bin/python3
"""Screenshots of every window of the game on Wayland, taken by weston's
screenshot tool: the start-up window, the main window, the dialogs, the
About box, the help, the Coach window, the name dialog and a question.
Menus are opened by their keys, which weston passes on from its seat, and a
hand is played from the keyboard.

Run by tools/wayland_shots.sh, which starts the bus, weston and the game.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from a11y_dump import answer_question, control, find_app, press
from zoom_shots import close_dialog, deal, xdotool

OUT = sys.argv[1]
SCRATCH = tempfile.mkdtemp()


def shot(name, settle=0.8):
    time.sleep(settle)
    for old in glob.glob(os.path.join(SCRATCH, "*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=SCRATCH, check=True, timeout=20)
    taken = glob.glob(os.path.join(SCRATCH, "*.png"))
    path = os.path.join(OUT, name + ".png")
    shutil.move(taken[0], path)
    print(path)


def keys(*names):
    # Weston gives the keys back to the main window a moment after a window closed.
    time.sleep(1.0)
    for key in names:
        xdotool("key", key)
        time.sleep(0.4)


def main():
    shot("startup", settle=0.6)
    app, window = find_app()
    # Keys reach weston through the window under the pointer.
    xdotool("mousemove", "5", "1000")
    shot("main")
    for name, menu_keys in [("values", ("alt+c", "v")), ("highscores", ("alt+f", "h")),
                            ("about", ("alt+f", "a"))]:
        keys(*menu_keys)
        shot(name)
        close_dialog(app, "OK")
        time.sleep(0.5)
    keys("alt+h")
    shot("help")
    keys("Escape")
    keys("shift+h")
    shot("coach", settle=2.0)
    keys("Escape")
    keys("alt+f", "n")
    shot("name")
    close_dialog(app, "OK")
    time.sleep(0.5)
    deal(window)
    chance = control(window, lambda n: n.name.startswith("Chance, column 1"))
    keys("h")
    shot("hint", settle=2.0)
    press(chance)
    shot("question")
    answer_question(app, "Yes")
    shot("entered")
    # Playing from the keyboard: a digit turns a card, the arrows walk the sheet.
    deal(window)
    keys("2", "Down", "Down")
    shot("keyboard")


if __name__ == "__main__":
    main()
