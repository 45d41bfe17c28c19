#!/usr/bin/env bash
# The tray icon on a status-notifier panel (KDE Plasma, XFCE, GNOME's
# AppIndicator, most Wayland desktops): a panel of the test's own on a private
# session bus reads the icon's tooltip and menu over D-Bus, as those panels
# do, and picks Restore and Exit from that menu.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
HOST=(/usr/bin/python3 "$CORVELLE_SOURCE_DIR/tests/system/tools/sni_host.py")

stored() { sed -n "s/^\"$1\"=\"\(.*\)\"\r\?$/\1/p" "$WORK/config/Mossgrove/Corvelle.reg"; }

start_display
# The panel on the test's session bus, as the desktop would give it.
"${HOST[@]}" serve >"$WORK/host.log" 2>&1 &
PIDS+=($!)
wait_for grep -q ready "$WORK/host.log" || fail "the panel did not start: $(cat "$WORK/host.log")"

# A minimised start goes to the panel: an icon with a tooltip and a menu.
mkdir -p "$WORK/config" "$WORK/data"
XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" QT_QPA_PLATFORM=xcb "$BIN" --minimized >"$WORK/program.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
shown="$("${HOST[@]}" show)" || fail "the panel cannot read the icon: $shown"
echo "$shown"
grep -qx "tooltip: ${TITLE:1:-1}" <<<"$shown" || fail "tooltip is not the program's title: $shown"
# The panel lists hidden icons by their title: the program's name as it is
# written everywhere else.
grep -qx "title: Corvelle" <<<"$shown" || fail "the icon's title is not Corvelle: $shown"
grep -q ": Restore, About, Exit$" <<<"$shown" || fail "the menu is not Restore, About, Exit: $shown"
no_main_window || fail "a minimised start showed the window"
pass "the panel reads the icon's title Corvelle, its tooltip and its menu Restore, About, Exit over D-Bus"

# Restore from the panel's menu: the window comes back, the icon goes.
"${HOST[@]}" click Restore
main="$(wait_for main_window)" || fail "Restore from the panel's menu showed no window"
"${HOST[@]}" gone >/dev/null || fail "the icon stayed on the panel after Restore"
pass "Restore from the panel's menu shows the window and takes the icon away"

# Into the panel again with Minimize (Alt+Z), then Exit from its menu: the
# program stores the window's place, sound and symbol, and ends.
xdotool windowmove "$main" 300 200
at_300_200() { [[ "$(xdotool getwindowgeometry "$main" | awk '/Position/ {print $2}')" == 300,200 ]]; }
wait_for at_300_200 || fail "the window did not move to 300,200"
xdotool windowfocus --sync "$main" 2>/dev/null || true
# A sum for the history (100, Add the Tax), then Minimize.
xdotool type --delay 30 100
xdotool key alt+t
xdotool key alt+z
wait_for no_main_window || fail "Minimize did not hide the window"
"${HOST[@]}" click Exit
wait_for ended "$PROGRAM" || fail "Exit from the panel's menu did not end the program"
reg="$(cat "$WORK/config/Mossgrove/Corvelle.reg")"
for name in Left Top Sound MoneySym; do
  grep -q "^\"$name\"=" <<<"$reg" || fail "Exit did not store $name: $reg"
done
[[ "$(stored Left) $(stored Top)" == "300 200" ]] || fail "Exit stored the place $(stored Left),$(stored Top)"
pass "Exit from the panel's menu stores Left, Top, Sound and MoneySym, and ends the program"
# The icon's title is the application's name, after which Qt names the
# program's folders: the history stays in the folder it always had.
grep -qP '\tadd\t100\t' "$WORK/data/corvelle/history.txt" 2>/dev/null ||
  fail "the sum is not in $WORK/data/corvelle/history.txt: $(find "$WORK/data")"
[[ ! -e "$WORK/data/Corvelle" ]] || fail "the program made $WORK/data/Corvelle"
pass "settings in Mossgrove/Corvelle.reg and the history in corvelle/history.txt, where they were"

echo "sys_tray_dbus: all passed"
