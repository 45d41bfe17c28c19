#!/usr/bin/env bash
# The window's answer to a key right after a paste from a clipboard whose
# owner never answers (tests/silent_owner holds the clipboard), on a virtual
# X display: Ctrl+V, then a digit at once, and the time until the amount
# field shows it, over the accessibility bus; beside it, the same key with
# no paste before it. Goal: under 150 ms (a paste that waited on the owner
# held the window for 15 s).
#   bench_paste_answer [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
BIN="${CORVELLE_PROGRAM:-$here/../bin/corvelle}"
OWNER="${CORVELLE_SILENT_OWNER:-$here/../tests/silent_owner}"
ROUNDS="${1:-7}"
[[ -x "$OWNER" ]] || { echo "bench_paste_answer: no $OWNER (build the tests)" >&2; exit 2; }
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
  "$0" >/dev/null 2>&1 &
  program=$!
  /usr/bin/python3 - "$1" "$2" <<"PY"
import statistics, subprocess, sys, time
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
    sys.exit("bench_paste_answer: the program never appeared")
def walk(n):
    yield n
    for i in range(n.childCount):
        c = n.getChildAtIndex(i)
        if c is not None:
            yield from walk(c)
amount = next((n for n in walk(app) if n.getRoleName() == "text" and n.description == "Enter Total Amount Here"), None)
if amount is None:
    sys.exit("bench_paste_answer: no amount field")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Corvelle v"], capture_output=True, text=True).stdout.split()[0]
def text():
    t = amount.queryText(); return t.getText(0, t.characterCount)
def key_answer(paste):
    subprocess.run(["xdotool", "mousemove", "--window", window, "120", "60"])
    subprocess.run(["xdotool", "windowfocus", "--sync", window], stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "BackSpace", "BackSpace", "BackSpace"])
    while text():
        time.sleep(0.001)
    owner = subprocess.Popen([sys.argv[2]], stdout=subprocess.PIPE, text=True)
    try:
        if owner.stdout.readline().strip() != "owner":
            sys.exit("bench_paste_answer: the owner did not take the clipboard")
        start = time.perf_counter()
        subprocess.run(["xdotool", "key", *(["ctrl+v"] if paste else []), "7"])
        while text() != "7":
            if time.perf_counter() - start > 20:
                sys.exit("bench_paste_answer: the key never showed")
            time.sleep(0.001)
        answer = (time.perf_counter() - start) * 1000
        time.sleep(1.2)  # the paste is given up on
        return answer
    finally:
        owner.kill(); owner.wait()
after_paste, plain = [], []
for r in range(int(sys.argv[1])):
    after_paste.append(key_answer(True))
    plain.append(key_answer(False))
m, p = statistics.median(after_paste), statistics.median(plain)
print(f"Key after a paste from an owner that never answers, {len(after_paste)} rounds (medians)")
verdict = "met" if m < 150 else "NOT MET"
print(f"  answer to a key typed with Ctrl+V   {m:.1f} ms   no paste before: {p:.1f} ms   goal < 150 ms   {verdict}")
sys.exit(0 if m < 150 else 1)
PY
  status=$?
  kill $program 2>/dev/null; wait $program 2>/dev/null
  exit $status' "$BIN" "$ROUNDS" "$OWNER"
