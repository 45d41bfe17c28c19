#!/usr/bin/env bash
# Another local user cannot keep Corvelle from starting: with no session
# runtime folder, the shared temporary folder is where a lock and a socket
# could be planted (the runtime-<user> folder Qt would fall back to, and the
# temporary folder itself). Corvelle never looks there: its window comes up,
# the planted socket hears nothing, and a second start still finds the first.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
start_display

# The other user plants a held lock and a listening socket in both places.
chmod 711 "$WORK"
shared="$WORK/tmp"
mkdir -p "$shared"
chmod 1777 "$shared"
victim="$(id -un)"
planter="$(readable_copy "$CORVELLE_SOURCE_DIR/tests/system/tools/plant_lock.py")/plant_lock.py"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  /usr/bin/python3 "$planter" "$shared/heard.log" \
  "$shared/runtime-$victim" "$shared" >"$WORK/planter.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 600); do grep -q planted "$shared/heard.log" 2>/dev/null && break; sleep 0.1; done
grep -q planted "$shared/heard.log" 2>/dev/null || fail "the planted lock was not set up: $(cat "$WORK/planter.log")"
[[ "$(stat -c %U "$shared/runtime-$victim/corvelle.lock")" == nobody ]] || fail "lock not the other user's"

home="$WORK/home"
mkdir -p "$home"
victim_env=(env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME TMPDIR="$shared" HOME="$home"
  XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb)

main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" == 444 ]] && echo "$id"
  done
  return 0
}
wait_for() { # wait_for COMMAND...: up to a minute, however busy the machine
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  return 1
}
one_window() { [[ "$(main_window | wc -l)" == 1 ]]; }

"${victim_env[@]}" "$BIN" >"$WORK/first.log" 2>&1 &
first=$!
PIDS+=("$first")
wait_for one_window || fail "no window with another user's lock planted: $(cat "$WORK/first.log")"
kill -0 "$first" || fail "the program ended"
pass "the window comes up beside another user's lock and socket"

# The lock and socket are in the user's own private folder instead.
folder="$home/.cache/corvelle"
[[ -S "$folder/corvelle.socket" ]] || fail "no socket in $folder"
[[ "$(stat -c '%U %a' "$folder")" == "$victim 700" ]] || fail "$folder is $(stat -c '%U %a' "$folder")"
pass "lock and socket live in a private folder of the user's own"

# A second start reaches the first, not the planted socket.
status=0
timeout 60 "${victim_env[@]}" "$BIN" >"$WORK/second.log" 2>&1 || status=$?
[[ "$status" == 0 ]] || fail "a second start ended with $status: $(cat "$WORK/second.log")"
one_window || fail "the second start made a window of its own"
if grep -q heard "$shared/heard.log"; then fail "the planted socket heard: $(cat "$shared/heard.log")"; fi
pass "a second start reaches the running program; the planted socket hears nothing"
