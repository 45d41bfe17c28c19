#!/usr/bin/env bash
# Corvelle's one entry point for a Debian 12 machine (run as root):
#   scripts/corvelle.sh run    install what is missing, build, start the program
#   scripts/corvelle.sh test   install what is missing, build, run every test
#                              (plain, then under AddressSanitizer + UBSan),
#                              then each fuzzer for a minute
#   scripts/corvelle.sh test-loaded
#                              the same while stress-ng keeps every core busy:
#                              the tests must hold on a loaded machine
#   scripts/corvelle.sh package [--check-reproducible]
#                              install what is missing, build a Release in
#                              build-package and make the Debian package there;
#                              with --check-reproducible, build it twice more
#                              under other umask, time zone, locale, folder,
#                              user, host name and clock, and compare
#                              (scripts/check-reproducible.sh)
#   scripts/corvelle.sh bench  build a Release tree, run every benchmark; each
#                              goal missed is listed at the end and fails the
#                              run (CORVELLE_BENCH_TIGHTEN=FACTOR makes every
#                              goal FACTOR times harder, to see that it does)
#   scripts/corvelle.sh fuzz SECONDS
#                              build the fuzzers (clang), run each SECONDS
#   scripts/corvelle.sh windows
#                              cross-build for Windows (Qt, libcurl, libsodium
#                              from Debian's sources, cached), run the tests
#                              under Wine, make the installer
#                              (scripts/windows/build.sh; packages of its own)
# CORVELLE_JOBS=N builds (and tests) with N jobs at a time; default: one per
# processor.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# How many compilers and tests run at once: every processor unless
# CORVELLE_JOBS says otherwise (a machine shared with other work).
JOBS="${CORVELLE_JOBS:-$(nproc)}"
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || { echo "CORVELLE_JOBS must be a number of jobs: $JOBS" >&2; exit 2; }

PACKAGES=(
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 cmake ninja-build g++ pkg-config
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libcurl4-openssl-dev libsodium-dev libicu-dev
  xvfb xauth xdotool xclip x11-apps x11-utils imagemagick trayer x11vnc openbox
  weston qt6-wayland sway waybar wtype mutter
  pulseaudio pulseaudio-utils sox minisign python3 strace time
  fonts-liberation2 fonts-wine
  at-spi2-core dbus libglib2.0-bin python3-gi gir1.2-atspi-2.0 python3-pyatspi orca
  dpkg-dev binutils groff-base desktop-file-utils appstream lintian
  clang libclang-rt-14-dev libxcb1-dev libsm-dev libice-dev libwayland-dev curl libfontconfig-dev
  stress-ng git locales procps faketime diffoscope-minimal
  cups printer-driver-cups-pdf poppler-utils libcups2-dev
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() { # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

run_program() {
  build "$ROOT/build"
  local program="$ROOT/build/bin/corvelle"
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    exec "$program"
  fi
  # No display: start a virtual one, show the user a screenshot and, for
  # interactive use, a VNC server that listens on 127.0.0.1 only.
  local display=:77
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  local xvfb=$!
  trap 'kill $xvfb ${vnc:-} 2>/dev/null || true' EXIT
  export DISPLAY="$display"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  "$program" &
  local app=$!
  local window=""
  for _ in $(seq 200); do
    window="$(xdotool search --onlyvisible --name '^Corvelle v[0-9.]*$' 2>/dev/null | head -1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.05
  done
  sleep 0.5
  local shot="$ROOT/corvelle-screenshot.png"
  if [[ -n "$window" ]]; then import -window "$window" "$shot"; else import -window root "$shot"; fi
  x11vnc -display "$display" -localhost -nopw -forever -quiet -rfbport 5977 >/dev/null 2>&1 &
  vnc=$!
  echo "Corvelle is running on the virtual display $display."
  echo "  Screenshot: $shot"
  echo "  Interactive: connect a VNC viewer to 127.0.0.1:5977 (this machine only)."
  echo "  Exit the program from its menu, or press Ctrl+C here."
  wait "$app"
}

run_tests() {
  build "$ROOT/build"
  (cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS")
  build "$ROOT/build-asan" -DCORVELLE_SANITIZE=ON
  # sys_package builds and checks its own Release package, the same whichever
  # build runs it: the plain run above has done that already.
  (cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$JOBS" -E '^sys_package$')
}

# The test command on a machine whose cores are all busy with something else:
# stress-ng runs a CPU hog on each core until the tests end, however they end.
run_tests_loaded() {
  stress-ng --cpu "$JOBS" --timeout 6h --quiet &
  local stress=$!
  trap "kill $stress 2>/dev/null; wait $stress 2>/dev/null || true" EXIT
  echo "stress-ng keeps $JOBS cores busy while the tests run"
  run_tests
  run_fuzzers 60
}

make_package() {
  local dir="$ROOT/build-package"
  cmake -C "$ROOT/dist/package-options.cmake" -S "$ROOT" -B "$dir" -G Ninja >/dev/null
  cmake --build "$dir" -j "$JOBS"
  rm -f "$dir"/corvelle_*.deb
  (cd "$dir" && cpack -G DEB >/dev/null)
  local deb
  deb="$(ls "$dir"/corvelle_*.deb)"
  echo "Package: $deb"
  echo "  Install it with: apt install $deb"
}

# The fuzzers live in a clang tree of their own. Each runs from its seed
# corpus (fuzz/corpus/NAME, kept in the tree) and a working corpus in the
# build tree that grows from run to run; a crash leaves its input in
# build-fuzz/crashes/NAME/ and fails the run.
run_fuzzers() { # run_fuzzers SECONDS
  local seconds="$1" dir="$ROOT/build-fuzz" failed=0
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLE_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCORVELLE_FUZZ=ON >/dev/null
  cmake --build "$dir" -j "$JOBS"
  for fuzzer in "$dir"/fuzz/fuzz_*; do
    [[ -f "$fuzzer" && -x "$fuzzer" ]] || continue
    local name="${fuzzer##*/fuzz_}"
    local work="$dir/corpus/$name" crashes="$dir/crashes/$name" log="$dir/fuzz_$name.log"
    mkdir -p "$work" "$crashes"
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$work" "$ROOT/fuzz/corpus/$name" >"$log" 2>&1; then
      printf 'fuzz %-14s %5s s %12s executions, nothing found\n' "$name" "$seconds" \
        "$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
    else
      printf 'fuzz %-14s FAILED after %s executions; input in %s\n' "$name" \
        "$(awk '/stat::number_of_executed_units/ {print $2}' "$log")" "$crashes"
      grep -v '^#' "$log" | tail -60
      failed=1
    fi
  done
  return "$failed"
}

# Each benchmark prints its figures beside its yardstick and its goal, and
# exits non-zero when it missed a goal or could not measure. The goals missed
# are listed again at the end, and the run fails.
run_bench() {
  local dir="$ROOT/build-bench"
  build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCORVELLE_BENCH=ON
  echo "Corvelle benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
    "$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)," \
    "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
  [[ -z "${CORVELLE_BENCH_TIGHTEN:-}" ]] ||
    echo "Every goal made $CORVELLE_BENCH_TIGHTEN times harder (CORVELLE_BENCH_TIGHTEN)"
  local log misses=() failed=() bench name status
  log="$(mktemp)"
  for bench in "$dir"/bench/bench_*; do
    [[ -f "$bench" && -x "$bench" ]] || continue
    name="${bench##*/}"
    echo
    status=0
    "$bench" 2>&1 | tee "$log" || status=$?
    while IFS= read -r line; do
      misses+=("$name: $(sed 's/  */ /g; s/^ //' <<<"$line")")
    done < <(grep 'NOT MET' "$log" || true)
    ((status == 0)) || failed+=("$name (exit $status)")
  done
  rm -f "$log"
  echo
  if ((${#misses[@]} == 0 && ${#failed[@]} == 0)); then
    echo "Every goal met."
    return 0
  fi
  if ((${#misses[@]})); then
    echo "Goals not met (${#misses[@]}):"
    printf '  %s\n' "${misses[@]}"
  fi
  echo "Benchmarks that failed: ${failed[*]:-none}"
  return 1
}

case "${1:-}" in
  run) install_missing; run_program ;;
  test) install_missing; run_tests; run_fuzzers 60 ;;
  test-loaded) install_missing; run_tests_loaded ;;
  package)
    install_missing
    make_package
    case "${2:-}" in
      "") ;;
      --check-reproducible) bash "$ROOT/scripts/check-reproducible.sh" "$ROOT/build-package/reproducible" ;;
      *) echo "usage: $0 package [--check-reproducible]" >&2; exit 2 ;;
    esac ;;
  bench) install_missing; run_bench ;;
  fuzz) install_missing; run_fuzzers "${2:?usage: $0 fuzz SECONDS}" ;;
  deps) install_missing ;;
  windows) exec bash "$ROOT/scripts/windows/build.sh" ;;
  *) echo "usage: $0 run|test|test-loaded|package [--check-reproducible]|bench|fuzz SECONDS|deps|windows" >&2; exit 2 ;;
esac
