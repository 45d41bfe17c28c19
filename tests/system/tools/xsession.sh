# Shared by the system tests that run the real program on a virtual X display.
# Source it; it sets BIN, WORK and a cleanup that stops every process in PIDS.

BIN="${CORVELLE_BINARY_DIR:?}/bin/corvelle"
WORK="$(mktemp -d)"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A runtime folder of the test's own: the program's one-instance lock and
# socket live there, so a test never meets a program of another test run.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }

# readable_copy FILE...: copies FILEs into a folder of the test's that every
# user can read and run, and prints that folder. Another user cannot reach
# the checkout when it lies in root's home (mode 700, as on a fresh machine).
readable_copy() {
  local dir="$WORK/readable"
  chmod 711 "$WORK"
  mkdir -p "$dir"
  cp -p "$@" "$dir/"
  chmod -R a+rX "$dir"
  echo "$dir"
}
pass() { echo "ok - $*"; }

# How long a wait for something the test set going may take. A loaded machine
# is slow to map a window or end a program; a fault still ends the test.
WAIT_SECONDS=60

# wait_for COMMAND...: runs COMMAND every 20 ms until it succeeds, and prints
# what that run printed; false once WAIT_SECONDS have passed without.
wait_for() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
}

# Settings, history and cache folders of the test's own, unless it sets
# others: a program started without them would share the user's real ones
# with every other run on the machine.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# A session bus of the test's own, for every program it starts: with none,
# libdbus would start one itself (dbus-launch --autolaunch), which outlives
# the test and may be found by the next program on the same display number.
# A test may set up another (start_session_bus in wayland_session.sh).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/session-bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
PIDS+=($!)
wait_for test -S "$WORK/session-bus" || fail "the test's session bus did not start"

# The window manager has taken over the display.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
# The window manager takes a window mapped now: it gives an xlogo window a
# WM_STATE within 3 s. A window mapped while openbox is still starting,
# after it has announced itself, can be left unmanaged for good, so this is
# asked again with a new window until it holds.
wm_takes_windows() {
  local logo id taken=1 deadline=$((SECONDS + 3))
  xlogo -geometry 16x16+0+0 >/dev/null 2>&1 &
  logo=$!
  while ((taken && SECONDS < deadline)); do
    for id in $(xdotool search --class xlogo 2>/dev/null || true); do
      xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && taken=0
    done
    sleep 0.02
  done
  kill "$logo" 2>/dev/null
  wait "$logo" 2>/dev/null || true
  return "$taken"
}
# A process has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

# The program's main window: the visible window titled TITLE (a pattern the
# test sets) that is 444 wide; the tray icon carries the title too.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" == 444 ]] && { echo "$id"; return 0; }
  done
  return 1
}
no_main_window() { ! main_window >/dev/null; }

# The program's tray menu: a visible window of its own, neither the main
# window (444 wide) nor the icon.
tray_menu() {
  local id h w
  for id in $(xdotool search --onlyvisible --classname corvelle 2>/dev/null || true); do
    h="$(xwininfo -id "$id" 2>/dev/null | awk '/Height:/ {print $NF}')"
    w="$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')"
    ((h > 40 && h < 150 && w != 444)) && { echo "$id"; return 0; }
  done
  return 1
}

start_display() { # start_display [WxH]: a new Xvfb (1280x800 unless given) on a free display number, made DISPLAY
  local fifo="$WORK/displayfd.$RANDOM"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  PIDS+=($!)
  local number=""
  read -r -t "$WAIT_SECONDS" number <"$fifo" || true
  rm -f "$fifo"
  [[ -n "$number" ]] || fail "Xvfb did not start"
  export DISPLAY=":$number"
  wait_for xdpyinfo >/dev/null 2>&1 || fail "Xvfb $DISPLAY did not answer"
}
