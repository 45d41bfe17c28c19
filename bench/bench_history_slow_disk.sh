#!/usr/bin/env bash
# The window's answer to a key right after a sum when the disk is slow: the
# program runs under strace with every fdatasync delayed by 2 s (a USB stick,
# a network home), on a virtual X display. After each sum a digit is typed
# 0.2 s later, and the time until the amount field shows it is measured over
# the accessibility bus; beside it, the same key with no sum before it.
# Goal: under 50 ms (a save on the window's thread would take 2 s).
#   bench_history_slow_disk [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
BIN="${CORVELLE_PROGRAM:-$here/../bin/corvelle}"
ROUNDS="${1:-7}"
WORK="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$WORK"' EXIT
fifo="$WORK/displayfd"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
pids+=($!)
read -r -t 60 number <"$fifo"
export DISPLAY=":$number" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
export XDG_DATA_HOME="$WORK/home/.local/share" XDG_RUNTIME_DIR="$WORK/runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- bash -c '
  strace -f -qq -o /dev/null -e trace=fdatasync,fsync -e inject=fdatasync:delay_enter=2000000 "$0" &
  program=$!
  /usr/bin/python3 - "$1" <<"PY"
import sys, time, statistics, subprocess
import pyatspi
end = time.time() + 60
app = None
while time.time() < end and app is None:
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "corvelle":
            app = a
    time.sleep(0.1)
if app is None:
    sys.exit("bench_history_slow_disk: the program never appeared")
def walk(n):
    yield n
    for i in range(n.childCount):
        c = n.getChildAtIndex(i)
        if c is not None:
            yield from walk(c)
def find(role, name=None, description=None):
    for n in walk(app):
        if n.getRoleName() == role and (name is None or n.name == name) and (description is None or n.description == description):
            return n
    sys.exit(f"bench_history_slow_disk: no {role} {name}")
def press(n):
    a = n.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == "Press":
            a.doAction(i); return
amount = find("text", None, "Enter Total Amount Here")
clear = find("push button", "Clear", "Clear Amounts")
tax = find("push button", "Add the Tax on", "Add the Tax on")
one = find("push button", "1")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Corvelle v"], capture_output=True, text=True).stdout.split()[0]
def text():
    t = amount.queryText(); return t.getText(0, t.characterCount)
def key_answer():
    before = text()
    subprocess.run(["xdotool", "mousemove", "--window", window, "120", "60"])
    subprocess.run(["xdotool", "windowfocus", "--sync", window], stderr=subprocess.DEVNULL)
    start = time.perf_counter()
    subprocess.run(["xdotool", "key", "7"])
    while text() == before:
        if time.perf_counter() - start > 10:
            sys.exit("bench_history_slow_disk: the key never showed")
        time.sleep(0.001)
    return (time.perf_counter() - start) * 1000
import os
history = os.path.join(os.environ["XDG_DATA_HOME"], "corvelle", "history.txt")
after_sum, plain = [], []
for r in range(int(sys.argv[1])):
    press(clear); press(one); press(tax)
    time.sleep(0.2)
    after_sum.append(key_answer())
    # The first save is still waiting on its fdatasync: the delay is real.
    if r == 0 and os.path.exists(history):
        sys.exit("bench_history_slow_disk: the save did not wait; is strace injecting?")
    time.sleep(2.5)  # the delayed save ends
    press(clear); press(one)
    plain.append(key_answer())
m, p = statistics.median(after_sum), statistics.median(plain)
print(f"Key after a sum, fdatasync delayed 2 s, {len(after_sum)} rounds (medians)")
verdict = "met" if m < 50 else "NOT MET"
print(f"  answer to a key 0.2 s after a sum   {m:.1f} ms   no sum before: {p:.1f} ms   goal < 50 ms   {verdict}")
sys.exit(0 if m < 50 else 1)
PY
  status=$?
  # The program first (strace would leave it running when it is killed
  # itself), then strace, which ends with it.
  pkill -KILL -P $program 2>/dev/null; kill $program 2>/dev/null; wait $program 2>/dev/null
  exit $status' "$BIN" "$ROUNDS"
