#!/usr/bin/env bash
# Where the History window opens, measured from X (Xvfb with openbox): on
# 1280x800 and 1920x1080 screens, at 1x and 2x, with the calculator in the
# middle, at the right edge and in a lower corner. The part of the
# calculator it covers is no more than any place beside, below or above it
# (moved onto the screen) would cover, and the window is wholly on screen.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"
source "${CORVELLE_SOURCE_DIR:?}/tests/system/tools/xsession.sh"
command -v openbox >/dev/null || fail "openbox is not installed"

# frame WINDOW -> "X Y W H" of the window with the frame openbox draws.
frame() {
  local extents left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$1")"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))"
}
# overlap "X Y W H" "X Y W H" -> the area the two share
overlap() {
  local ax ay aw ah bx by bw bh w h
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  w=$(( (ax + aw < bx + bw ? ax + aw : bx + bw) - (ax > bx ? ax : bx) ))
  h=$(( (ay + ah < by + bh ? ay + ah : by + bh) - (ay > by ? ay : by) ))
  ((w > 0 && h > 0)) && echo $((w * h)) || echo 0
}
clamp() { # clamp VALUE LOW HIGH
  local v=$1
  ((v < $2)) && v=$2
  ((v > $3)) && v=$3
  echo "$v"
}
history_window() { xdotool search --onlyvisible --name '^History$' 2>/dev/null | head -1 | grep .; }
framed() { [[ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]]; }

for screen in 1280x800 1920x1080; do
  sw="${screen%x*}" sh="${screen#*x}"
  for scale in 1 2; do
    for where in middle right corner; do
      case $where in
        middle) left=$((sw / scale / 2 - 222)) top=$((sh / scale / 2 - 150)) ;;
        right) left=$((sw / scale - 450)) top=40 ;;
        corner) left=0 top=$((sh / scale - 300)) ;;
      esac
      run="$WORK/$screen-$scale-$where"
      mkdir -p "$run/config/Mossgrove" "$run/data"
      printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"Left"="%d"\n"Top"="%d"\n' \
        "$left" "$top" >"$run/config/Mossgrove/Corvelle.reg"
      start_display "$screen"
      openbox >/dev/null 2>&1 &
      PIDS+=($!)
      wait_for wm_running || fail "openbox did not start"
      wait_for wm_takes_windows || fail "openbox does not manage windows"
      XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR="$scale" "$BIN" >"$run/program.log" 2>&1 &
      program=$!
      PIDS+=("$program")
      main_at_scale() {
        local id
        for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true); do
          [[ "$(xwininfo -id "$id" | awk '/Width:/ {print $NF}')" == $((444 * scale)) ]] && { echo "$id"; return 0; }
        done
        return 1
      }
      main="$(wait_for main_at_scale)" || fail "$screen at ${scale}x: no main window"
      wait_for framed "$main" || fail "$screen at ${scale}x: the main window has no frame"
      xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
      xdotool key ctrl+h
      history="$(wait_for history_window)" || fail "$screen at ${scale}x, $where: no History window"
      wait_for framed "$history" || fail "the History window has no frame"
      sleep 0.3
      calc="$(frame "$main")" tape="$(frame "$history")"
      read -r cx cy cw ch <<<"$calc"
      read -r hx hy hw hh <<<"$tape"
      ((hx >= 0 && hy >= 0 && hx + hw <= sw && hy + hh <= sh)) \
        || fail "$screen at ${scale}x, $where: the History window at $tape is not wholly on the screen"
      covered="$(overlap "$calc" "$tape")"
      least=""
      for try in "$((cx + cw)) $cy" "$((cx - hw)) $cy" "$cx $((cy + ch))" "$cx $((cy - hh))"; do
        read -r tx ty <<<"$try"
        tx="$(clamp "$tx" 0 $((sw - hw)))" ty="$(clamp "$ty" 0 $((sh - hh)))"
        area="$(overlap "$calc" "$tx $ty $hw $hh")"
        [[ -z "$least" ]] || ((area < least)) && least=$area
      done
      # The program keeps a frame's height of room at the screen's edges,
      # where openbox may move a new window by its frame once more.
      ((covered <= least + (cw + ch) * 25 * scale)) \
        || fail "$screen at ${scale}x, $where: the History window at $tape covers $covered px² of the calculator at $calc; a place beside it covers $least"
      pass "$screen at ${scale}x, calculator $where: the History window covers $covered px² (least of the places: $least)"
      kill "$program" 2>/dev/null || true
      wait "$program" 2>/dev/null || true
      for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
      wait 2>/dev/null || true
      PIDS=()
    done
  done
done
echo "sys_tape_place: all passed"
