#!/usr/bin/env bash
# The software centre's and the README's pictures, taken of the real program
# on a virtual display of their own (Xvfb, openbox), each of its window alone:
#   docs/screenshot.png   the calculator, 20 % added to 100
#   docs/tape.png         the History window: five sums at two named rates
#
#   make-screenshots.sh [BUILD_DIR]     (default: build; the program is BUILD_DIR/bin/corvelle)
#
# The metainfo (dist/linux/*.metainfo.xml.in) names each picture with its
# width and height; the desktop_files test fails when they no longer match.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CORVELLE_BINARY_DIR="$(cd "${1:-$ROOT/build}" && pwd)"
source "$ROOT/tests/system/tools/xsession.sh"
[[ -x "$BIN" ]] || fail "no program at $BIN: build first"
for tool in Xvfb openbox xdotool import convert identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/corvelle.sh deps)"
done
TITLE="^Corvelle v[0-9.]*\$"

start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not manage windows"

# A user of its own, with two named rates, in English.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache" LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Mossgrove" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xe2\x82\xac"\n"Rates"="20;5"\n"RateNames"="20=Standard;5=Reduced"\n' \
  >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"

"$BIN" >"$WORK/program.log" 2>&1 &
PIDS+=($!)
main="$(wait_for main_window)" || { cat "$WORK/program.log"; fail "no main window"; }
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

sum() { # sum AMOUNT: typed, then Plus Tax
  xdotool type --delay 30 "$1"
  xdotool key alt+t
}
xdotool key ctrl+2
for amount in 10 30; do sum "$amount"; xdotool key alt+c; done
xdotool key ctrl+1
for amount in 200 50; do sum "$amount"; xdotool key alt+c; done
sum 100

# shoot WINDOW FILE: once the window is drawn (more than a few colours), its
# picture; no time or date chunks, so an unchanged window gives the same file.
shoot() {
  local picture="$WORK/shot.png"
  drawn() {
    import -window "$1" "$picture" 2>/dev/null && (($(convert "$picture" -format %k info:) > 16))
  }
  wait_for drawn "$1" || fail "the window $1 was never drawn"
  # Hints and the caret settle before the picture that is kept.
  sleep 1
  import -window "$1" "$picture"
  convert "$picture" -strip -define png:exclude-chunks=date,time "PNG24:$2"
  echo "$2: $(identify -format '%wx%h' "$2"), $(stat -c %s "$2") bytes"
}

xdotool mousemove 0 0
shoot "$main" "$ROOT/docs/screenshot.png"

xdotool key ctrl+h
history_window() { xdotool search --onlyvisible --name '^History' 2>/dev/null | head -1 | grep .; }
history="$(wait_for history_window)" || fail "no History window"
shoot "$history" "$ROOT/docs/tape.png"
