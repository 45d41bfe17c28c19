#!/usr/bin/env bash
# The history's file when something is wrong with it, seen as the user sees
# it on a real X server: the boxes are read over the accessibility bus. A
# FIFO in its place does not stop the start; a file that cannot be read
# (mode 000, another user's, a link to another user's) is left as it was,
# with one message; a save that fails (folder 0555, a folder in the file's
# place, a full disk) says so once and Exit asks; two programs sharing the
# file keep each other's sums; a single-instance lock held by a program that
# does not answer is told in a box.
set -euo pipefail
source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
start_display

user_bin="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
tools="$(readable_copy "$CORVELLE_SOURCE_DIR"/tests/system/tools/{a11y_probe,history_probe}.py)"

# run_as USER HOME [ENV=VALUE...] -- STEP...: the program as USER with a home
# of its own and a session bus of its own, driven by history_probe.py; ends
# with the probe's status (the program is stopped if it still runs).
run_as() {
  local user="$1" home="$2" envs=()
  shift 2
  while [[ "$1" != -- ]]; do envs+=("$1"); shift; done
  shift
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  chown "$user" "$home" "$home/runtime"
  setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups env -i PATH=/usr/bin:/bin \
    DISPLAY="$DISPLAY" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 "${envs[@]}" \
    timeout 300 dbus-run-session -- bash -c '
      "$0" >"$HOME/program.log" 2>&1 & program=$!
      /usr/bin/python3 "$1" "${@:2}"; status=$?
      for _ in $(seq 100); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
      kill $program 2>/dev/null && echo "the program was still running"
      wait $program; echo "program ended: $?"
      exit $status' "$user_bin" "$tools/history_probe.py" "$@"
}

entries() { # entries FILE: the number of entries in a history file
  echo $(($(wc -l <"$1") - 1))
}
seed() { # seed FILE COUNT: a history file of COUNT entries
  mkdir -p "$(dirname "$1")"
  printf 'Corvelle history 1\n' >"$1"
  local i
  for ((i = 1; i <= $2; i++)); do
    printf '2026-12-16T17:00:%02d.000Z\tadd\t%d\t\t17.5\t%s\t%s\t1.75\t11.75\n' "$i" "$i" "£ 1.75" "£ 11.75" >>"$1"
  done
}
data() { echo "$1/.local/share/corvelle"; }

# 1. A FIFO in the file's place: the window comes, the FIFO is moved aside
# with the usual notice, and the history starts again.
home="$WORK/fifo"
mkdir -p "$(data "$home")"
mkfifo "$(data "$home")/history.txt"
out="$(run_as root "$home" -- box:"has been moved to" sum:100 file:"$(data "$home")/history.txt")" ||
  fail "FIFO: $out"
[[ -f "$(data "$home")/history.txt" && "$(entries "$(data "$home")/history.txt")" == 1 ]] ||
  fail "FIFO: the new history is not one entry"
[[ -p "$(ls -d "$(data "$home")"/history.txt.damaged-* | head -1)" ]] || fail "FIFO: not moved aside"
pass "a FIFO as the history: the window comes, the FIFO is moved aside with one notice"

# 2. Files that cannot be read: one message; sums still compute; the file
# is left as it was (content, owner, mode), also after Exit.
unreadable_case() { # unreadable_case NAME PREPARE
  local home="$WORK/$1" file
  mkdir -p "$home"
  chown nobody "$home"
  file="$(data "$home")/history.txt"
  mkdir -p "$(data "$home")"
  chown -R nobody "$home/.local"
  "$2" "$file"
  local before
  before="$(stat -c '%F %U %a' "$file"; cat "$(readlink -f "$file")" | md5sum)"
  out="$(run_as nobody "$home" -- box:"could not be read" sum:100 sum:200 nobox:2 exit)" ||
    fail "$1: $out"
  grep -q "permission to read it" <<<"$out" || fail "$1: the message gives no reason: $out"
  [[ "$(stat -c '%F %U %a' "$file"; cat "$(readlink -f "$file")" | md5sum)" == "$before" ]] ||
    fail "$1: the file was changed"
  [[ "$(entries "$(readlink -f "$file")")" == 5 ]] || fail "$1: entries lost"
  pass "$1: one message naming the reason, the file left as it was"
}
mode000() { seed "$1" 5; chown nobody "$1"; chmod 000 "$1"; }
others() { seed "$1" 5; chmod 600 "$1"; }
link() { seed "$WORK/root-history.txt" 5; chmod 600 "$WORK/root-history.txt"; ln -s "$WORK/root-history.txt" "$1"; }
unreadable_case "mode 000" mode000
unreadable_case "another user's file" others
unreadable_case "a link to another user's file" link

# 3. Saves that fail: one message with the reason, and Exit asks.
home="$WORK/folder0555"
mkdir -p "$(data "$home")"
chown -R nobody "$home"
chmod 555 "$(data "$home")"
out="$(run_as nobody "$home" -- sum:100 box:"Its folder cannot be written to" sum:200 nobox:2 exit:Yes)" ||
  fail "folder 0555: $out"
grep -q "program ended: 0" <<<"$out" || fail "folder 0555: Exit did not end the program: $out"
[[ -z "$(ls -A "$(data "$home")")" ]] || fail "folder 0555: files left: $(ls -A "$(data "$home")")"
pass "a folder that cannot be written: one message, and Exit asks"

home="$WORK/folder"
file="$(data "$home")/history.txt"
out="$(run_as root "$home" -- sum:100 file:"$file" swapdir:"$file" sum:200 box:"It is not a file" sum:300 nobox:2 exit:No exit:Yes)" ||
  fail "a folder in place of the file: $out"
[[ -d "$file" ]] || fail "the folder in place of the file is gone"
pass "a folder in place of the file: one message, and Exit asks (No stays, Yes ends)"

home="$WORK/full"
mkdir -p "$(data "$home")"
limited=""
if mount -t tmpfs -o size=64k tmpfs "$(data "$home")" 2>/dev/null; then
  MOUNTED="$(data "$home")"
  trap 'umount "$MOUNTED" 2>/dev/null || true; cleanup' EXIT
  seed "$(data "$home")/history.txt" 5
  dd if=/dev/zero of="$(data "$home")/filler" bs=4k 2>/dev/null || true
  how="a full tmpfs"
else
  # No mount here: a file size limit stands for the full disk (a write
  # beyond it fails with EFBIG once SIGXFSZ is ignored, as the shell does).
  seed "$(data "$home")/history.txt" 5
  limited=1
  how="a file size limit"
fi
if [[ -z "$limited" ]]; then
  out="$(run_as root "$home" -- sum:100 box:"The disk is full" nobox:2 exit:Yes)" || fail "$how: $out"
else
  out="$( (trap '' XFSZ; ulimit -f 0; run_as root "$home" -- sum:100 box:"The disk is full" nobox:2 exit:Yes))" ||
    fail "$how: $out"
fi
[[ "$(entries "$(data "$home")/history.txt")" == 5 ]] || fail "$how: the old file is not whole"
pass "$how: one message, the old file whole, and Exit asks"
[[ -n "${MOUNTED:-}" ]] && umount "$MOUNTED"

# 4. Two programs (two logins with one home, each with its runtime folder)
# share one file: three sums in each, alternated, all six kept.
shared="$WORK/shared"
mkdir -p "$shared/one/runtime" "$shared/two/runtime"
chmod 700 "$shared"/*/runtime
status=0
out="$(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$shared" XDG_DATA_HOME="$shared/data" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
  timeout 300 dbus-run-session -- bash -c '
    XDG_CONFIG_HOME="$HOME/one/config" XDG_RUNTIME_DIR="$HOME/one/runtime" "$0" >"$HOME/one.log" 2>&1 & a=$!
    XDG_CONFIG_HOME="$HOME/two/config" XDG_RUNTIME_DIR="$HOME/two/runtime" "$0" >"$HOME/two.log" 2>&1 & b=$!
    /usr/bin/python3 "$1" --apps 2 app:1 sum:101 app:2 sum:201 app:1 sum:102 app:2 sum:202 \
      app:1 sum:103 app:2 sum:203 app:1 exit app:2 exit; status=$?
    wait $a $b; exit $status' "$BIN" "$tools/history_probe.py")" || status=$?
[[ "$status" == 0 ]] || fail "two programs: $out"
file="$shared/data/corvelle/history.txt"
[[ "$(entries "$file")" == 6 ]] || fail "two programs: $(entries "$file") entries kept, not 6: $(cat "$file")"
for amount in 101 102 103 201 202 203; do
  grep -q "	add	$amount	" "$file" || fail "two programs: the sum of $amount is lost"
done
pass "two programs sharing one file: all six sums kept"

# 5. The single-instance lock held by a program that does not answer (it
# holds the lock and listens nowhere): a box says so, in the user's language.
home="$WORK/held"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
/usr/bin/python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a"); fcntl.flock(f, fcntl.LOCK_EX); print("held", flush=True); time.sleep(3600)' \
  "$home/runtime/corvelle.lock" >"$WORK/holder.log" 2>&1 &
PIDS+=($!)
wait_for grep -q held "$WORK/holder.log" || fail "the lock was not taken"
out="$(run_as root "$home" LANG=de_DE.UTF-8 -- box:"antwortet aber nicht")" || fail "held lock: $out"
grep -q "program ended: 1" <<<"$out" || fail "held lock: the start did not end with 1: $out"
pass "a held lock whose program does not answer: a box in the user's language"
echo "sys_history_faults: all passed"
