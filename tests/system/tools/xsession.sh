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

# A runtime folder of the test's own: the program's one-instance lock and
# socket live there, so a test never meets a program of another test run.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok - $*"; }

start_display() { # start_display: a new Xvfb on a free display number, made DISPLAY
  local fifo="$WORK/displayfd.$RANDOM"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  PIDS+=($!)
  local number=""
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [[ -n "$number" ]] || fail "Xvfb did not start"
  export DISPLAY=":$number"
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.02; done
  fail "Xvfb $DISPLAY did not answer"
}
