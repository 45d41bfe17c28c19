#!/usr/bin/env bash
# The end of a session saves what Exit saves: the real program under a
# session bus and openbox, € chosen, the sound switched on, the window moved
# and two sums made, then ended as a logout ends it (SIGTERM, SIGHUP, and a
# session manager's save-yourself and die): the store holds MoneySym, Left,
# Top and Sound, and the history both sums. Then a start with no session
# bus, and one with a bus that does not answer: the window maps, and no bus
# of its own is left behind.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
# strace does not end on TERM while it holds the ending threads of the
# program it traces (it would keep them, and the test, for good): KILL.
STRACE=""
trap '[[ -z "$STRACE" ]] || kill -KILL "$STRACE" 2>/dev/null; cleanup' EXIT
MANAGER="${CORVELLE_BINARY_DIR:?}/tests/session_manager"
for tool in xdotool openbox dbus-daemon strace; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x "$MANAGER" ]] || fail "no $MANAGER: build the tests first"

start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not take windows"

key() { # key WINDOW KEYS...
  local window="$1"; shift
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --delay 40 "$@"
}
frame_at() { # frame_at WINDOW: the frame's outer top-left, "X Y"
  local frame
  frame="$(xwininfo -id "$1" -frame 2>/dev/null)" || return 1
  echo "$(awk '/Absolute upper-left X/ {print $NF}' <<<"$frame") $(awk '/Absolute upper-left Y/ {print $NF}' <<<"$frame")"
}
moved_from() { # moved_from WINDOW "X Y": the frame is no longer there
  local now
  now="$(frame_at "$1")" && [[ "$now" != "$2" ]]
}
# A menu of the program is open: a window of its own that is not the main one.
menu_shown() {
  local id
  for id in $(xdotool search --onlyvisible --classname corvelle 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" != 444 ]] &&
      [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Height:/ {print $NF}')" -gt 40 ]] && return 0
  done
  return 1
}
no_menu_shown() { ! menu_shown; }
entries() { grep -c $'\tadd\t' "$1" 2>/dev/null || true; }
two_entries() { [[ "$(entries "$1")" == 2 ]]; }

# prepare NAME: a home of its own, the program started in it.
prepare() {
  local name="$1"; shift
  local home="$WORK/$name"
  export HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
  export XDG_CACHE_HOME="$home/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  STORE="$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"
  HISTORY="$XDG_DATA_HOME/corvelle/history.txt"
  LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program-$name.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
  MAIN="$(wait_for main_window)" || fail "$name: the main window never mapped"
}

# use NAME: € chosen, the sound on, the window moved, two sums.
use() {
  local name="$1"
  # Defaults: the third item is the euro, the seventh the sound switch.
  key "$MAIN" alt+d
  wait_for menu_shown || fail "$name: the Defaults menu did not open"
  xdotool key --delay 40 Down Down Return
  wait_for no_menu_shown || fail "$name: the Defaults menu did not close"
  key "$MAIN" alt+d
  wait_for menu_shown || fail "$name: the Defaults menu did not open again"
  xdotool key --delay 40 Down Down Down Down Down Down Return
  wait_for no_menu_shown || fail "$name: the Defaults menu did not close again"
  local before
  before="$(frame_at "$MAIN")"
  xdotool windowmove "$MAIN" 300 200
  wait_for moved_from "$MAIN" "$before" || fail "$name: the window did not move from $before"
  key "$MAIN" 1 0 0 alt+t
  key "$MAIN" 5 alt+t
}

# ended_well NAME: the program ended by itself, with status 0, and saved.
ended_well() {
  local name="$1" status=0
  wait_for ended "$PROGRAM" || fail "$name: the program did not end"
  wait "$PROGRAM" || status=$?
  ((status == 0)) || { cat "$WORK/program-$name.log" >&2; fail "$name: the program ended with $status"; }
  [[ -f "$STORE" ]] || fail "$name: no settings stored"
  local stored left=300 top=200
  stored="$(cat "$STORE")"
  grep -qF '"MoneySym"="€"' <<<"$stored" || fail "$name: MoneySym is not €: $stored"
  grep -qF '"Sound"="1"' <<<"$stored" || fail "$name: Sound is not 1: $stored"
  grep -qF "\"Left\"=\"$left\"" <<<"$stored" || fail "$name: Left is not $left: $stored"
  grep -qF "\"Top\"=\"$top\"" <<<"$stored" || fail "$name: Top is not $top: $stored"
  two_entries "$HISTORY" || fail "$name: the history holds $(entries "$HISTORY") sums, not 2"
  pass "$name: the four settings stored and both sums in the history"
}

export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
PIDS+=($!)
wait_for test -S "$WORK/bus" || fail "the session bus did not start"

for signal in TERM HUP; do
  prepare "$signal"
  use "$signal"
  kill -"$signal" "$PROGRAM"
  ended_well "SIG$signal"
done

# A session manager's save-yourself for a shutdown, then die.
mkfifo "$WORK/manager.in"
"$MANAGER" <"$WORK/manager.in" >"$WORK/manager.out" 2>&1 &
PIDS+=($!)
exec 7>"$WORK/manager.in"
wait_for test -s "$WORK/manager.out" || fail "the session manager did not start"
export SESSION_MANAGER="$(head -n1 "$WORK/manager.out")"
prepare session-manager
unset SESSION_MANAGER
wait_for grep -qx registered "$WORK/manager.out" || fail "the program did not register with the session manager"
use session-manager
echo save >&7
wait_for grep -qx saved "$WORK/manager.out" || fail "the program did not answer save-yourself: $(cat "$WORK/manager.out")"
ended_well session-manager
exec 7>&-

# A second signal while the first one's saving waits ends the program at
# once, with the status of that signal: strace holds every flush 5 s, so
# the saving after the first TERM is still waiting when the second comes.
prepare twice
key "$MAIN" 1 alt+t
strace -f -p "$PROGRAM" -o /dev/null -e trace=fdatasync -e inject=fdatasync:delay_enter=5000000 \
  2>"$WORK/strace.log" &
STRACE=$!
wait_for grep -q attached "$WORK/strace.log" || fail "strace did not attach: $(cat "$WORK/strace.log")"
key "$MAIN" 2 alt+t
kill -TERM "$PROGRAM"
sleep 0.3
kill -TERM "$PROGRAM"
status=0
wait "$PROGRAM" || status=$?
kill -KILL "$STRACE" 2>/dev/null || true
wait "$STRACE" 2>/dev/null || true
STRACE=""
((status == 143)) || fail "two TERMs: the program ended with $status, not at once by the second"
pass "a second TERM during the first one's saving ends the program at once"

# No session bus at all: the window maps, and no bus of its own stays
# (libdbus launches one through dbus-launch, where that is installed).
unset DBUS_SESSION_BUS_ADDRESS
launched() { pgrep -u "$(id -u)" -c -f 'dbus-launch.*--autolaunch' || true; }
buses_before="$(launched)"
WAIT_SECONDS=20
prepare no-bus
kill -TERM "$PROGRAM"
wait_for ended "$PROGRAM" || fail "no bus: the program did not end"
if command -v dbus-launch >/dev/null; then
  [[ "$(launched)" == "$buses_before" ]] || fail "no bus: a bus of the program's own stayed behind"
  pass "without a session bus the window maps and no bus is launched"
else
  pass "without a session bus the window maps (no dbus-launch here to launch one)"
fi

# A session bus that takes connections and never answers: the window maps
# all the same, in about the usual time (waiting for the bus took minutes).
/usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$WORK/deaf-bus" &
PIDS+=($!)
wait_for test -S "$WORK/deaf-bus" || fail "the silent bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/deaf-bus"
WAIT_SECONDS=10
prepare silent-bus
kill -TERM "$PROGRAM"
wait_for ended "$PROGRAM" || fail "a silent bus: the program did not end"
pass "with a session bus that does not answer the window maps"
echo "sys_session_end: all passed"
