# What the screen-reader tests share: a home of their own whose settings make
# the pound sign the currency symbol (so that money is told as money), and a
# run of the program with Orca on the accessibility bus of a D-Bus session of
# its own. Source it after xsession.sh, with TITLE (the main window's title
# as a pattern) exported.

# pound_home: HOME and the XDG folders in WORK, money shown with "£".
pound_home() {
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
  export XDG_CACHE_HOME="$WORK/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -p "$XDG_CONFIG_HOME/Mossgrove"
  printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"MoneySym"="\xc2\xa3"\n' \
    >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"
}

# with_orca BODY: starts Orca and the program, waits for its window ($window),
# and for it on the accessibility bus, then runs BODY (bash) there, with
# orca_session.sh's spoken, spoken_after and focus_window at
# hand. The session ends with BODY.
with_orca() {
  dbus-run-session -- bash -c '
    set -euo pipefail
    BIN="$1" LOG="$2" WORK="$3" WAIT_SECONDS="$4" SRC_TOOLS="$5/tests/system/tools"
    source "$5/tests/system/tools/orca_session.sh"
    start_orca

    "$BIN" >"$WORK/program.log" 2>&1 &
    program=$!
    window="$(wait_window_titled "$TITLE")"
    wait_on_accessibility_bus Corvelle
    eval "$6"
  ' _ "$BIN" "$WORK/orca.log" "$WORK" "$WAIT_SECONDS" "$SRC" "$1"
}
