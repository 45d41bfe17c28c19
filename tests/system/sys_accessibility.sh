#!/usr/bin/env bash
# The program as a screen reader sees it, over a real accessibility bus.
set -euo pipefail

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
start_display

export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$3/program.log" 2>&1 &
  program=$!
  status=0
  /usr/bin/python3 "$2/tests/system/tools/a11y_probe.py" Corvelle || status=$?
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
  exit $status
' _ "$BIN" "$SRC" "$WORK"
echo "sys_accessibility: all passed"
