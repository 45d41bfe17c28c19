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
command -v orca >/dev/null || fail "orca is not installed"
start_display

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# The pound sign as the currency symbol, so that money is told as money.
mkdir -p "$XDG_CONFIG_HOME/Mossgrove"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xc2\xa3"\n' \
  >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"

LOG="$WORK/orca.log"
dbus-run-session -- bash -c '
  set -euo pipefail
  BIN="$1" LOG="$2" WORK="$3" WAIT_SECONDS="$4" SRC_TOOLS="$5/tests/system/tools"
  source "$5/tests/system/tools/orca_session.sh"
  start_orca

  "$BIN" >"$WORK/program.log" 2>&1 &
  program=$!
  window="$(wait_window_titled "$TITLE")"
  wait_on_accessibility_bus corvelle
  xdotool mousemove --window "$window" 200 100
  focus_window "$window"
  # Orca follows the window once it has told of it.
  spoken "Corvelle v[0-9.]* frame"

  type_heard 100
  alt_heard t
  spoken "Plus Tax £ 17\.50, Grand total £ 117\.50"
  echo "ok - Alt+T: the tax and the total are spoken"
  alt_heard a
  spoken "Minus Tax £ 14\.89, Sub total £ 85\.11"
  echo "ok - Alt+A: the tax and the net amount are spoken"

' _ "$BIN" "$LOG" "$WORK" "$WAIT_SECONDS" "$SRC"
echo "sys_screen_reader: all passed"
