#!/usr/bin/env bash
# The tape as a user keeps it: a history of 300 sums from December, then five
# sums at two saved rates typed into the real window under openbox, the
# History window opened with Ctrl+H (transient for the calculator and fully
# shown above it), then printed through a real print queue (cupsd with a PDF
# printer) and saved as PDF; the printed job and the saved file are read back
# with pdftotext page by page: every page has the title, the column headings,
# "Page n of N" and the period's dates, and the last the totals per rate.
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
source "$SRC/tests/system/tools/cups_session.sh"
for tool in openbox cupsd lpadmin pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
trap 'remove_printed; cat $WORK/program.log; cleanup' EXIT
start_cups
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not manage windows"

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Mossgrove" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# 300 sums of 10.00 at 20 % over the first week of December 2026.
data="$XDG_DATA_HOME/corvelle"
mkdir -p "$data"
{
  printf 'Corvelle history 1\n'
  for ((i = 0; i < 300; i++)); do
    printf '2026-12-0%dT%02d:%02d:00.000Z\tadd\t10\t\t20\t%s\t%s\t2.00\t12.00\n' \
      $((1 + i / 50)) $((8 + i % 50 / 6)) $((i % 6 * 10)) "£ 2.00" "£ 12.00"
  done
} >"$data/history.txt"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xc2\xa3"\n"Rates"="20;5"\n"RateNames"="20=Standard;5=Reduced"\n' \
  >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"

"$BIN" >"$WORK/program.log" 2>&1 &
PIDS+=($!)
main="$(wait_for main_window)" || fail "no main window"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

sum() { # sum AMOUNT: typed, then Plus Tax, then Clear
  xdotool type --delay 30 "$1"
  xdotool key alt+t
  xdotool key alt+c
}
xdotool key ctrl+1
for amount in 100 200 50; do sum "$amount"; done
xdotool key ctrl+2
for amount in 10 30; do sum "$amount"; done

xdotool key ctrl+h
history_window() { xdotool search --onlyvisible --name '^History' 2>/dev/null | head -1 | grep .; }
history="$(wait_for history_window)" || fail "no History window"

# Transient for the calculator, above it in the stacking order, and on the
# screen as a whole.
transient="$(xprop -id "$history" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)"
[[ -n "$transient" && $((transient)) == $((main)) ]] \
  || fail "the History window is not transient for the main window ($transient, $main)"
pass "the History window is transient for the main window"
stacked_above() {
  local order
  order="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')"
  local m h i=0
  for id in $order; do
    ((id == main)) && m=$i
    ((id == history)) && h=$i
    i=$((i + 1))
  done
  [[ -n "${m:-}" && -n "${h:-}" ]] && ((h > m))
}
wait_for stacked_above || fail "the History window is not above the main window"
# The frame as the window manager draws it, title bar and borders included.
wholly_on_screen() {
  local extents x y w h
  eval "$(xdotool getwindowgeometry --shell "$history")"
  extents="$(xprop -id "$history" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  x=$((X - left)) y=$((Y - top)) w=$((WIDTH + left + right)) h=$((HEIGHT + top + bottom))
  GEOMETRY="${w}x${h}+${x}+${y}"
  ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 800))
}
wait_for wholly_on_screen || fail "the History window is not wholly on the screen: $GEOMETRY"
pass "the History window is above the main window and wholly on the screen"
if [[ -n "${CORVELLE_SHOT_DIR:-}" ]]; then
  sleep 0.5
  import -window root "$CORVELLE_SHOT_DIR/tape-openbox.png"
fi

# The period: all sums, from the first of December to today.
today="$(date +%Y-%m-%d)"
period="1 December 2026 – $(date -d "$today" '+%-d %B %Y')"
has_rows_and_totals() { # has_rows_and_totals PDF
  local text pages page n
  text="$(pdftotext -layout "$1" - 2>/dev/null)" || return 1
  for want in "Standard: 20 %" "Reduced: 5 %" "£ 120.00" "£ 240.00" \
    "£ 60.00" "£ 10.50" "£ 31.50" "£ 40.00" "£ 2.00" "£ 42.00"; do
    grep -qF -- "$want" <<<"$text" || { MISSING="$want"; return 1; }
  done
  pages="$(pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}')"
  ((pages >= 5)) || { MISSING="five pages or more (has ${pages:-none})"; return 1; }
  for ((n = 1; n <= pages; n++)); do
    page="$(pdftotext -layout -f "$n" -l "$n" "$1" - 2>/dev/null)"
    for want in "Tape" "Period: All, $period" "Page $n of $pages"; do
      grep -qF -- "$want" <<<"$page" || { MISSING="page $n: $want"; return 1; }
    done
    if grep -qF "Add tax" <<<"$page"; then
      for want in "Date and time" "Operation" "Amount" "Rate" "Net" "Tax" "Gross"; do
        grep -qF -- "$want" <<<"$page" || { MISSING="page $n: the heading $want"; return 1; }
      done
    fi
  done
  # The totals of the 300 and the five, with their heading, on the last page.
  page="$(pdftotext -layout -f "$pages" -l "$pages" "$1" - 2>/dev/null)"
  for want in "Totals of the period" "Standard: 20 %" "303" "£ 3,350.00" "£ 670.00" "£ 4,020.00" \
    "£ 3,390.00" "£ 672.00" "£ 4,062.00"; do
    grep -qF -- "$want" <<<"$page" || { MISSING="the last page: $want"; return 1; }
  done
}

xdotool windowactivate --sync "$history" 2>/dev/null || xdotool windowfocus --sync "$history"
xdotool key alt+p
print_dialog() { xdotool search --onlyvisible --name '^Print' 2>/dev/null | head -1 | grep .; }
dialog="$(wait_for print_dialog)" || { [[ -n "${CORVELLE_SHOT_DIR:-}" ]] && import -window root "$CORVELLE_SHOT_DIR/tape-noprint.png"; xdotool search --onlyvisible --name . getwindowname %@ >&2; fail "no print dialog"; }
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key Return
wait_for printed_since >/dev/null || fail "nothing came out of the print queue"
job="$(wait_for spooled_jobs | head -1)" || fail "the print queue kept no job"
wait_for has_rows_and_totals "$job" || fail "the printed tape lacks \"$MISSING\": $(pdftotext -layout "$job" - 2>&1)"
pass "the 305-sum tape printed through the print queue has its title, headings, period and page count on every page, and the totals on the last"

xdotool windowactivate --sync "$history" 2>/dev/null || xdotool windowfocus --sync "$history"
xdotool key alt+d
pdf_dialog() { xdotool search --onlyvisible --name '^Save the Tape as PDF' 2>/dev/null | head -1 | grep .; }
dialog="$(wait_for pdf_dialog)" || fail "no Save as PDF dialog"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$WORK/saved-tape.pdf"
xdotool key Return
wait_for test -s "$WORK/saved-tape.pdf" || fail "Save as PDF wrote nothing"
wait_for has_rows_and_totals "$WORK/saved-tape.pdf" \
  || fail "the saved PDF lacks \"$MISSING\": $(pdftotext -layout "$WORK/saved-tape.pdf" - 2>&1)"
pass "the tape saved as PDF has its title, headings, period and page count on every page, and the totals on the last"
echo "sys_tape: all passed"
