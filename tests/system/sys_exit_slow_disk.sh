#!/usr/bin/env bash
# Exit on a disk that hangs: the real program under Xvfb and openbox, two
# sums saved, then strace delays every fdatasync by 30 s, a third sum is
# made and Exit chosen. Its question comes within 2 s (the window did not
# die waiting for the save), and after Yes the program is gone within 2 s,
# whatever the disk still does; the two sums saved before are in the file,
# and the settings file is whole.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"
source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
# strace does not end on TERM while it holds the ending threads of the
# program it traces (it would keep them, and the test, for good): KILL.
STRACE=""
trap '[[ -z "$STRACE" ]] || kill -KILL "$STRACE" 2>/dev/null; cleanup' EXIT
for tool in xdotool openbox strace; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not take windows"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
HISTORY="$XDG_DATA_HOME/corvelle/history.txt"
STORE="$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"

key() { # key WINDOW KEYS...
  local window="$1"; shift
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --delay 40 "$@"
}
entries() { grep -c $'\tadd\t' "$HISTORY" 2>/dev/null || true; }
saved() { [[ "$(entries)" == "$1" ]]; }
windows() { xdotool search --onlyvisible --classname corvelle 2>/dev/null | sort || true; }
# A window of the program that was not there before: the question.
new_window() { comm -13 <(echo "$1") <(windows) | grep -q .; }
# The program has ended: gone, or its main thread a zombie. strace holds the
# ending threads of a traced program until its delay of the moment is over,
# so the process is only released when that flush would have ended.
exited() { ended "$1" || [[ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" == Z ]]; }
# Seconds since $1 (from date +%s.%N), to two places.
since() { awk -v start="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", now - start }'; }

LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
main="$(wait_for main_window)" || fail "the main window never mapped"
key "$main" 1 0 0 alt+t
key "$main" 5 alt+t
wait_for saved 2 || fail "the two sums were not saved (the file holds $(entries))"
store_before="$(cat "$STORE")"

# From here on the disk hangs in every flush.
strace -f -p "$PROGRAM" -o /dev/null -e trace=fdatasync -e inject=fdatasync:delay_enter=30000000 \
  2>"$WORK/strace.log" &
STRACE=$!
# "Process N attached with T threads": every thread of the program.
attached() { grep -q attached "$WORK/strace.log"; }
wait_for attached || fail "strace did not attach: $(cat "$WORK/strace.log")"
key "$main" 7 alt+t
# The third sum's save is under way and hangs.
sleep 0.5
saved 2 || fail "the third sum was saved: strace delays nothing"

before="$(windows)"
start="$(date +%s.%N)"
key "$main" alt+x
WAIT_SECONDS=2 wait_for new_window "$before" || fail "Exit's question did not come within 2 s"
pass "Exit's question came after $(since "$start") s with the disk hanging"
key "$(comm -13 <(echo "$before") <(windows) | head -n1)" y
start="$(date +%s.%N)"
WAIT_SECONDS=2 wait_for exited "$PROGRAM" || fail "the program did not end within 2 s of Yes"
pass "the program ended $(since "$start") s after Yes"
kill -KILL "$STRACE" 2>/dev/null || true
wait "$STRACE" 2>/dev/null || true
STRACE=""
saved 2 || fail "the history lost sums saved before the disk hung: $(entries) left"
[[ "$(cat "$STORE")" == "$store_before" ]] || fail "the settings file changed: $(cat "$STORE")"
pass "the two sums saved before are in the file, the settings file is whole"
echo "sys_exit_slow_disk: all passed"
