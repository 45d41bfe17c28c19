#!/usr/bin/env bash
# The window's place by its frame, under a real window manager (openbox) on
# scaled screens: a first start and a stored place that would cut the window
# at the screen's edge keep the whole frame, title bar and borders, on the
# screen, and Exit stores that place.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
command -v openbox >/dev/null || fail "openbox is not installed"
REG_HEAD='Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n'
stored() { sed -n "s/^\"$2\"=\"\(.*\)\"\r\?$/\1/p" "$1/Mossgrove/Corvelle.reg"; }

start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not take the display"
wait_for wm_takes_windows || fail "openbox does not manage windows"

# The frame's outer rectangle in the screen's pixels, as "WxH+X+Y"; true
# once openbox has framed the window and the frame is wholly on the
# 1280x800 screen.
FRAME=""
framed_on_screen() {
  local extents left right top bottom info
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')"
  [[ -n "$extents" ]] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  # xwininfo's absolute place is the client's (xdotool's counts the frame
  # in again).
  info="$(xwininfo -id "$1")"
  local x=$(($(awk '/Absolute upper-left X/ {print $NF}' <<<"$info") - left))
  local y=$(($(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info") - top))
  local w=$(($(awk '/Width:/ {print $NF}' <<<"$info") + left + right))
  local h=$(($(awk '/Height:/ {print $NF}' <<<"$info") + top + bottom))
  FRAME="${w}x${h}+${x}+${y}"
  ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 800))
}
# The window is 444 logical pixels wide; scaled, so is its width in pixels.
scaled_main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
    [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')" == "$1" ]] && { echo "$id"; return 0; }
  done
  return 1
}

# scale, the window's width in pixels at it, and a stored place (logical
# pixels) that would put it past the screen's right or bottom edge.
for case in "2 888 -" "1.5 666 -" "2 888 600,300" "1.5 666 500,350"; do
  read -r scale width place <<<"$case"
  config="$WORK/config-$scale-$place"
  mkdir -p "$config/Mossgrove"
  what="first start"
  if [[ "$place" != - ]]; then
    printf "$REG_HEAD\"Left\"=\"%s\"\n\"Top\"=\"%s\"\n" "${place%,*}" "${place#*,}" >"$config/Mossgrove/Corvelle.reg"
    what="stored place $place"
  fi
  XDG_CONFIG_HOME="$config" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program.log" 2>&1 &
  PROGRAM=$!
  PIDS+=("$PROGRAM")
  main="$(wait_for scaled_main_window "$width")" || fail "at ${scale}x, $what: no main window: $(cat "$WORK/program.log")"
  wait_for framed_on_screen "$main" || fail "at ${scale}x, $what: the frame $FRAME is not wholly on the 1280x800 screen"
  # Exit stores the place the frame is at, in logical pixels.
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key alt+x
  wait_for ended "$PROGRAM" || fail "at ${scale}x, $what: Exit did not end the program"
  left="$(stored "$config" Left)" top="$(stored "$config" Top)"
  IFS=x+ read -r _ _ fx fy <<<"$FRAME"
  awk -v l="$left" -v t="$top" -v x="$fx" -v y="$fy" -v s="$scale" \
    'BEGIN { d = l * s - x; e = t * s - y; exit !(d * d <= 4 && e * e <= 4) }' ||
    fail "at ${scale}x, $what: Exit stored $left,$top for the frame at $fx,$fy"
  pass "at ${scale}x, $what: the whole frame on the screen ($FRAME), stored as $left,$top"
done

echo "sys_frame_place: all passed"
