#!/usr/bin/env bash
# How soon the process is gone after Exit is clicked, on real Wayland
# compositors (sway with swaybar's tray, weston, mutter; headless, from
# Debian's packages) and on X11 (Xvfb with openbox): five times each, Exit
# from the tray menu of a minimised start; on sway also Alt+X typed on the
# shown window just after a sum's sound cue; on mutter and X11 Exit of the
# shown window's menu bar pressed through the accessibility bus. The
# goal is absolute: every exit within 100 ms of the click, so the figure of
# each desktop is its slowest exit (its median beside it). Exits 1 when a
# goal is missed; CORVELLE_BENCH_TIGHTEN=FACTOR makes the goal FACTOR times
# harder.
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
TIGHTEN="${CORVELLE_BENCH_TIGHTEN:-1}"
GOAL_MS="$(awk -v t="$TIGHTEN" 'BEGIN { if (!(t > 0)) t = 1; printf "%g", 100 / t }')"
TOOLS="$(readable_copy "$CORVELLE_SOURCE_DIR"/tests/system/tools/{sni_host.py,a11y_probe.py})"
USER_BIN="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
host() { as_session_user /usr/bin/python3 "$TOOLS/sni_host.py" "$@"; }
FIGURES=()

note() { # note WHERE MS
  FIGURES+=("$1|$2")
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

# from_keys WHERE: on sway, the shown window as a user has it: a sum with
# its sound cue played by a sound server of the session's own, then Alt+X
# typed on a virtual keyboard (the window's Exit); timed from the key.
from_keys() {
  local i pid
  mkdir -p "$SESSION_HOME/config/Mossgrove"
  printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"TaxRate"="17.5"\n"Sound"="1"\n' \
    >"$SESSION_HOME/config/Mossgrove/Corvelle.reg"
  chown -R "$SESSION_USER:nogroup" "$SESSION_HOME/config"
  as_session_user pulseaudio -D -n --exit-idle-time=-1 --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix || fail "$1: the sound server did not start"
  wait_for as_session_user pactl info >/dev/null 2>&1 || fail "$1: the sound server does not answer"
  # Headless sway has no keyboard: one that waits gives the seat its focus.
  as_session_user wtype -s 3600000 -k F24 &
  PIDS+=($!)
  for i in 1 2 3 4 5; do
    as_session_user env QT_QPA_PLATFORM=wayland "$USER_BIN" >/dev/null 2>&1 &
    pid=$!
    PIDS+=("$pid")
    shown() { as_session_user swaymsg -t get_tree | grep -q '"app_id": "example.mossgrove.corvelle"'; }
    wait_for shown || fail "$1: no window"
    sleep 0.5
    as_session_user wtype 100
    as_session_user wtype -M alt t -m alt
    playing() { as_session_user pactl list sink-inputs short | grep -q .; }
    wait_for playing || fail "$1: no cue played"
    as_session_user wtype -M alt x -m alt
    local start
    start="$(date +%s%N)"
    until [[ ! -e "/proc/$pid/stat" ]] || [[ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" == Z ]]; do
      sleep 0.001
    done
    note "$1, Alt+X after a cue" "$(awk -v ns="$(($(date +%s%N) - start))" 'BEGIN { printf "%.1f", ns / 1e6 }')"
  done
  as_session_user pulseaudio --kill || true
}

if id nobody >/dev/null 2>&1 && command -v sway >/dev/null; then
  start_sway
  from_tray sway wayland
  from_keys sway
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

# One line a desktop and way of exiting, as every benchmark prints its goals.
echo "Exit to process gone, 5 exits each; load average now $(cut -d' ' -f1 /proc/loadavg) on $(nproc) processors"
printf '%s\n' "${FIGURES[@]}" | awk -F'|' -v goal="$GOAL_MS" '
  { n[$1]++; ms[$1, n[$1]] = $2; if (!($1 in order)) { order[$1] = ++rows; name[rows] = $1 } }
  END {
    missed = 0
    for (r = 1; r <= rows; r++) {
      w = name[r]; k = n[w]
      for (i = 1; i <= k; i++) v[i] = ms[w, i] + 0
      for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      met = v[k] <= goal
      missed += !met
      printf "%-40s %-24s %-30s goal %-14s %s\n", "  " w, sprintf("slowest %.1f ms", v[k]),
        sprintf("median %.1f ms of %d", v[int((k + 1) / 2)], k), "<= " goal " ms", met ? "met" : "NOT MET"
    }
    exit missed > 0
  }' || {
  echo "bench_exit: every exit within $GOAL_MS ms: goal not met" >&2
  exit 1
}
