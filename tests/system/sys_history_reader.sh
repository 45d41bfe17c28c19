#!/usr/bin/env bash
# The History window with a real screen reader: Orca on an accessibility bus
# under Xvfb and openbox. Two sums, Ctrl+H, then the arrow keys: each entry
# selected is spoken as its one line, with the results as they were shown.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
source "$SRC/tests/system/tools/orca_test.sh"
command -v orca >/dev/null || fail "orca is not installed"
command -v openbox >/dev/null || fail "openbox is not installed"
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"

pound_home

with_orca '
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  # Orca follows the window once it has told of it.
  spoken "Corvelle v[0-9.]* frame"

  xdotool type --delay 50 100
  xdotool key alt+t
  spoken "Grand total £ 117\.50"
  xdotool key alt+c
  xdotool type --delay 50 200
  xdotool key alt+t
  spoken "Grand total £ 235\.00"

  xdotool key ctrl+h
  history="$(wait_window_titled "^History")"
  xdotool windowactivate --sync "$history" 2>/dev/null || xdotool windowfocus --sync "$history"
  spoken "History dialog"
  # The newest entry first; Down selects the older one, Up the newer again
  # (a second press at either end changes nothing).
  spoken_after Down "Add tax: 100 at 17\.5 %, tax £ 17\.50, total £ 117\.50"
  echo "ok - the older entry is spoken as one line when selected"
  spoken_after Up "Add tax: 200 at 17\.5 %, tax £ 35\.00, total £ 235\.00"
  echo "ok - the newer entry is spoken as one line when selected"
'
echo "sys_history_reader: all passed"
