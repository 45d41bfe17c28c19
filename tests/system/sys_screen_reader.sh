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
  BIN="$1" LOG="$2" WORK="$3" WAIT_SECONDS="$4"
  # until_true COMMAND...: polls COMMAND until it succeeds, for WAIT_SECONDS at most.
  until_true() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
      ((SECONDS < deadline)) || return 1
      sleep 0.05
    done
  }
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
  # Ready once it listens for objects that appear. Speech needs no
  # synthesiser here: Orca logs what it would say all the same.
  ready="registering listener for: object:state-changed:showing"
  until_true grep -q "$ready" "$LOG" 2>/dev/null || { echo "FAIL: Orca did not start" >&2; exit 1; }
  sleep 1

  "$BIN" >"$WORK/program.log" 2>&1 &
  program=$!
  shown() { xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | head -1 | grep .; }
  window="$(until_true shown)" || { echo "FAIL: no window" >&2; exit 1; }
  xdotool mousemove --window "$window" 200 100
  xdotool windowfocus --sync "$window" 2>/dev/null || true

  heard() { # heard PATTERN TRIES: whether Orca said something matching PATTERN
    # Orca writes its log through a buffer: a Shift press, which types
    # nothing, makes it log more until what was said comes out.
    for _ in $(seq "$2"); do
      grep -E "SPEECH OUTPUT: .*$1" "$LOG" >/dev/null 2>&1 && return 0
      xdotool key shift
      sleep 0.5
    done
    return 1
  }
  spoken() { # spoken PATTERN: waits up to WAIT_SECONDS for an utterance matching PATTERN
    heard "$1" $((WAIT_SECONDS * 2)) && return 0
    echo "FAIL: Orca never said $1; it said:" >&2
    grep "SPEECH OUTPUT" "$LOG" | grep -v "shift" | tail -25 >&2
    exit 1
  }
  xdotool type --delay 50 100
  xdotool key alt+t
  spoken "Plus Tax £ 17\.50, Grand total £ 117\.50"
  echo "ok - Alt+T: the tax and the total are spoken"
  xdotool key alt+a
  spoken "Minus Tax £ 14\.89, Sub total £ 85\.11"
  echo "ok - Alt+A: the tax and the net amount are spoken"

' _ "$BIN" "$LOG" "$WORK" "$WAIT_SECONDS"
echo "sys_screen_reader: all passed"
