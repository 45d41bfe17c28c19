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

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok - $*"; }

start_display() { # start_display NUMBER
  export DISPLAY=":$1"
  Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.02; done
  fail "Xvfb $DISPLAY did not start"
}
