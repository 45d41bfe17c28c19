#!/usr/bin/env bash
# Starts that cannot go ahead say why in one line and end with a code a
# script can test, never with a core dump; corvelle-calc, run from cron with
# next to nothing in its environment, prints nothing but its results.
set -euo pipefail
BIN="${CORVELLE_BINARY_DIR:?}/bin/corvelle"
CALC="${CORVELLE_BINARY_DIR:?}/bin/corvelle-calc"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok - $*"; }

run() { # run EXPECTED_STATUS ARGS...: stderr in $WORK/err
  local expected="$1" status=0
  shift
  "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || status=$?
  [[ "$status" == "$expected" ]] || fail "$* ended with $status, not $expected: $(cat "$WORK/err")"
}

for args in "--bogus" "-x" "extra" "--minimized --frobnicate"; do
  # shellcheck disable=SC2086
  run 2 env QT_QPA_PLATFORM=offscreen "$BIN" $args
  grep -q '^corvelle: ' "$WORK/err" || fail "corvelle $args: no message: $(cat "$WORK/err")"
  grep -q '^Usage: corvelle' "$WORK/err" || fail "corvelle $args: no usage"
  [[ ! -s "$WORK/out" ]] || fail "corvelle $args wrote to standard output"
done
pass "unknown options and arguments: a message, the usage, exit 2"

# The help names the programs by their own names, however they were started:
# by a path relative to the working folder, a full path, or a link of
# another name.
ln -s "$BIN" "$WORK/calculator"
ln -s "$CALC" "$WORK/sums"
for start in "./bin/corvelle" "$BIN" "$WORK/calculator"; do
  (cd "$CORVELLE_BINARY_DIR" && run 0 env -u DISPLAY -u WAYLAND_DISPLAY "$start" --help)
  first="$(head -1 "$WORK/out")"
  [[ "$first" == "Usage: corvelle [options]" ]] || fail "$start --help begins: $first"
done
for start in "./bin/corvelle-calc" "$CALC" "$WORK/sums"; do
  (cd "$CORVELLE_BINARY_DIR" && run 0 env LC_ALL=C.UTF-8 "$start" --help)
  first="$(head -1 "$WORK/out")"
  [[ "$first" == "usage: corvelle-calc "* ]] || fail "$start --help begins: $first"
done
pass "--help names corvelle and corvelle-calc whatever path or link started them"

run 1 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN"
grep -q '^corvelle: cannot open a display' "$WORK/err" || fail "no display: $(cat "$WORK/err")"
pass "no display: 'cannot open a display', exit 1, no core dump"

run 0 env -i PATH=/usr/bin:/bin HOME="$WORK" "$CALC" add 100 17.5
[[ "$(cat "$WORK/out")" == $' 17.50\n 117.50' ]] || fail "corvelle-calc printed $(cat "$WORK/out")"
[[ ! -s "$WORK/err" ]] || fail "corvelle-calc wrote to standard error: $(cat "$WORK/err")"
pass "corvelle-calc in an empty environment prints its results and nothing else"
