#!/usr/bin/env bash
# The program as a screen reader sees it, over a real accessibility bus.
set -euo pipefail

BIN="${CORVELLE_BINARY_DIR:?}/src/corvelle"
SRC="${CORVELLE_SOURCE_DIR:?}"
WORK="$(mktemp -d)"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

export DISPLAY=:94
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done

export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$3/program.log" 2>&1 &
  program=$!
  status=0
  /usr/bin/python3 "$2/tests/tools/a11y_probe.py" corvelle || status=$?
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
  exit $status
' _ "$BIN" "$SRC" "$WORK"
echo "sys_accessibility: all passed"
