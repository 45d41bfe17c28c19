#!/usr/bin/python3
"""Drives the running program through the accessibility bus, as a screen
reader would: finds controls by role and name, presses buttons, reads fields."""
import sys
import time

import pyatspi


def find_app(name, timeout=60.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {name} never appeared on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(app, role, name=None, description=None):
    for node in walk(app):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        return node
    raise SystemExit(f"FAIL: no {role} named {name!r} described {description!r}")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise SystemExit(f"FAIL: {node.name} has no Press action")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def labelled_by(node):
    targets = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def wait_for(check, what, timeout=60.0):
    end = time.time() + timeout
    while time.time() < end:
        if check():
            return
        time.sleep(0.05)
    raise SystemExit(f"FAIL: {what}")


def main_window_showing(app):
    for node in walk(app):
        if node.getRoleName() == "frame" and node.name.startswith("Corvelle v"):
            return node.getState().contains(pyatspi.STATE_SHOWING)
    return False


def main():
    app = find_app(sys.argv[1])
    if "--showing" in sys.argv[2:]:
        # A minimised start with nowhere to minimise to: the window is shown.
        wait_for(lambda: main_window_showing(app), "the main window is not showing")
        print("ok - the main window is showing")
    tax = find(app, "push button", "Add the Tax on", "Add the Tax on")
    find(app, "push button", "Take the Tax off", "Take the Tax off")
    find(app, "push button", "Clear", "Clear Amounts")
    find(app, "push button", "Decimal Point", "Decimal Point")
    seven = find(app, "push button", "7", "Seven")
    zero = find(app, "push button", "0", "Zero")
    amount = find(app, "text", None, "Enter Total Amount Here")
    print("ok - buttons found by names of their own, with their hints as descriptions")

    # The field is named by the caption of its row, the label it is labelled
    # by: "Amount" once the window has been active, its first caption "Sub
    # Total" before (a headless Wayland compositor may never activate it).
    captions = [target.name for target in labelled_by(amount)]
    if not captions or amount.name != captions[0] or amount.name not in ("Amount", "Sub Total"):
        raise SystemExit(f"FAIL: amount field named {amount.name!r}, labelled by {captions!r}")
    print(f"ok - the amount field is named by its row's caption, {amount.name!r}")

    for button in (seven, zero, zero):
        press(button)
    wait_for(lambda: text_of(amount) == "700",
             "keypad did not fill the amount field")
    print("ok - keypad presses reach the amount field, read back as 700")

    press(tax)
    wait_for(lambda: any(n.getRoleName() == "label" and n.name == " 822.50"
                         and n.description == "Grand total" for n in walk(app)),
             "total result label does not read  822.50 described as Grand total")
    find(app, "label", " 122.50", "Plus Tax")
    print("ok - results and the captions describing them are read from outside")

    if "--exit" in sys.argv[2:]:
        # The program ends while the press is answered; no reply may come.
        try:
            press(find(app, "menu item", "Exit"))
        except Exception:
            pass
        print("ok - Exit pressed")


if __name__ == "__main__":
    main()
