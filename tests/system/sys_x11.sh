#!/usr/bin/env bash
# The real program on a real X server (Xvfb): where the window maps, what it
# shows, and the tray with and without a tray host.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"

# The visible windows of that name; the tray icon carries the program's
# title too, so the main window is told apart by its width.
visible() { # visible NAME [main]
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    local width
    width="$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')"
    if [[ "${2:-}" == main && "$width" != 444 ]]; then continue; fi
    echo "$id"
    return 0
  done
  return 1
}

invisible() { ! visible "$@" >/dev/null; }
wait_window() { wait_for visible "$@"; } # wait_window NAME [main] -> id of the visible window
wait_gone() { wait_for invisible "$@"; } # wait_gone NAME [main]

geometry() { # geometry WINDOW -> "X Y W H"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
at() { # at WINDOW "X Y": the window's top-left corner is there
  [[ "$(geometry "$1" | cut -d' ' -f1-2)" == "$2" ]]
}

start_program() { # start_program CONFIG_HOME [OPTIONS...]
  local config="$1"; shift
  XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$BIN" "$@" >"$WORK/program.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
}

key() { # key WINDOW KEYS...
  local window="$1"; shift
  xdotool mousemove --window "$window" 200 5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # Through the test extension only: keys sent to a window that has lost the
  # focus (as after Alt+Z) are never released in the server.
  xdotool key "$@"
}

# 1. Placement, size and a look at the window.
start_display
mkdir -p "$WORK/config1/Mossgrove"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xc2\xa3"\n' \
  >"$WORK/config1/Mossgrove/Corvelle.reg"
start_program "$WORK/config1"
main="$(wait_window "$TITLE" main)" || fail "main window never mapped"
wait_for at "$main" "466 248" || fail "window at $(geometry "$main"), not 466 248"
read -r _ _ w h <<<"$(geometry "$main")"
[[ "$w" == 444 ]] || fail "client width $w, not 444"
((h > 248 && h < 248 + 40)) || fail "height $h is not 248 plus a menu bar"
pass "main window maps at 466,248, 444 wide, 248 high below its menu bar"
# A sum typed on the keyboard, added with Alt+T.
key "$main" 1 0 0 alt+t
# Time for the sum to show in the picture taken for the documentation; the
# check itself waits for the window to be painted.
sleep 0.3
painted() {
  import -window "$main" "$WORK/shot.png" &&
    colours="$(/usr/bin/convert "$WORK/shot.png" -format '%k' info:)" && ((colours > 20))
}
colours=0
wait_for painted || fail "screenshot shows only $colours colours"
if [[ -n "${CORVELLE_SCREENSHOT:-}" ]]; then cp "$WORK/shot.png" "$CORVELLE_SCREENSHOT"; fi
pass "the window paints its controls ($colours colours)"

# 2. No tray host: Minimize must leave the window reachable.
key "$main" alt+z
sleep 0.5
visible "$TITLE" main >/dev/null || fail "window vanished without a tray"
pass "without a tray host Minimize keeps the window reachable"
kill "$PROGRAM"; wait "$PROGRAM" 2>/dev/null || true
# A minimised start on a bare X server (no window manager, no task bar, no
# tray): the window is there to be used all the same.
start_program "$WORK/config1" --minimized
main="$(wait_window "$TITLE" main)" || fail "--minimized without a tray or window manager shows no window"
pass "--minimized on a bare X server without a tray host shows the window"
kill "$PROGRAM"; wait "$PROGRAM" 2>/dev/null || true

# 3. With a tray host.
start_display
trayer --edge bottom --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
  >/dev/null 2>&1 &
PIDS+=($!)
wait_for xdotool search --classname trayer >/dev/null 2>&1 || fail "trayer did not start"
mkdir -p "$WORK/config2"
start_program "$WORK/config2"
main="$(wait_window "$TITLE" main)" || fail "main window never mapped (tray host)"
wait_for at "$main" "466 248" || fail "window at $(geometry "$main"), not 466 248 (tray host)"
xdotool windowmove "$main" 300 200
wait_for at "$main" "300 200" || fail "the window did not move to 300 200"
key "$main" alt+z
wait_gone "$TITLE" main || fail "Minimize did not hide the window"
pass "Minimize hides the window"

# The icon is the window the tray host embedded.
# xdotool does not search inside the tray host's embedding window, so ask
# the window tree for the program's window that is neither the main window
# nor its 1x1 group leader, and that is viewable.
find_icon() {
  local id
  for id in $(xwininfo -root -tree | grep '("corvelle" "example.mossgrove.corvelle")' | grep -v ' 444x' | grep -v ' 1x1+' |
    awk '{print $1}'); do
    xwininfo -id "$id" | grep -q 'IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}
icon="$(wait_for find_icon)" || fail "no icon in the tray"
info="$(xwininfo -id "$icon")"
ax="$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
ay="$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
iw="$(awk '/Width:/ {print $NF}' <<<"$info")"
ih="$(awk '/Height:/ {print $NF}' <<<"$info")"
ix=$((ax + iw / 2)); iy=$((ay + ih / 2))
pass "the icon sits in the tray at $ix,$iy"

# Left button restores.
xdotool mousemove "$ix" "$iy" click 1
main="$(wait_window "$TITLE" main)" || fail "left button did not restore the window"
pass "the icon's left button restores the window"
sleep 0.5

# Back into the tray, this time with the mouse on "Minimize" in the menu bar;
# the tray menu's About opens where the window was.
xdotool mousemove --window "$main" 64 9 click 1
wait_gone "$TITLE" main || fail "second Minimize did not hide"
xdotool mousemove "$ix" "$iy" click 3
wait_for tray_menu >/dev/null || fail "the tray menu did not open"
xdotool key Down Down Return
about="$(wait_window '^About the Author & Program$')" || fail "tray menu About opened nothing"
wait_for at "$about" "300 200" || fail "About at $(geometry "$about"), not at the window's 300 200"
visible "$TITLE" main >/dev/null && fail "About showed the main window"
pass "tray About opens at the main window's last position, the window stays hidden"
key "$about" alt+o
wait_gone '^About the Author & Program$' || fail "About did not close"

# Exit from the tray menu stores the position the window had before hiding.
xdotool mousemove "$ix" "$iy" click 3
wait_for tray_menu >/dev/null || fail "the tray menu did not open for Exit"
xdotool key Up Return
wait_for ended "$PROGRAM" || fail "Exit from the tray menu did not end the program"
stored="$(cat "$WORK/config2/Mossgrove/Corvelle.reg")"
grep -q '"Left"="300"' <<<"$stored" || fail "Left not stored as 300: $stored"
grep -q '"Top"="200"' <<<"$stored" || fail "Top not stored as 200: $stored"
pass "tray Exit stores the hidden window's position"

# 4. A start in minimised state goes straight into the tray.
mkdir -p "$WORK/config3"
start_program "$WORK/config3" --minimized
icon="$(wait_for find_icon)" || fail "a minimised start put no icon in the tray"
sleep 0.3
visible "$TITLE" main >/dev/null && fail "a minimised start showed the window"
pass "a minimised start shows no window and puts the icon in the tray"
info="$(xwininfo -id "$icon")"
ax="$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
ay="$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
xdotool mousemove $((ax + 5)) $((ay + 5)) click 1
wait_window "$TITLE" main >/dev/null || fail "the icon did not restore a minimised start"
pass "the icon restores a minimised start"
kill "$PROGRAM"; wait "$PROGRAM" 2>/dev/null || true

echo "sys_x11: all passed"
