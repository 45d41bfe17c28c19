#!/usr/bin/env bash
# The History window with a real screen reader: Orca on an accessibility bus
# under Xvfb and openbox. Two sums, Ctrl+H, then the arrow keys: each entry
# selected is spoken as its one line, with the results as they were shown.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
command -v orca >/dev/null || fail "orca is not installed"
command -v openbox >/dev/null || fail "openbox is not installed"
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.02; done

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p "$XDG_CONFIG_HOME/Mossgrove"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xc2\xa3"\n' \
  >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"

LOG="$WORK/orca.log"
dbus-run-session -- bash -c '
  set -euo pipefail
  BIN="$1" LOG="$2" WORK="$3"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
  orca --replace --debug-file="$LOG" >"$WORK/orca.out" 2>&1 &
  orca=$!
  program=""
  finish() {
    for pid in $program $orca; do kill "$pid" 2>/dev/null || true; done
    for _ in $(seq 50); do
      kill -0 $program $orca 2>/dev/null || break
      sleep 0.1
    done
    for pid in $program $orca; do kill -9 "$pid" 2>/dev/null || true; done
  }
  trap finish EXIT
  ready="registering listener for: object:state-changed:showing"
  for _ in $(seq 600); do grep -q "$ready" "$LOG" 2>/dev/null && break; sleep 0.05; done
  grep -q "$ready" "$LOG" 2>/dev/null || { echo "FAIL: Orca did not start" >&2; exit 1; }
  sleep 1

  "$BIN" >"$WORK/program.log" 2>&1 &
  program=$!
  find_window() { # find_window PATTERN: the visible window whose title matches
    local window=""
    for _ in $(seq 500); do
      window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
      [[ -n "$window" ]] && break
      sleep 0.02
    done
    [[ -n "$window" ]] || { echo "FAIL: no window $1" >&2; exit 1; }
    echo "$window"
  }
  window="$(find_window "$TITLE")"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

  heard() { # heard PATTERN TRIES
    for _ in $(seq "$2"); do
      grep -E "SPEECH OUTPUT: .*$1" "$LOG" >/dev/null 2>&1 && return 0
      xdotool key shift
      sleep 0.5
    done
    return 1
  }
  spoken() { # spoken PATTERN: waits up to 20 s for an utterance matching PATTERN
    heard "$1" 40 && return 0
    echo "FAIL: Orca never said $1; it said:" >&2
    grep "SPEECH OUTPUT" "$LOG" | grep -v "shift" | tail -25 >&2
    exit 1
  }
  xdotool type --delay 50 100
  xdotool key alt+t
  spoken "Grand total £ 117\.50"
  xdotool key alt+c
  xdotool type --delay 50 200
  xdotool key alt+t
  spoken "Grand total £ 235\.00"

  xdotool key ctrl+h
  history="$(find_window "^History")"
  xdotool windowactivate --sync "$history" 2>/dev/null || xdotool windowfocus --sync "$history"
  spoken "History dialog"
  # Orca takes in the window first; keys pressed before that are taken as
  # part of its opening and not read.
  sleep 2
  # The newest entry first; Down selects the older one.
  xdotool key Down
  spoken "Add tax: 100 at 17\.5 %, tax £ 17\.50, total £ 117\.50"
  echo "ok - the older entry is spoken as one line when selected"
  xdotool key Up
  spoken "Add tax: 200 at 17\.5 %, tax £ 35\.00, total £ 235\.00"
  echo "ok - the newer entry is spoken as one line when selected"
' _ "$BIN" "$LOG" "$WORK"
echo "sys_history_reader: all passed"
