#!/usr/bin/env bash
# How soon the process is gone after Exit is clicked, on real Wayland
# compositors (sway with swaybar's tray, weston, mutter; headless, from
# Debian's packages) and on X11 (Xvfb with openbox): five times each, Exit
# from the tray menu of a minimised start, and on mutter and X11 also Exit
# of the shown window's menu bar pressed through the accessibility bus. The
# goal is absolute, with no yardstick: every exit within 100 ms of the click.
#   bench/bench_exit.sh [BUILD_DIR]   (default: build; from a build tree's
#   bench folder, that tree)
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SOURCE="$(cd "$HERE/.." && pwd)"
[[ -f "$SOURCE/tests/system/tools/xsession.sh" ]] || SOURCE="$(cd "$HERE/../.." && pwd)"
export CORVELLE_SOURCE_DIR="${CORVELLE_SOURCE_DIR:-$SOURCE}"
if [[ $# -gt 0 ]]; then
  export CORVELLE_BINARY_DIR="$1"
elif [[ -x "$HERE/../bin/corvelle" ]]; then
  export CORVELLE_BINARY_DIR="$HERE/.."
else
  export CORVELLE_BINARY_DIR="$CORVELLE_SOURCE_DIR/build"
fi
source "$CORVELLE_SOURCE_DIR/tests/system/tools/xsession.sh"
source "$CORVELLE_SOURCE_DIR/tests/system/tools/wayland_session.sh"
[[ -x "$BIN" ]] || fail "no $BIN: build first"
GOAL_MS=100
TOOLS="$(readable_copy "$CORVELLE_SOURCE_DIR"/tests/system/tools/{sni_host.py,a11y_probe.py})"
USER_BIN="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
host() { as_session_user /usr/bin/python3 "$TOOLS/sni_host.py" "$@"; }
FIGURES=()
missed=0

note() { # note WHERE MS
  FIGURES+=("$1 $2")
  awk -v ms="$2" -v goal="$GOAL_MS" 'BEGIN { exit !(ms <= goal) }' || missed=1
}

from_tray() { # from_tray WHERE PLATFORM
  local i pid ms
  for i in 1 2 3 4 5; do
    as_session_user env QT_QPA_PLATFORM="$2" "$USER_BIN" --minimized >/dev/null 2>&1 &
    pid=$!
    PIDS+=("$pid")
    host show >/dev/null || fail "$1: no icon"
    ms="$(host exit "$pid" | sed -n 's/^exit ms: //p')"
    note "$1, tray menu" "${ms:-99999}"
  done
}

from_menu_bar() { # from_menu_bar WHERE PLATFORM: the shown window's Exit
  local i pid
  for i in 1 2 3 4 5; do
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM="$2" "$BIN" >/dev/null 2>&1 &
    pid=$!
    PIDS+=("$pid")
    note "$1, menu bar" "$(/usr/bin/python3 - "$TOOLS" "$pid" <<'PY'
import sys, time, threading
sys.path.insert(0, sys.argv[1])
import a11y_probe
from sni_host import gone
app = a11y_probe.find_app("corvelle")
a11y_probe.wait_for(lambda: a11y_probe.main_window_showing(app), "no window")
item = a11y_probe.find(app, "menu item", "Exit")
time.sleep(0.5)
start = time.monotonic()
# The press is answered only as the program goes; it is not waited for.
threading.Thread(target=lambda: a11y_probe.press(item), daemon=True).start()
while not gone(int(sys.argv[2])):
    time.sleep(0.001)
print(f"{(time.monotonic() - start) * 1000:.1f}")
PY
)"
  done
}

if id nobody >/dev/null 2>&1 && command -v sway >/dev/null; then
  start_sway
  from_tray sway wayland
fi
start_weston
host serve >"$WORK/host-weston.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/host-weston.log"
from_tray weston wayland
start_mutter
host serve >"$WORK/host-mutter.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/host-mutter.log"
from_tray mutter wayland
from_menu_bar mutter wayland
unset WAYLAND_DISPLAY
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
from_menu_bar "X11 (openbox)" xcb

echo "Exit to process gone, ms (goal: every one <= $GOAL_MS):"
printf '%s\n' "${FIGURES[@]}" | awk '{ ms = $NF; $NF = ""; sub(/ $/, ""); rows[$0] = rows[$0] " " ms }
  END { for (r in rows) printf "  %-22s %s\n", r ":", rows[r] }' | sort
if ((missed)); then
  echo "bench_exit: goal missed"
  exit 1
fi
echo "bench_exit: goal met"
