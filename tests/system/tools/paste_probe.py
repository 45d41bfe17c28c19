#!/usr/bin/python3
"""Pastes texts into the running program's number fields as a user does: the
clipboard and the primary selection set with xclip, then Ctrl+V, Shift+Insert,
the field's context menu and the middle button through xdotool. Reads what the
window shows through the accessibility bus: the field, the status bar, the
results of Add tax. In English first a saved rate (Ctrl+1, Ctrl+2) and
history entries put back (Ctrl+H, Return).

    paste_probe.py LANGUAGE SOURCE_DIR

LANGUAGE is "en" or "de", the language the program was started in."""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_probe import find_app, walk, find, main_window_showing, press, text_of, wait_for  # noqa: E402

import pyatspi  # noqa: E402

NBSP = "\u00a0"
NNBSP = "\u202f"

# (field, pasted, read, refusal, tax, total): `read` is the field's text
# afterwards, or None when the paste is refused with the message `refusal`
# (the English text, looked up in the window's catalogue) and the field keeps
# its text; `tax` and `total` are the results of Add tax at 17.5 %.
ROWS = {
    "en": [
        ("amount", "100.00 €", "100.00", None, "£ 17.50", "£ 117.50"),
        ("amount", " 99.5 ", "99.5", None, "£ 17.41", "£ 116.91"),
        ("amount", "1,234.56", "1234.56", None, "£ 216.05", "£ 1,450.61"),
        ("amount", "1" + NBSP + "234.50", "1234.50", None, None, None),
        ("amount", "£1,234.56", "1234.56", None, "£ 216.05", "£ 1,450.61"),
        ("amount", "$ 20", "20", None, "£ 3.50", "£ 23.50"),
        ("amount", "EUR 250.00", "250.00", None, "£ 43.75", "£ 293.75"),
        ("amount", "42\n", "42", None, "£ 7.35", "£ 49.35"),
        ("amount", "1" + NNBSP + "234" + NNBSP + "567", "1234567", None, None, None),
        ("amount", "12.5x", None, ("Not a number: %1", "12.5x"), None, None),
        ("amount", "1.2.3", None, ("Not a number: %1", "1.2.3"), None, None),
        ("amount", "5,5", None, ("Not a number: %1", "5,5"), None, None),
        ("amount", "1,2345", None, ("Not a number: %1", "1,2345"), None, None),
        ("amount", "-20", None, ("Negative numbers cannot be entered: %1", "-20"), None, None),
        ("amount", "12345678901", None, ("Too long for this field: %1", "12345678901"), None,
         None),
        ("rate", "7.7 %", "7.7", None, None, None),
        ("rate", "12.5x", None, ("Not a number: %1", "12.5x"), None, None),
        ("rate", "17.5001", None, ("Too long for this field: %1", "17.5001"), None, None),
    ],
    "de": [
        ("amount", "1.234,56 €", "1234,56", None, "216,05 €", "1.450,61 €"),
        ("amount", " 99,5 ", "99,5", None, "17,41 €", "116,91 €"),
        ("amount", "EUR 250,00", "250,00", None, "43,75 €", "293,75 €"),
        ("amount", "1" + NBSP + "234,50", "1234,50", None, None, None),
        ("amount", "1,234.56", None, ("Not a number: %1", "1,234.56"), None, None),
        ("amount", "12,5x", None, ("Not a number: %1", "12,5x"), None, None),
        ("amount", "1.2.3", None, ("Not a number: %1", "1.2.3"), None, None),
        ("rate", "7,7 %", "7,7", None, None, None),
        ("rate", "7.7", None, ("Not a number: %1", "7.7"), None, None),
    ],
}

# The accelerator of the context menu's Paste in Qt's own catalogue of the
# window's language ("&Paste", "Einf&ügen"), as xdotool names the key.
PASTE_KEY = {"en": "p", "de": "udiaeresis"}

WAYS = ("ctrl+v", "shift+Insert", "menu", "middle")


def catalogue(source_dir, language):
    """The window's texts: English source -> the language's translation."""
    if language == "en":
        return {}
    tree = ElementTree.parse(os.path.join(source_dir, "translations", f"corvelle_{language}.ts"))
    texts = {}
    for message in tree.iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.text:
            texts[message.find("source").text] = translation.text
    return texts


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def set_selection(selection, text):
    # xclip stays behind as the selection's owner: nothing of it may reach a
    # pipe this script reads.
    subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: subprocess.run(["xclip", "-selection", selection, "-o"],
                                    capture_output=True).stdout == text.encode(),
             f"xclip never owned the {selection} selection")


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node, button=1):
    x, y = centre(node)
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))


def program_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "corvelle"],
                           capture_output=True, text=True)
    return set(found.stdout.split())


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Window:
    def __init__(self, language, source_dir):
        self.language = language
        self.texts = catalogue(source_dir, language)
        self.app = find_app("Corvelle")
        # The program is on the bus before its window is: on a busy machine
        # this probe can come first.
        wait_for(lambda: main_window_showing(self.app),
                 "the program is on the accessibility bus, its main window never showing there")
        self.amount = find(self.app, "text", None, self.tr("Enter Total Amount Here"))
        self.rate = find(self.app, "text", None, self.tr("Input Rate & press Enter"))
        self.cover = find(self.app, "push button", None, self.tr("Change VAT rate"))
        self.add = find(self.app, "push button", None, self.tr("Add the Tax on"))
        self.clear = find(self.app, "push button", None, self.tr("Clear Amounts"))
        self.bar = find(self.app, "status bar")
        self.labels = None

    def tr(self, text):
        return self.texts.get(text, text)

    def message(self):
        return self.bar.name or ""

    def refusal(self, template, text):
        return self.tr(template).replace("%1", text)

    # The field emptied and given the text a paste must not lose; for the
    # rate the cover is opened first, as a user does.
    def prepare(self, field, before):
        node = self.rate if field == "rate" else self.amount
        if field == "rate":
            click(self.cover)
            wait_for(lambda: self.rate.getState().contains(pyatspi.STATE_FOCUSED),
                     "the rate field never took the focus")
        else:
            # Clear empties the results too: a sum checked after the paste
            # is the paste's.
            press(self.clear)
            wait_for(lambda: text_of(self.amount) == "" and self.results() in (None, ["", ""]),
                     "Clear did not empty the amount and the results")
            click(self.amount)
        run("xdotool", "key", "End", "shift+Home", "BackSpace")
        run("xdotool", "type", before)
        wait_for(lambda: text_of(node) == before, f"{field} field does not read {before!r}")
        wait_for(lambda: self.message() == "", "the status bar kept an old message")
        return node

    def paste(self, node, way, text):
        if way == "middle":
            set_selection("primary", text)
            click(node, 2)
            return
        set_selection("clipboard", text)
        if way == "menu":
            # The menu is a window of its own; its Paste is chosen by its
            # letter, as from the keyboard.
            before = program_windows()
            click(node, 3)
            wait_for(lambda: program_windows() - before, "the context menu never opened")
            run("xdotool", "key", PASTE_KEY[self.language])
            wait_for(lambda: not program_windows() - before, "the context menu stays open")
        else:
            run("xdotool", "key", way)

    def check_rows(self):
        for field, pasted, read, refusal, tax, total in ROWS[self.language]:
            before = "17" if field == "rate" else "7"
            for way in WAYS:
                what = f"{self.language} {field} {pasted!r} by {way}"
                node = self.prepare(field, before)
                self.paste(node, way, pasted)
                if read is None:
                    expected = self.refusal(*refusal)
                    wait_for(lambda: self.message() == expected,
                             f"{what}: the status bar reads {self.message()!r}, not {expected!r}")
                    if text_of(node) != before:
                        raise SystemExit(f"FAIL: {what}: refused, yet the field reads "
                                         f"{text_of(node)!r}")
                    print(f"ok - {what}: refused, {expected!r}, the field keeps {before!r}")
                else:
                    wait_for(lambda: text_of(node) == read,
                             f"{what}: the field reads {text_of(node)!r}, not {read!r}")
                    if self.message():
                        raise SystemExit(f"FAIL: {what}: the status bar reads {self.message()!r}")
                    print(f"ok - {what}: read as {read!r}")
                    if tax is not None:
                        self.check_sum(what, tax, total)
                if field == "rate":
                    run("xdotool", "key", "Return")
                    wait_for(lambda: showing(self.cover), "Enter did not close the rate field")

    # The two result labels, described by their rows' captions once a sum
    # has been added.
    def results(self):
        if self.labels is None:
            captions = (self.tr("Plus Tax"), self.tr("Grand total"))
            found = {}
            for node in walk(self.app):
                if node.getRoleName() == "label" and node.description in captions:
                    found[node.description] = node
            if len(found) < 2:
                return None
            self.labels = [found[caption] for caption in captions]
        return [label.name.strip() for label in self.labels]

    def check_sum(self, what, tax, total):
        press(self.add)
        wait_for(lambda: self.results() == [tax, total],
                 f"{what}: Add tax shows {self.results()}, not {tax} / {total}")
        print(f"ok - {what}: Add tax shows {tax} / {total}")

    # Ctrl+1 with a saved rate longer than the rate field, Ctrl+2 with one
    # that fits.
    def check_saved_rates(self):
        click(self.amount)
        before = text_of(self.rate)
        run("xdotool", "key", "ctrl+1")
        expected = self.refusal("Too long for this field: %1", "12345678")
        wait_for(lambda: self.message() == expected,
                 f"Ctrl+1: the status bar reads {self.message()!r}, not {expected!r}")
        if text_of(self.rate) != before:
            raise SystemExit(f"FAIL: Ctrl+1 refused, yet the rate reads {text_of(self.rate)!r}")
        print(f"ok - Ctrl+1 with a saved rate of 8 digits: refused, {expected!r}")
        run("xdotool", "key", "ctrl+2")
        wait_for(lambda: text_of(self.rate) == "17.5",
                 f"Ctrl+2: the rate reads {text_of(self.rate)!r}")
        print("ok - Ctrl+2 puts the saved rate 17.5 back")

    # The history's newest entry holds an amount longer than the amount
    # field, the one before it one that fits.
    def check_put_back(self):
        click(self.amount)
        run("xdotool", "key", "End", "shift+Home", "BackSpace")
        run("xdotool", "type", "3")
        wait_for(lambda: text_of(self.amount) == "3", "the amount field does not read 3")
        for down, amount, refused in ((0, "123456789012", True), (1, "250", False)):
            run("xdotool", "key", "ctrl+3")  # the rate of neither entry
            wait_for(lambda: text_of(self.rate) == "5", "Ctrl+3 did not put 5 back")
            run("xdotool", "key", "ctrl+h")
            tape = find(self.app, "table")
            wait_for(lambda: tape.getState().contains(pyatspi.STATE_FOCUSED),
                     "the History window's tape never took the focus")
            run("xdotool", "key", "ctrl+Home", *(["Down"] * down), "Return")
            if refused:
                expected = self.refusal("Too long for this field: %1", amount)
                wait_for(lambda: self.message() == expected,
                         f"put back: the status bar reads {self.message()!r}, not {expected!r}")
                if text_of(self.amount) != "3" or text_of(self.rate) != "5":
                    raise SystemExit(f"FAIL: put back refused, yet the amount reads "
                                     f"{text_of(self.amount)!r}")
                print(f"ok - an entry of {amount}: refused, {expected!r}, the amount keeps 3")
            else:
                wait_for(lambda: text_of(self.amount) == amount and text_of(self.rate) == "17.5",
                         f"put back: the fields read {text_of(self.amount)!r} and "
                         f"{text_of(self.rate)!r}")
                print(f"ok - an entry of {amount} at 17.5 % is put back")
        # The History window closed again, with Escape: it would take the
        # clicks meant for the fields it lies over.
        run("xdotool", "key", "ctrl+h")
        wait_for(lambda: tape.getState().contains(pyatspi.STATE_FOCUSED),
                 "the History window's tape never took the focus")
        run("xdotool", "key", "Escape")
        wait_for(lambda: not showing(tape), "Escape did not close the History window")


def main():
    language, source_dir = sys.argv[1], sys.argv[2]
    window = Window(language, source_dir)
    if language == "en":
        # First, while the history holds only the entries stored for it.
        window.check_saved_rates()
        window.check_put_back()
    window.check_rows()


if __name__ == "__main__":
    main()
