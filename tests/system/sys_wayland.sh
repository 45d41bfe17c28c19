#!/usr/bin/env bash
# The program on real Wayland compositors, headless: sway with swaybar's tray
# (which asks the icon to show its own menu), weston and mutter (which draw no
# title bars, so Qt draws its own). The tray menu opens as a menu, never as a
# window spread over the screen; the app id is the desktop file's name; Exit
# ends the process at once; Minimize reaches the tray on mutter.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
source "$CORVELLE_SOURCE_DIR/tests/system/tools/wayland_session.sh"
TOOLS="$(readable_copy "$CORVELLE_SOURCE_DIR"/tests/system/tools/{sni_host.py,a11y_probe.py})"
USER_BIN="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
APP_ID="$(basename "$(compgen -G "$CORVELLE_SOURCE_DIR/dist/linux/*.desktop" | head -1)" .desktop)"
host() { as_session_user /usr/bin/python3 "$TOOLS/sni_host.py" "$@"; }

# start_program LOG [ARGS...]: the program as the session's user, its
# Wayland protocol log in LOG; sets PROGRAM.
start_program() {
  local log="$1"; shift
  as_session_user env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$USER_BIN" "$@" >"$log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
}

# exits_promptly NAME: five times, a minimised start and Exit from the tray
# menu; the process is gone well within 2 s each time (the goal of 100 ms is
# bench/bench_exit.sh's).
exits_promptly() {
  local i ms
  for i in 1 2 3 4 5; do
    start_program "$WORK/exit.log" --minimized
    host show >/dev/null || fail "$1: no icon after a minimised start: $(tail -3 "$WORK/exit.log")"
    ms="$(host exit "$PROGRAM" | sed -n 's/^exit ms: //p')"
    [[ -n "$ms" ]] || fail "$1: Exit did not end the program"
    awk -v ms="$ms" 'BEGIN { exit !(ms < 2000) }' || fail "$1: Exit took $ms ms"
    echo "  $1: exit $i: $ms ms"
  done
  pass "$1: Exit ends the process at once, five times"
}

# ---------------------------------------------------------------- sway
start_sway
# sway's view of the program's windows: "type app_id WIDTHxHEIGHT" a line.
sway_windows() {
  as_session_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("app_id") == sys.argv[1]:
        print(node["type"], node["app_id"], "%dx%d" % (node["rect"]["width"], node["rect"]["height"]))
' "$APP_ID"
}
menu_window() { sway_windows | grep -E '^floating_con .* [0-9]{2,3}x[0-9]{2,3}$'; }
no_windows() { [[ -z "$(sway_windows)" ]]; }

# Headless sway has no keyboard, and without one no window has the focus: a
# virtual keyboard that waits (wtype, sleeping before its one key) gives the
# seat one.
as_session_user wtype -s 3600000 -k F24 &
PIDS+=($!)
start_program "$WORK/sway.log" --minimized
host show >/dev/null || fail "no icon on swaybar's tray: $(tail -3 "$WORK/sway.log")"
no_windows || fail "a minimised start showed a window: $(sway_windows)"
host contextmenu >/dev/null
shown="$(wait_for menu_window)" || fail "swaybar's ContextMenu showed no menu-sized window: $(sway_windows)"
read -r _ _ size <<<"$shown"
((${size%x*} < 400 && ${size#*x} < 200)) || fail "the menu opened $size"
[[ "$(sway_windows | wc -l)" == 1 ]] || fail "more than the menu is shown: $(sway_windows)"
echo "  sway: $shown"
pass "sway: the icon's ContextMenu opens the menu at its own size ($size), floating, not tiled"

# The user turns to another workspace: the menu loses the focus and goes.
as_session_user swaymsg workspace 2 >/dev/null
wait_for no_windows || fail "the menu stayed when it lost the focus: $(sway_windows)"
as_session_user swaymsg workspace 1 >/dev/null
pass "sway: the menu closes when it loses the focus"

# With a window of the program's shown (About, opened from the tray menu)
# that the user has touched (a popup needs an input event of its own), the
# menu is a popup of that window's: no toplevel of its own.
host click About >/dev/null
about_shown() { sway_windows | grep -q .; }
wait_for about_shown || fail "About from the tray menu showed nothing"
as_session_user wtype -k Shift_L
before="$(grep -c 'get_toplevel' "$WORK/sway.log")"
host contextmenu >/dev/null
popup_made() { grep -q 'get_popup' "$WORK/sway.log"; }
wait_for popup_made || fail "the menu over About is no popup: $(grep -E 'get_(toplevel|popup)' "$WORK/sway.log")"
[[ "$(grep -c 'get_toplevel' "$WORK/sway.log")" == "$before" ]] ||
  fail "the menu over About made a toplevel window"
pass "sway: with About shown the menu is a popup of it (xdg_popup), no toplevel"
kill "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true

exits_promptly sway

# ---------------------------------------------------------------- weston
start_weston
host serve >"$WORK/weston-host.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/weston-host.log" || fail "the panel did not start on weston"
start_program "$WORK/weston.log"
app_id_sent() { grep -o 'set_app_id("[^"]*")' "$WORK/weston.log" | head -1; }
sent="$(wait_for app_id_sent)" || fail "no app id sent on weston"
[[ "$sent" == "set_app_id(\"$APP_ID\")" ]] || fail "weston: $sent, the desktop file is $APP_ID.desktop"
pass "weston: the app id is the desktop file's name, $APP_ID"
kill "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true

exits_promptly weston

# ---------------------------------------------------------------- mutter
# Minimize, pressed through the accessibility bus as a screen reader would
# (headless mutter has no input devices), puts the window into the tray.
start_mutter
host serve >"$WORK/mutter-host.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/mutter-host.log" || fail "the panel did not start on mutter"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$WORK/mutter.log"
# mutter draws no title bars. The toolkit's own would come with minimise,
# maximise and close buttons, drawn into the window's buffers around it (they
# were 450 wide); the program's title strip has the window's title only, so
# the window is drawn exactly 444 pixels wide, with nothing beside it.
# (Window-sized buffers only: a pointer's cursor has small ones of its own.)
buffers() { grep -o 'create_buffer(new id wl_buffer@[0-9]*, 0, [0-9]*, [0-9]*' "$WORK/mutter.log" | awk -F', ' '$4 > 100 { print $3 "x" $4 }'; }
main_drawn() { buffers | grep -q '^444x'; }
wait_for main_drawn || fail "mutter: the window was drawn $(buffers | tr '\n' ' ')"
buffers | grep -qv '^444x' && fail "mutter: a buffer beside the window's: $(buffers | tr '\n' ' ')"
pass "mutter: the window is drawn with its title strip and no title-bar buttons ($(buffers | head -1))"
# The History window too (opened in the running program by a second start
# with --history): drawn exactly 720 wide, with a strip of its own whose
# close closes it.
as_session_user env QT_QPA_PLATFORM=wayland "$USER_BIN" --history >/dev/null 2>&1 || true
history_drawn() { buffers | grep -q '^720x'; }
wait_for history_drawn || fail "mutter: the History window was drawn $(buffers | tr '\n' ' ')"
buffers | grep -Eqv '^(444|720)x' && fail "mutter: a buffer beside the windows': $(buffers | tr '\n' ' ')"
destroyed() { grep -c 'xdg_toplevel@[0-9]*\.destroy()' "$WORK/mutter.log" || true; }
before="$(destroyed)"
/usr/bin/python3 - "$TOOLS" <<'PY' || fail "mutter: the History window's strip has no close"
import sys, time
sys.path.insert(0, sys.argv[1])
import a11y_probe
app = a11y_probe.find_app("Corvelle")
end = time.time() + 30
while True:
    # The window's own Close button and the strip's, made after it.
    closes = [n for n in a11y_probe.walk(app)
              if n.getRoleName() == "push button" and n.name == "Close"]
    if len(closes) >= 2 or time.time() > end:
        break
    time.sleep(0.1)
if len(closes) < 2:
    raise SystemExit(f"FAIL: {len(closes)} Close buttons")
a11y_probe.press(closes[-1])
PY
history_closed() { (($(destroyed) > before)); }
wait_for history_closed || fail "mutter: the strip's close left the History window open"
pass "mutter: the History window is drawn with its own title strip (720 wide), whose close closes it"
host show >/dev/null || fail "mutter: no icon on the panel while the window is shown"
pass "mutter: the icon is on the panel while the window is shown, to bring back a window minimised by the compositor"
/usr/bin/python3 - "$TOOLS" <<'PY' || fail "Minimize could not be pressed on mutter"
import sys
sys.path.insert(0, sys.argv[1])
import a11y_probe
app = a11y_probe.find_app("Corvelle")
a11y_probe.press(a11y_probe.find(app, "menu item", "Minimize"))
PY
host show >/dev/null || fail "mutter: Minimize left no icon on the panel"
toplevel_gone() { grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$WORK/mutter.log"; }
wait_for toplevel_gone || fail "mutter: Minimize left the window on the screen"
pass "mutter: Minimize puts the window into the tray, with a status-notifier item registered"
ms="$(host exit "$PROGRAM" | sed -n 's/^exit ms: //p')"
[[ -n "$ms" ]] && awk -v ms="$ms" 'BEGIN { exit !(ms < 2000) }' || fail "mutter: Exit took ${ms:-ever}"
pass "mutter: Exit from the tray ends the process ($ms ms, the accessibility bridge on)"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

exits_promptly mutter

echo "sys_wayland: all passed"
