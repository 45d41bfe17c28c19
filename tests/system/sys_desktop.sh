#!/usr/bin/env bash
# The real program on real desktops: under a window manager (openbox) with a
# tray host, as a user whose settings folder is read-only, and natively on a
# Wayland compositor (weston, headless) driven over the accessibility bus.
set -euo pipefail

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"

TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"
REG_HEAD='Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n'

wait_main() { wait_for main_window; }
wait_main_gone() { wait_for no_main_window; }
titled() { # titled REGEX -> id of the visible window of that title
  local id
  id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
  [[ -n "$id" ]] && echo "$id"
}
no_window_titled() { ! titled "$1" >/dev/null; }
wait_title() { wait_for titled "$1"; }
wait_end() { wait_for ended "$1"; } # wait_end PID

# Keys go through the X server's test extension, never as events sent to one
# window: keys sent that way (xdotool key --window, once the window has lost
# the focus) are never released in the server, which then repeats them.
key() { # key WINDOW KEYS...
  local window="$1"; shift
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key "$@"
}

# The title the window manager shows.
wm_name() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# The window frame's top-left corner: the client's place less the frame's
# left and top extents.
frame_origin() {
  local ax ay extents
  ax="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')"
  ay="$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')"
  IFS=, read -r left _ top _ <<<"${extents:-0,0,0,0}"
  echo "$((ax - left)) $((ay - top))"
}
# frame_at WINDOW "X Y": the window manager has framed the window there.
frame_at() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && [[ "$(frame_origin "$1")" == "$2" ]]
}

stored() { sed -n "s/^\"$2\"=\"\(.*\)\"\r\?$/\1/p" "$1/Mossgrove/Corvelle.reg"; }

start_program() { # start_program CONFIG_HOME [OPTIONS...]
  local config="$1"; shift
  XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$BIN" "$@" >"$WORK/program.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
}

# The program's icon: the viewable window the tray host embedded.
find_icon() {
  local id
  for id in $(xwininfo -root -tree | grep '("corvelle" "example.mossgrove.corvelle")' | grep -v ' 444x' |
    grep -v ' 1x1+' | awk '{print $1}'); do
    xwininfo -id "$id" | grep -q 'IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}
icon_centre() {
  local icon info
  icon="$(wait_for find_icon)" || return 1
  info="$(xwininfo -id "$icon")"
  echo "$(($(awk '/Absolute upper-left X/ {print $NF}' <<<"$info") + 5))" \
    "$(($(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info") + 5))"
}
# icon_xy: sets ix and iy to a point of the program's icon; fails when the
# tray shows none. (A read from "$(icon_centre)" succeeds on its empty line.)
icon_xy() {
  local centre
  centre="$(icon_centre)" || return 1
  read -r ix iy <<<"$centre"
}
# The program has taken the window off the screen and the task bar: the
# window manager holds it neither as a normal nor as an iconified window.
withdrawn() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: \(Normal\|Iconic\)'; }

# 1. Under openbox, with a tray host.
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not take the display"
wait_for wm_takes_windows || fail "openbox does not manage windows"
trayer --edge bottom --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
  >/dev/null 2>&1 &
PIDS+=($!)
wait_for xdotool search --classname trayer >/dev/null 2>&1 || fail "trayer did not start"

# Start and Exit three times without moving: the frame starts at 466,248 and
# "Left" and "Top" never change.
config="$WORK/cycles"
mkdir -p "$config"
for cycle in 1 2 3; do
  start_program "$config"
  main="$(wait_main)" || fail "cycle $cycle: no main window"
  wait_for frame_at "$main" "466 248" ||
    fail "cycle $cycle: frame at $(frame_origin "$main"), not 466 248"
  key "$main" alt+x
  wait_end "$PROGRAM" || fail "cycle $cycle: Exit did not end the program"
  [[ "$(stored "$config" Left) $(stored "$config" Top)" == "466 248" ]] ||
    fail "cycle $cycle stored $(stored "$config" Left),$(stored "$config" Top)"
done
pass "three start/Exit cycles under openbox: frame at 466,248, Left and Top unchanged"

# Every title the window manager shows is the window's own.
start_program "$config"
main="$(wait_main)" || fail "no main window for the titles"
[[ "$(wm_name "$main")" == "Corvelle v$CORVELLE_VERSION" ]] || fail "main title '$(wm_name "$main")'"
key "$main" alt+h Return
help="$(wait_title '^Help')" || fail "Help did not open"
[[ "$(wm_name "$help")" == "Help" ]] || fail "Help title '$(wm_name "$help")'"
key "$help" Return
main="$(wait_main)" || fail "no main window after Help"
key "$main" alt+h a
about="$(wait_title '^About the Author')" || fail "About did not open"
[[ "$(wm_name "$about")" == "About the Author & Program" ]] || fail "About title '$(wm_name "$about")'"
key "$about" alt+o
wait_for no_window_titled '^About the Author' || fail "About did not close"
pass "titles read from X: 'Corvelle v$CORVELLE_VERSION', 'Help', 'About the Author & Program'"

# Find-rate mode: the wide button hides both tax buttons. The red caption
# (and red minus) of "Tax" lie under the right part of the wide button,
# where the wide button itself has no red.
main="$(wait_main)" || fail "no main window for find-rate mode"
key "$main" alt+m f
xdotool mousemove 5 5
menu_height=$(($(xwininfo -id "$main" | awk '/Height:/ {print $NF}') - 248))
# find_rate_drawn: a screenshot shows the wide button's caption (dark
# pixels) and, from x 175 (right of its own red-plus picture) to 336, its
# full height, no red of the tax buttons. Until the window has drawn the
# mode, it shows the tax buttons.
find_rate_drawn() {
  import -window "$main" "$WORK/findrate.png" || return 1
  red="$(/usr/bin/convert "$WORK/findrate.png" -crop "161x35+175+$((179 + menu_height))" +repage \
    -fx '(r>0.6 && g<0.35 && b<0.35) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)"
  black="$(/usr/bin/convert "$WORK/findrate.png" -crop "192x35+145+$((179 + menu_height))" +repage \
    -fx '(r<0.3 && g<0.3 && b<0.3) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)"
  ((red == 0 && black > 50))
}
red="" black=""
wait_for find_rate_drawn ||
  fail "find-rate mode: $red red pixels of the tax buttons show through the wide button," \
    "$black dark pixels of its caption"
if [[ -n "${CORVELLE_SCREENSHOT_FINDRATE:-}" ]]; then cp "$WORK/findrate.png" "$CORVELLE_SCREENSHOT_FINDRATE"; fi
pass "find-rate mode shows one wide button, nothing of the tax buttons beneath"
key "$main" alt+m s

# One click on the icon, a second after Alt+Z, restores: five times of five.
for try in 1 2 3 4 5; do
  main="$(wait_main)" || fail "try $try: no main window"
  key "$main" alt+z
  wait_main_gone || fail "try $try: Alt+Z did not hide the window"
  icon_xy || fail "try $try: no icon in the tray"
  sleep 1
  xdotool mousemove "$ix" "$iy" click 1
  wait_main >/dev/null || fail "try $try: one click on the icon did not restore"
done
pass "one click on the icon a second after Alt+Z restores, 5 of 5"

# A minimise by the window manager puts the window in the tray as Alt+Z does,
# and one click on the icon brings it back. An iconified window is unmapped
# too: that the program heard the minimise shows in the window taken off the
# task bar and in the icon.
main="$(wait_main)" || fail "no main window to minimise"
xdotool windowminimize "$main"
wait_main_gone || fail "a minimise by the window manager left the window on the screen"
wait_for withdrawn "$main" ||
  fail "a minimise by the window manager left the window on the task bar:" \
    "$(xprop -id "$main" WM_STATE | tr -s '\n\t' ' ')"
icon_xy || fail "a minimise by the window manager put no icon in the tray"
sleep 1
xdotool mousemove "$ix" "$iy" click 1
wait_main >/dev/null || fail "one click on the icon did not restore a window the window manager minimised"
pass "a minimise by the window manager puts the window in the tray; one click on the icon restores"

# Restore picked from the real tray menu, by keys and by mouse: the program
# lives on, and a later Exit still stores.
main="$(wait_main)"
key "$main" alt+z
wait_main_gone || fail "Alt+Z did not hide"
icon_xy || fail "no icon"
xdotool mousemove "$ix" "$iy" click 3
wait_for tray_menu >/dev/null || fail "the tray menu did not open"
xdotool key Down Return
main="$(wait_main)" || fail "Restore by keys from the tray menu did not restore"
sleep 0.5
kill -0 "$PROGRAM" 2>/dev/null || fail "Restore by keys from the tray menu ended the program"
pass "Restore picked by keys from the tray menu restores, the program lives on"

key "$main" alt+z
wait_main_gone || fail "Alt+Z did not hide"
icon_xy || fail "no icon"
xdotool mousemove "$ix" "$iy" click 3
menu="$(wait_for tray_menu)" || fail "the tray menu did not open"
xdotool mousemove --window "$menu" 20 12 sleep 0.2 click 1
main="$(wait_main)" || fail "Restore by mouse from the tray menu did not restore"
sleep 0.5
kill -0 "$PROGRAM" 2>/dev/null || fail "Restore by mouse from the tray menu ended the program"
key "$main" alt+x
wait_end "$PROGRAM" || fail "Exit after the restores did not end the program"
[[ "$(stored "$config" Left) $(stored "$config" Top)" == "466 248" ]] ||
  fail "after hiding and restoring, stored $(stored "$config" Left),$(stored "$config" Top)"
pass "Restore picked by mouse from the tray menu restores; Exit then stores the same place"

# 2. openbox without a tray host: --minimized starts minimised to the task bar.
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
# A window mapped while openbox is still starting can stay unmanaged for
# good: never minimised, never shown.
wait_for wm_running || fail "openbox did not take the display"
wait_for wm_takes_windows || fail "openbox does not manage windows"
mkdir -p "$WORK/minimized"
start_program "$WORK/minimized" --minimized
# The window of the title that the window manager has given a state, or
# nothing once the program has ended.
managed_or_ended() {
  local id
  for id in $(xdotool search --name "$TITLE" 2>/dev/null || true); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && { echo "$id"; return 0; }
  done
  ended "$PROGRAM"
}
window="$(wait_for managed_or_ended)" ||
  fail "--minimized: the window manager never took the window: $(cat "$WORK/program.log")"
[[ -n "$window" ]] || fail "--minimized: the program ended: $(cat "$WORK/program.log")"
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
wait_for iconic "$window" ||
  fail "--minimized without a tray: $(xprop -id "$window" WM_STATE | tr -s '\n\t' ' ')"
main_window >/dev/null && fail "--minimized without a tray showed the window"
pass "--minimized without a tray host starts minimised to the task bar"
kill "$PROGRAM"; wait "$PROGRAM" 2>/dev/null || true

# 3. A settings folder the program cannot write, as another user: the rate
# write at start fails, everything else is still read, and the next Exit
# that succeeds keeps what was stored.
user_home="$WORK/nobody"
mkdir -p "$user_home/.config/Mossgrove" "$user_home/runtime"
chmod 711 "$WORK"
printf "$REG_HEAD"'"TaxRate"="15"\n"Left"="300"\n"Top"="200"\n"Sound"="1"\n"MoneySym"="\xe2\x82\xac"\n' \
  >"$user_home/.config/Mossgrove/Corvelle.reg"
chown -R nobody:nogroup "$user_home"
chmod 700 "$user_home/runtime"
chmod 555 "$user_home/.config/Mossgrove"
chmod 444 "$user_home/.config/Mossgrove/Corvelle.reg"
# The program with its modules, where that user can run it.
user_bin="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
setpriv --reuid=nobody --regid=nogroup --clear-groups env -i DISPLAY="$DISPLAY" HOME="$user_home" \
  XDG_CONFIG_HOME="$user_home/.config" XDG_RUNTIME_DIR="$user_home/runtime" QT_QPA_PLATFORM=xcb \
  "$user_bin" >"$WORK/nobody.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
# The error box: a visible window of the title that is not the main window.
error_box() {
  local id
  for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" != 444 ]] &&
      { echo "$id"; return 0; }
  done
  return 1
}
box="$(wait_for error_box)" ||
  fail "no error box for the failed rate write: $(cat "$WORK/nobody.log")"
key "$box" Return
main="$(wait_main)" || fail "no main window after the error box"
wait_for frame_at "$main" "300 200" ||
  fail "unwritable store: window at $(frame_origin "$main"), not the stored 300 200"
chmod 755 "$user_home/.config/Mossgrove"
chmod 644 "$user_home/.config/Mossgrove/Corvelle.reg"
key "$main" alt+x
wait_end "$PROGRAM" || fail "Exit did not end the program once the folder was writable"
config="$user_home/.config"
[[ "$(stored "$config" MoneySym)" == "€" ]] || fail "MoneySym became '$(stored "$config" MoneySym)'"
[[ "$(stored "$config" Sound)" == 1 ]] || fail "Sound became '$(stored "$config" Sound)'"
[[ "$(stored "$config" Left) $(stored "$config" Top)" == "300 200" ]] || fail "position not kept"
[[ "$(stored "$config" TaxRate)" == 15 ]] || fail "TaxRate became '$(stored "$config" TaxRate)'"
pass "a read-only store at start loses nothing: position, sound and symbol read and kept"

# 4. Wayland, natively, on a headless compositor: a sum over the
# accessibility bus, then Exit stores the position read at start.
export XDG_RUNTIME_DIR="$WORK/wayland-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
socket="corvelle-test-$$"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$WORK/weston.log" 2>&1 &
PIDS+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$WORK/weston.log")"
# wayland_run CONFIG [OPTION]: the program started there, a sum over the
# accessibility bus, then Exit; with --minimized the window must show too.
wayland_run() {
  local config="$1" option="${2:-}" probe=(--exit)
  [[ -n "$option" ]] && probe=(--showing --exit)
  env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY="$socket" \
    XDG_CONFIG_HOME="$config" dbus-run-session -- bash -c '
    bin=$1 src=$2 work=$3 wait=$4 option=$5
    shift 5
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin" $option >"$work/wayland.log" 2>&1 &
    program=$!
    status=0
    /usr/bin/python3 "$src/tests/system/tools/a11y_probe.py" Corvelle "$@" || status=$?
    deadline=$((SECONDS + wait))
    while kill -0 $program 2>/dev/null && ((SECONDS < deadline)); do sleep 0.02; done
    if kill -0 $program 2>/dev/null; then echo "FAIL: Exit did not end the program"; status=1; kill $program; fi
    wait $program 2>/dev/null || true
    exit $status
  ' _ "$BIN" "$SRC" "$WORK" "$WAIT_SECONDS" "$option" "${probe[@]}" ||
    fail "Wayland run $option: $(cat "$WORK/wayland.log")"
  if grep -qi 'xcb\|could not connect' "$WORK/wayland.log"; then
    fail "not native Wayland: $(cat "$WORK/wayland.log")"
  fi
}
config="$WORK/wayland"
mkdir -p "$config/Mossgrove"
printf "$REG_HEAD"'"Left"="123"\n"Top"="45"\n' >"$config/Mossgrove/Corvelle.reg"
wayland_run "$config"
[[ "$(stored "$config" Left) $(stored "$config" Top)" == "123 45" ]] ||
  fail "Wayland Exit stored $(stored "$config" Left),$(stored "$config" Top), not the 123,45 read"
pass "native Wayland: a sum over the accessibility bus, Exit keeps the position read at start"

# No tray host on this compositor: a minimised start shows the window.
wayland_run "$WORK/wayland-minimized" --minimized
pass "native Wayland without a tray host: --minimized shows the window"

echo "sys_desktop: all passed"
