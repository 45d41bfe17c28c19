#!/usr/bin/env bash
# One program per user, on a real X server: a second start brings the running
# window forward, out of the notification area too, and ends; with
# --minimized it does nothing, with --history it opens the History there.
# Also --help and --version, which print and end
# without any display.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"

# 1. --help and --version with no display at all.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" "$@"; }
for option in --help -h; do
  help="$(headless "$option")" || fail "$option did not end with 0"
  grep -q -- "--minimized" <<<"$help" || fail "$option does not tell of --minimized"
  grep -q -- "--version" <<<"$help" || fail "$option does not tell of --version"
  grep -q -- "--history" <<<"$help" || fail "$option does not tell of --history"
done
for option in --version -v; do
  [[ "$(headless "$option")" == "corvelle $CORVELLE_BUILD_VERSION" ]] || fail "$option did not print corvelle $CORVELLE_BUILD_VERSION"
done
pass "--help and --version print and end without a display"

start_display
export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME"

main_windows() { # the ids of the visible main windows (the tray icon is 444 wide never)
  local id
  for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" == 444 ]] && echo "$id"
  done
  return 0
}
history_windows() { xdotool search --onlyvisible --name '^History$' 2>/dev/null || true; }
one_history() { [[ "$(history_windows | wc -l)" == 1 ]]; }
one_window() { [[ "$(main_windows | wc -l)" == 1 ]]; }
no_window() { [[ -z "$(main_windows)" ]]; }
# Without a window manager the root's children are stacked as X keeps them;
# xwininfo lists the topmost first.
above() { # above A B: window A lies above window B
  local order
  order="$(xwininfo -root -children | awk '/^ +0x/ {print $1}')"
  local a b
  a="$(grep -n -m1 -i "^$(printf '0x%x' "$1")\$" <<<"$order" | cut -d: -f1)"
  b="$(grep -n -m1 -i "^$(printf '0x%x' "$2")\$" <<<"$order" | cut -d: -f1)"
  [[ -n "$a" && -n "$b" && "$a" -lt "$b" ]]
}
second_start() { # second_start [OPTIONS...]: a later start, which must end with 0
  local status=0
  timeout 20 "$BIN" "$@" >>"$WORK/second.log" 2>&1 || status=$?
  [[ "$status" == 0 ]] || fail "a second start ended with $status: $(cat "$WORK/second.log")"
}

# A tray host, so that Minimize hides the window in the notification area.
trayer --edge bottom --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
  >/dev/null 2>&1 &
PIDS+=($!)
wait_for xdotool search --classname trayer >/dev/null || fail "trayer did not start"

"$BIN" >"$WORK/first.log" 2>&1 &
FIRST=$!
PIDS+=("$FIRST")
wait_for one_window || fail "the first start showed no window"
WINDOW="$(main_windows)"

# 2. Another program's window covers Corvelle; a second start raises Corvelle.
xlogo -geometry 1000x700+0+0 >/dev/null 2>&1 &
PIDS+=($!)
wait_for xdotool search --onlyvisible --class xlogo >/dev/null || fail "xlogo did not map"
COVER="$(xdotool search --onlyvisible --class xlogo | head -1)"
wait_for above "$COVER" "$WINDOW" || fail "xlogo does not cover the window"
second_start
wait_for above "$WINDOW" "$COVER" || fail "the second start did not raise the first window"
one_window || fail "two windows after a second start: $(main_windows | tr '\n' ' ')"
[[ "$(main_windows)" == "$WINDOW" ]] || fail "the window shown is not the first one's"
kill -0 "$FIRST" 2>/dev/null || fail "the first program ended"
pass "a second start raises the running window and ends; one window"

# 3. In the notification area: a minimised start leaves it there, a plain
# start brings it back.
# Typed on the keyboard itself (XTEST): keys sent to the window alone come
# twice to a window that hid on the first.
xdotool mousemove --window "$WINDOW" 200 5
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+z
wait_for no_window || fail "Minimize did not hide the window in the tray"
second_start --minimized
sleep 1
no_window || fail "a start with --minimized brought the window back"
pass "a second start with --minimized does nothing"
second_start
wait_for one_window || fail "a second start did not bring the window out of the tray"
[[ "$(main_windows)" == "$WINDOW" ]] || fail "the window shown is not the first one's"
pass "a second start brings the window out of the notification area"

# The History asked for by a later start opens in the running program, once.
[[ -z "$(history_windows)" ]] || fail "a History window before it was asked for"
second_start --history
wait_for one_history || fail "a second start with --history did not open the History"
second_start --history
sleep 1
one_history || fail "two History windows after two starts with --history"
one_window || fail "a start with --history made another main window"
pass "a second start with --history opens the running program's History"

# 4. A lock left by a program that died is taken over.
kill -9 "$FIRST"
wait "$FIRST" 2>/dev/null || true
wait_for no_window || fail "the killed program's window stayed"
wait_for eval '[[ -z "$(history_windows)" ]]' || fail "the killed program's History stayed"
"$BIN" --history >"$WORK/third.log" 2>&1 &
PIDS+=($!)
wait_for one_window || fail "after a crash, a new start showed no window"
wait_for one_history || fail "a first start with --history did not open the History"
pass "a new start after a crash takes over; a first start with --history shows the History"
echo "sys_single_instance: all passed"
