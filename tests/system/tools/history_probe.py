#!/usr/bin/python3
"""Drives running programs over the accessibility bus as their user does and
reads the message boxes they show. Steps, in order:
  box:TEXT      a box whose text holds TEXT appears; it is printed and closed with OK
  nobox:SECS    no box appears for SECS seconds
  sum:AMOUNT    Clear, the keypad's digits, Add the Tax on
  file:PATH     PATH comes to exist
  swapdir:PATH  PATH (a file) is replaced by a folder
  exit          Exit from the menu bar; the program ends without a question
  exit:ANSWER   Exit; a box asks about the history, answered with ANSWER
  app:N         the following steps go to the N-th program (with --apps COUNT)
Usage: history_probe.py [--apps COUNT] STEP..."""
import os
import sys
import threading
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_probe import find, press, walk, wait_for  # noqa: E402


def apps_named(name, count, timeout=60.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        found = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        found = [a for a in found if a is not None and a.name == name]
        if len(found) >= count:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {count} {name} never appeared on the accessibility bus")


def boxes(app):
    try:
        return [n for n in walk(app) if n.getRoleName() in ("alert", "dialog")
                and n.getState().contains(pyatspi.STATE_SHOWING)]
    except Exception:
        return []


def box_text(box):
    return " ".join(n.name for n in walk(box) if n.getRoleName() == "label" and n.name)


def press_later(node):
    # A press that opens a modal box is answered only once the box closes.
    threading.Thread(target=lambda: _quiet_press(node), daemon=True).start()


def _quiet_press(node):
    try:
        press(node)
    except Exception:
        pass


def main():
    args = sys.argv[1:]
    count = 1
    if args[:1] == ["--apps"]:
        count, args = int(args[1]), args[2:]
    apps = apps_named("Corvelle", count)
    app = apps[0]
    told = 0
    for step in args:
        kind, _, value = step.partition(":")
        if kind == "app":
            app = apps[int(value) - 1]
        elif kind == "box":
            found = []
            wait_for(lambda: found.extend(b for b in boxes(app) if value in box_text(b)) or found,
                     f"no box saying {value!r}; boxes: {[box_text(b) for b in boxes(app)]}", 90)
            told += 1
            print(f"box: {box_text(found[0])}")
            press_later(find(found[0], "push button", "OK"))
            wait_for(lambda: not boxes(app), "the box did not close")
        elif kind == "nobox":
            end = time.time() + float(value)
            while time.time() < end:
                if boxes(app):
                    raise SystemExit(f"FAIL: a further box: {box_text(boxes(app)[0])}")
                time.sleep(0.1)
        elif kind == "sum":
            press(find(app, "push button", "Clear", "Clear Amounts"))
            for digit in value:
                press(find(app, "push button", digit))
            press(find(app, "push button", "Add the Tax on", "Add the Tax on"))
        elif kind == "file":
            wait_for(lambda: os.path.exists(value), f"{value} never came")
        elif kind == "swapdir":
            os.remove(value)
            os.mkdir(value)
        elif kind == "exit" and not value:
            # The program ends while the press is answered; no reply may come.
            _quiet_press(find(app, "menu item", "Exit"))
        elif kind == "exit":
            press_later(find(app, "menu item", "Exit"))
            if value:
                found = []
                wait_for(lambda: found.extend(
                    b for b in boxes(app) if "could not be saved to the history" in box_text(b))
                    or found, "Exit asked nothing about the history", 90)
                print(f"exit box: {box_text(found[0])}")
                press_later(find(found[0], "push button", value))
                wait_for(lambda: not boxes(app), "the question did not close")
        else:
            raise SystemExit(f"FAIL: unknown step {step}")
    print(f"ok - {told} box(es) read")


if __name__ == "__main__":
    main()
