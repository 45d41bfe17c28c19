# Orca on the accessibility bus of a dbus-run-session, for the screen reader
# tests. Source it inside that session with LOG (Orca's debug log), WORK,
# WAIT_SECONDS and SRC_TOOLS (tests/system/tools) set; start_orca starts it
# and waits until it listens. Speech
# needs no synthesiser here: Orca logs what it would say all the same.

# until_true COMMAND...: polls COMMAND until it succeeds, for WAIT_SECONDS at most.
until_true() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

orca=""
program=""
finish_session() {
  for pid in $program $orca; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 50); do
    kill -0 $program $orca 2>/dev/null || break
    sleep 0.1
  done
  for pid in $program $orca; do kill -9 "$pid" 2>/dev/null || true; done
}

start_orca() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
  orca --replace --debug-file="$LOG" >"$WORK/orca.out" 2>&1 &
  orca=$!
  trap finish_session EXIT
  until_true orca_ready || { echo "FAIL: Orca did not start" >&2; exit 1; }
}

# Orca listens for keys: every modifier combination (256) is registered with
# the accessibility registry. Until then no key may reach a program. Orca
# registers them one by one and waits on each, while the registry hands a
# key a program reports to Orca and waits on Orca in turn, so a key typed
# meanwhile stalls both until Orca gives up starting and never reads
# anything. (Orca's own log cannot say so: it buffers what it writes.)
orca_ready() {
  local bus listeners
  bus="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -nE "s/^\('(.*)',\)$/\1/p")"
  [[ -n "$bus" ]] || return 1
  listeners="$(gdbus call --address "$bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry/deviceeventcontroller \
    --method org.a11y.atspi.DeviceEventController.GetKeystrokeListeners 2>/dev/null |
    grep -o "/org/a11y/atspi/listeners/" | wc -l)"
  ((listeners >= 256))
}

# The visible window whose title matches PATTERN, once there is one.
window_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
wait_window_titled() {
  until_true window_titled "$1" || { echo "FAIL: no window $1" >&2; exit 1; }
}

# The program NAME is on the accessibility bus with its main window showing.
# Until then Orca cannot know of the window, and a window activated before
# is never taken in: Orca then says nothing of what happens in it.
wait_on_accessibility_bus() {
  /usr/bin/python3 - "$1" "$SRC_TOOLS" "$WAIT_SECONDS" <<'PY' || exit 1
import sys
sys.path.insert(0, sys.argv[2])
import a11y_probe
app = a11y_probe.find_app(sys.argv[1], timeout=float(sys.argv[3]))
a11y_probe.wait_for(lambda: a11y_probe.main_window_showing(app),
                    f"{sys.argv[1]} is on the accessibility bus, its window never showing there",
                    timeout=float(sys.argv[3]))
PY
}

# Gives WINDOW the keyboard focus and waits until it has it: with no window
# manager a focus asked for too early is lost, and keys typed then go
# nowhere, so that Orca has nothing to say.
has_focus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}
focus_window() {
  until_true has_focus "$1" || { echo "FAIL: window $1 never got the focus" >&2; exit 1; }
}

# How many utterances so far match PATTERN. Orca writes its log through a
# buffer: a Shift press, which types nothing, makes it log more until what
# was said comes out.
said_count() {
  local n
  n="$(grep -cE "SPEECH OUTPUT: .*$1" "$LOG" 2>/dev/null)" || true
  echo "${n:-0}"
}

# spoken PATTERN [BEFORE]: waits up to WAIT_SECONDS for more than BEFORE
# (default 0) utterances matching PATTERN.
spoken() {
  local before="${2:-0}" deadline=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < deadline)); do
    (($(said_count "$1") > before)) && return 0
    xdotool key shift
    sleep 0.5
  done
  echo "FAIL: Orca never said $1; it said:" >&2
  grep "SPEECH OUTPUT" "$LOG" | grep -v "shift" | tail -25 >&2
  exit 1
}

# spoken_after KEY PATTERN: KEY is pressed, again each few seconds while
# nothing new matching PATTERN is said (Orca takes in a new window first, and
# keys pressed meanwhile are not read), until it is said or WAIT_SECONDS pass.
# Only for keys that do no harm pressed twice.
spoken_after() {
  local key="$1" pattern="$2" before deadline=$((SECONDS + WAIT_SECONDS))
  before="$(said_count "$pattern")"
  while ((SECONDS < deadline)); do
    xdotool key "$key"
    for _ in 1 2 3 4 5 6; do
      (($(said_count "$pattern") > before)) && return 0
      xdotool key shift
      sleep 0.5
    done
  done
  echo "FAIL: after $key Orca never said $pattern; it said:" >&2
  grep "SPEECH OUTPUT" "$LOG" | grep -v "shift" | tail -25 >&2
  exit 1
}
