#!/usr/bin/python3
"""Pastes from a clipboard whose owner never answers, as a user does: Ctrl+V,
the field's context menu and the middle button, each with tools/silent_owner
holding the clipboard and the primary selection. After each, a digit typed
must show in the field within BOUND seconds (a window that waited on the
owner froze for 15 s), then the refusal is said in the status bar and the
field keeps its text. Last, a 64 MiB clipboard is refused as too long while
the program's memory stays far below the size of the text, and the next
paste reads its own text.

    silent_clipboard_probe.py SOURCE_DIR SILENT_OWNER PROGRAM_PID"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_probe import text_of, wait_for  # noqa: E402
from paste_probe import PASTE_KEY, Window, click, program_windows, run, set_selection  # noqa: E402

BOUND = 2.0


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
    raise SystemExit(f"FAIL: no memory figure for {pid}")


def paste(window, node, way):
    if way == "middle":
        click(node, 2)
    elif way == "menu":
        before = program_windows()
        click(node, 3)
        wait_for(lambda: program_windows() - before, "the context menu never opened",
                 timeout=BOUND)
        run("xdotool", "key", PASTE_KEY[window.language])
        wait_for(lambda: not program_windows() - before, "the context menu stays open")
    else:
        run("xdotool", "key", way)


def main():
    source_dir, silent_owner, pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
    window = Window("en", source_dir)
    expected = window.tr("The clipboard did not answer.")
    for way in ("ctrl+v", "menu", "middle"):
        # The field is made ready first: selecting its text there makes the
        # program the selection's owner.
        node = window.prepare("amount", "7")
        owner = subprocess.Popen([silent_owner], stdout=subprocess.PIPE, text=True)
        try:
            if owner.stdout.readline().strip() != "owner":
                raise SystemExit("FAIL: silent_owner did not take the selections")
            start = time.monotonic()
            paste(window, node, way)
            run("xdotool", "key", "8")
            # The middle click puts the cursor where it was made.
            typed = lambda: sorted(text_of(node)) == ["7", "8"]  # noqa: E731
            wait_for(typed,
                     f"{way}: a key typed after the paste did not show within {BOUND} s "
                     f"(the field reads {text_of(node)!r})", timeout=BOUND)
            answered = time.monotonic() - start
            wait_for(lambda: window.message() == expected,
                     f"{way}: the status bar reads {window.message()!r}, not {expected!r}")
            if not typed():
                raise SystemExit(f"FAIL: {way}: the field reads {text_of(node)!r} after the refusal")
            print(f"ok - {way} from an owner that never answers: the window answered a key "
                  f"in {answered:.2f} s, then {expected!r}")
        finally:
            owner.kill()
            owner.wait()

    # 64 MiB on the clipboard (xclip hands it over in parts).
    node = window.prepare("amount", "7")
    big = os.path.join(os.environ["WORK"], "big.txt")
    with open(big, "wb") as out:
        out.write(b"1" * (64 << 20))
    subprocess.run(["xclip", "-selection", "clipboard", "-i", big], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    before = resident_mib(pid)
    run("xdotool", "key", "ctrl+v")
    prefix = window.tr("Too long for this field: %1").replace("%1", "")
    wait_for(lambda: window.message().startswith(prefix),
             f"64 MiB: the status bar reads {window.message()!r}, not {prefix!r}...")
    after = resident_mib(pid)
    if text_of(node) != "7":
        raise SystemExit(f"FAIL: 64 MiB: the field reads {text_of(node)[:40]!r}")
    if after - before > 32:
        raise SystemExit(f"FAIL: 64 MiB: the program's memory rose from {before} to {after} MiB")
    print(f"ok - 64 MiB on the clipboard refused as too long; memory {before} -> {after} MiB")

    # The transfer given up on leaves nothing behind for the next paste.
    node = window.prepare("amount", "7")
    set_selection("clipboard", "42")
    run("xdotool", "key", "ctrl+v")
    wait_for(lambda: text_of(node) == "42",
             f"a paste after the 64 MiB one: the field reads {text_of(node)!r}, not '42'")
    print("ok - the next paste reads its text")


main()
