# Wayland compositors for the system tests, headless, each with a session bus
# of its own. Source it after xsession.sh (for WORK, PIDS, fail, wait_for).
#   start_sway     sway 1.7 with swaybar's tray, as the user nobody (sway
#                  refuses root); run the program with as_session_user
#   start_weston   weston, headless
#   start_mutter   mutter 43, headless with a virtual monitor
# Each sets WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS for what runs next,
# and SESSION_USER (root, or nobody for sway).

SESSION_USER=root

# as_session_user COMMAND...: runs COMMAND as the compositor's user, with the
# session's environment.
as_session_user() {
  # Started in the background (a subshell), it becomes COMMAND itself, so
  # that the PID the test keeps is the command's.
  if [[ "$BASHPID" != "$$" ]]; then
    local run=exec
  else
    local run=""
  fi
  if [[ "$SESSION_USER" == root ]]; then
    $run "$@"
    return
  fi
  local vars=(HOME="$SESSION_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    XDG_CONFIG_HOME="$SESSION_HOME/config" PATH=/usr/bin:/bin)
  local name
  for name in WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK; do
    [[ -n "${!name:-}" ]] && vars+=("$name=${!name}")
  done
  $run setpriv --reuid="$SESSION_USER" --regid=nogroup --clear-groups env -i "${vars[@]}" "$@"
}

# A session bus in a folder of its own, owned by the session's user.
start_session_bus() {
  local dir="$1"
  DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
  export DBUS_SESSION_BUS_ADDRESS
  as_session_user dbus-daemon --session --nofork --nopidfile \
    --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
  PIDS+=($!)
  wait_for test -S "$dir/bus" || fail "the session bus did not start"
}

# A folder the session's user owns, for its runtime folder, home and bus.
session_folder() {
  local dir="$WORK/session-$1"
  chmod 711 "$WORK"
  mkdir -p "$dir/runtime" "$dir/home/config"
  chmod 700 "$dir/runtime"
  [[ "$SESSION_USER" == root ]] || chown -R "$SESSION_USER:nogroup" "$dir"
  echo "$dir"
}

start_sway() {
  SESSION_USER=nobody
  local dir
  dir="$(session_folder sway)"
  SESSION_HOME="$dir/home"
  export XDG_RUNTIME_DIR="$dir/runtime"
  cat >"$dir/sway.conf" <<'CONF'
xwayland disable
output HEADLESS-1 resolution 1280x800
bar {
  position top
  status_command while sleep 3600; do :; done
  tray_output *
}
CONF
  chown nobody:nogroup "$dir/sway.conf"
  start_session_bus "$dir"
  unset WAYLAND_DISPLAY SWAYSOCK
  as_session_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
  PIDS+=($!)
  sway_ready() { compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null; }
  wait_for sway_ready || fail "sway did not start: $(tail -5 "$dir/sway.log")"
  SWAYSOCK="$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -1)"
  WAYLAND_DISPLAY="$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -1)")"
  export SWAYSOCK WAYLAND_DISPLAY
  # swaybar's tray is the status-notifier watcher and host.
  host_ready() { as_session_user dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.ListNames 2>/dev/null | grep -q '"org.kde.StatusNotifierWatcher"'; }
  wait_for host_ready || fail "swaybar's tray did not start: $(tail -5 "$dir/sway.log")"
}

start_weston() {
  SESSION_USER=root
  local dir
  dir="$(session_folder weston)"
  SESSION_HOME="$dir/home"
  export XDG_RUNTIME_DIR="$dir/runtime"
  start_session_bus "$dir"
  export WAYLAND_DISPLAY=weston-test
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$dir/weston.log" 2>&1 &
  PIDS+=($!)
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -5 "$dir/weston.log")"
}

start_mutter() {
  SESSION_USER=root
  local dir
  dir="$(session_folder mutter)"
  SESSION_HOME="$dir/home"
  export XDG_RUNTIME_DIR="$dir/runtime"
  start_session_bus "$dir"
  export WAYLAND_DISPLAY=mutter-test
  HOME="$SESSION_HOME" mutter --headless --wayland --no-x11 --virtual-monitor 1280x800 \
    --wayland-display="$WAYLAND_DISPLAY" >"$dir/mutter.log" 2>&1 &
  PIDS+=($!)
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "mutter did not start: $(tail -5 "$dir/mutter.log")"
}
