#!/usr/bin/env bash
# The program with a real screen reader: Orca on an accessibility bus under
# Xvfb, its debug log recording every utterance it would speak. After Alt+T
# the tax and the total are spoken, after Alt+A the tax and the net amount.
# (How the fields and buttons are named on the bus: sys_accessibility.sh.)
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
source "$SRC/tests/system/tools/orca_test.sh"
command -v orca >/dev/null || fail "orca is not installed"
start_display

pound_home

with_orca '
  xdotool mousemove --window "$window" 200 100
  focus_window "$window"
  # Orca follows the window once it has told of it.
  spoken "Corvelle v[0-9.]* frame"

  xdotool type --delay 50 100
  xdotool key alt+t
  spoken "Plus Tax £ 17\.50, Grand total £ 117\.50"
  echo "ok - Alt+T: the tax and the total are spoken"
  xdotool key alt+a
  spoken "Minus Tax £ 14\.89, Sub total £ 85\.11"
  echo "ok - Alt+A: the tax and the net amount are spoken"
'
echo "sys_screen_reader: all passed"
