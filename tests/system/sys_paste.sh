#!/usr/bin/env bash
# Prices pasted into the real window as users paste them, under Xvfb and
# openbox: the clipboard and the primary selection set with xclip, pasted
# with Ctrl+V, Shift+Insert, the field's context menu and the middle button,
# in the English and the German window; a saved rate and history entries put
# back. What the window then shows is read over the accessibility bus
# (tools/paste_probe.py holds the table of texts).
set -euo pipefail
: "${CORVELLE_VERSION:?run from ctest, which names the version}"
export TITLE="^Corvelle v${CORVELLE_VERSION//./\\.}\$"

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
for tool in xclip xdotool openbox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
start_display
openbox >/dev/null 2>&1 &
PIDS+=($!)
wait_for wm_running || fail "openbox did not start"
wait_for wm_takes_windows || fail "openbox does not take windows"

REG_HEAD='Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n'

run_language() { # run_language LANGUAGE LANG SYMBOL RATE
  local language="$1" lang="$2" symbol="$3" rate="$4"
  local home="$WORK/$language"
  export HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
  export XDG_CACHE_HOME="$home/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/Mossgrove" "$XDG_DATA_HOME/corvelle" "$XDG_CACHE_HOME"
  printf "$REG_HEAD"'"TaxRate"="%s"\n"MoneySym"="%s"\n"Rates"="12345678;17.5;5"\n' "$rate" "$symbol" \
    >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"
  # The newest entry's amount is longer than the amount field.
  printf 'Corvelle history 1\n%s\n%s\n' \
    $'2026-12-31T10:00:00.000Z\tadd\t250\t\t17.5\t£ 43.75\t£ 293.75\t43.75\t293.75' \
    $'2026-12-31T11:00:00.000Z\tadd\t123456789012\t\t20\t£ 1.00\t£ 2.00\t1\t2' \
    >"$XDG_DATA_HOME/corvelle/history.txt"

  LANG="$lang" LANGUAGE="" LC_ALL="" dbus-run-session -- bash -c '
    set -euo pipefail
    BIN="$1" WORK="$2" SRC="$3" language="$4"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/program-$language.log" 2>&1 &
    program=$!
    status=0
    /usr/bin/python3 -u "$SRC/tests/system/tools/paste_probe.py" "$language" "$SRC" || status=$?
    kill $program 2>/dev/null || true
    wait $program 2>/dev/null || true
    exit $status
  ' _ "$BIN" "$WORK" "$SRC" "$language" || {
    sed 's/^/program: /' "$WORK/program-$language.log" >&2
    fail "the $language window"
  }
}

run_language en C.UTF-8 '£' 20
run_language de de_DE.UTF-8 '€' 17.5
echo "sys_paste: all passed"
