#!/usr/bin/env bash
# The tray follows the desktop, on sway: its bar's tray asks for the menu
# with no window shown and gets it at the pointer; swaybar ended and waybar
# started in its place gets the icon again, from which the window is hidden
# with Alt+Z and restored; a panel that goes while the window is hidden in
# it brings the window back. And on X11, a tray host that goes while the
# window is hidden brings it back too.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
source "$CORVELLE_SOURCE_DIR/tests/system/tools/wayland_session.sh"
for tool in sway swaybar waybar wtype; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
TOOLS="$(readable_copy "$CORVELLE_SOURCE_DIR"/tests/system/tools/{sni_host.py,wl_pointer.py})"
USER_BIN="$(readable_copy "$(dirname "$BIN")"/*)/$(basename "$BIN")"
APP_ID="$(basename "$(compgen -G "$CORVELLE_SOURCE_DIR/dist/linux/*.desktop" | head -1)" .desktop)"
host() { as_session_user /usr/bin/python3 "$TOOLS/sni_host.py" "$@"; }
now_ms() { date +%s%3N; }

# ---------------------------------------------------------------- sway
start_sway
# sway's view of the program's windows: "type x,y WIDTHxHEIGHT" a line.
sway_windows() {
  as_session_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("app_id") == sys.argv[1]:
        r = node["rect"]
        print(node["type"], "%d,%d" % (r["x"], r["y"]), "%dx%d" % (r["width"], r["height"]))
' "$APP_ID"
}
menu_window() { sway_windows | grep -E '^floating_con [0-9]+,[0-9]+ [0-9]{2,3}x[0-9]{2,3}$'; }
main_shown() { sway_windows | grep -q ' 4[0-9][0-9]x'; }
no_windows() { [[ -z "$(sway_windows)" ]]; }
watcher_owner() {
  as_session_user dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.kde.StatusNotifierWatcher 2>/dev/null |
    sed -n 's/^ *string "\(.*\)"$/\1/p'
}
# The swaybar of this test's sway (sway starts it in a process of its own).
our_swaybar() {
  local pid
  for pid in $(pgrep -u nobody -x swaybar || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "SWAYSOCK=$SWAYSOCK" && { echo "$pid"; return 0; }
  done
  return 1
}

# A keyboard for the seat (headless sway has none), waiting for its key.
as_session_user wtype -s 3600000 -k F24 &
PIDS+=($!)
as_session_user env QT_QPA_PLATFORM=wayland "$USER_BIN" --minimized >"$WORK/sway.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
host show >/dev/null || fail "no icon on swaybar's tray: $(tail -3 "$WORK/sway.log")"

# A right click on the icon, at the right end of swaybar at the top: the
# menu opens by the pointer, not in the middle of the screen, and just below
# the bar (the workspace's area begins there), not over it.
bar_height="$(as_session_user swaymsg -t get_workspaces | /usr/bin/python3 -c '
import json, sys
print([w for w in json.load(sys.stdin) if w["focused"]][0]["rect"]["y"])')"
((bar_height > 0)) || fail "swaybar takes no room at the top: workspace at y=$bar_height"
as_session_user /usr/bin/python3 "$TOOLS/wl_pointer.py" click 1270 10 right >/dev/null
wait_for menu_window >/dev/null || fail "a right click on swaybar's icon showed no menu: $(sway_windows)"
# Where the menu is once sway has placed it.
at_pointer() {
  local at size mx my
  read -r _ at size <<<"$(menu_window)"
  IFS=, read -r mx my <<<"$at"
  shown="$at ($size)"
  ((mx <= 1270 && 1270 <= mx + ${size%x*} && my == bar_height))
}
wait_for at_pointer ||
  fail "swaybar's menu opened at $shown, not below the pointer at 1270,10 and the bar's $bar_height pixels"
pass "sway: a right click on swaybar's icon opens the menu at the pointer: $shown"
as_session_user swaymsg workspace 2 >/dev/null
wait_for no_windows || fail "the menu stayed when it lost the focus: $(sway_windows)"
as_session_user swaymsg workspace 1 >/dev/null

# The window shown; waybar starts while swaybar still holds the tray (its
# watcher waits in line for the name), and swaybar ends: the name passes
# straight from one to the other.
host click Restore >/dev/null
wait_for main_shown || fail "Restore from swaybar's menu showed no window: $(sway_windows)"
before="$(watcher_owner)"
mkdir -p "$SESSION_HOME/config/waybar"
cat >"$SESSION_HOME/config/waybar/config" <<'CONF'
{ "layer": "top", "position": "top", "height": 24, "modules-right": ["tray"] }
CONF
chown -R nobody:nogroup "$SESSION_HOME/config/waybar"
as_session_user waybar >"$WORK/waybar.log" 2>&1 &
WAYBAR=$!
PIDS+=("$WAYBAR")
waybar_waits() {
  as_session_user dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.ListQueuedOwners string:org.kde.StatusNotifierWatcher 2>/dev/null |
    grep -c '^ *string ' | grep -qx 2
}
wait_for waybar_waits || fail "waybar's tray does not wait for the watcher's name: $(tail -5 "$WORK/waybar.log")"
swaybar="$(our_swaybar)" || fail "no swaybar of this test's sway"
kill "$swaybar"
taken_over() { local owner; owner="$(watcher_owner)"; [[ -n "$owner" && "$owner" != "$before" ]]; }
wait_for taken_over || fail "waybar did not take the tray over: $(tail -5 "$WORK/waybar.log")"
start="$(now_ms)"
host show >/dev/null || fail "the icon did not come to waybar's tray"
echo "  the icon was on waybar's tray $(($(now_ms) - start)) ms after waybar's tray took over"
main_shown || fail "the window went when swaybar did: $(sway_windows)"
pass "sway: swaybar replaced by waybar, the icon is offered to waybar's tray and the window stays"

as_session_user wtype -M alt -k z -m alt
wait_for no_windows || fail "Alt+Z did not hide the window with the icon on waybar: $(sway_windows)"
host click Restore >/dev/null
wait_for main_shown || fail "Restore from the icon on waybar showed no window"
pass "sway: Alt+Z hides the window into waybar's tray, Restore from the icon brings it back"

# Hidden, and the panel goes: the window comes back on its own.
as_session_user wtype -M alt -k z -m alt
wait_for no_windows || fail "Alt+Z did not hide the window: $(sway_windows)"
kill "$WAYBAR"
wait_for main_shown || fail "waybar ended while the window was hidden in it, and the window stayed hidden"
pass "sway: the panel ends while the window is hidden in it, and the window comes back"
kill "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true

# ---------------------------------------------------------------- X11
# A status-notifier host that goes while the window is hidden in it.
start_display
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/session-bus"
unset WAYLAND_DISPLAY
SESSION_USER=root
host serve >"$WORK/host.log" 2>&1 &
HOST=$!
PIDS+=("$HOST")
wait_for grep -q ready "$WORK/host.log" || fail "the panel did not start: $(cat "$WORK/host.log")"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb "$BIN" --minimized >"$WORK/x11.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
host show >/dev/null || fail "X11: no icon on the panel"
no_main_window || fail "X11: a minimised start showed the window"
kill "$HOST"
wait_for main_window >/dev/null || fail "X11: the panel ended while the window was hidden in it, and the window stayed hidden"
pass "X11: the panel ends while the window is hidden in it, and the window comes back"

# A panel that comes back gets nothing while the window is shown, and the
# icon once the window is hidden in it again.
host serve >"$WORK/host2.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/host2.log" || fail "the panel did not start again"
main="$(main_window)"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+z
wait_for no_main_window || fail "X11: Alt+Z did not hide the window with a panel back"
host click Restore >/dev/null
wait_for main_window >/dev/null || fail "X11: Restore from the panel that came back showed no window"
pass "X11: with the panel back, Alt+Z hides the window into it and Restore brings it back"

# An XEmbed tray (trayer) that goes while the window is hidden in it, on a
# display of its own with no status-notifier panel.
kill "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true
start_display
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/xembed-bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
PIDS+=($!)
wait_for test -S "$WORK/xembed-bus" || fail "the second session bus did not start"
trayer --edge bottom --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
  >/dev/null 2>&1 &
TRAYER=$!
PIDS+=("$TRAYER")
wait_for xdotool search --classname trayer >/dev/null 2>&1 || fail "trayer did not start"
XDG_CONFIG_HOME="$WORK/config-xembed" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/xembed.log" 2>&1 &
PIDS+=($!)
main="$(wait_for main_window)" || fail "XEmbed: no main window"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+z
wait_for no_main_window || fail "XEmbed: Alt+Z did not hide the window into trayer"
kill "$TRAYER"
wait_for main_window >/dev/null || fail "XEmbed: trayer ended while the window was hidden in it, and the window stayed hidden"
pass "XEmbed: the tray ends while the window is hidden in it, and the window comes back"

echo "sys_tray_follows: all passed"
