#!/usr/bin/env bash
# A clipboard that does not answer never holds the window: under Xvfb and
# openbox a small X client holds the clipboard and the primary selection and
# never answers; Ctrl+V, the context menu's Paste and a middle click each
# leave the window answering keys, and the refusal is said. A 64 MiB
# clipboard is refused without being read whole (tools/silent_clipboard_probe.py).
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
OWNER="${CORVELLE_BINARY_DIR:?}/tests/silent_owner"
[[ -x "$OWNER" ]] || fail "no $OWNER: build the tests first"
for tool in xclip xdotool openbox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not take windows"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache" WORK
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

LANG=C.UTF-8 LANGUAGE="" LC_ALL="" dbus-run-session -- bash -c '
  set -euo pipefail
  BIN="$1" WORK="$2" SRC="$3" OWNER="$4"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program.log" 2>&1 &
  program=$!
  status=0
  /usr/bin/python3 -u "$SRC/tests/system/tools/silent_clipboard_probe.py" "$SRC" "$OWNER" "$program" || status=$?
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
  exit $status
' _ "$BIN" "$WORK" "$SRC" "$OWNER" || {
  sed "s/^/program: /" "$WORK/program.log" >&2
  fail "a clipboard that does not answer"
}
echo "sys_silent_clipboard: all passed"
