#!/usr/bin/env bash
# Corvelle for Windows, cross-built on Debian 12 (run as root, through
# "scripts/corvelle.sh windows"):
#   1. installs the packages in packages.txt and, when apt has none, a deb-src
#      line for Debian's own archive;
#   2. builds Qt (Core, Gui, Widgets, Network, PrintSupport, Test and the windows and
#      offscreen platforms), libsodium and libcurl (on Schannel) from Debian's
#      source packages with MinGW-w64, once, into a cache folder outside the
#      checkout; a later run reuses them while the source versions and the
#      options below are the same;
#   3. builds corvelle.exe, corvelle-calc.exe, the modules and the tests in
#      build-windows/, and with CMake's install rules the program's folder
#      (build-windows/stage/, everything stripped), the installer
#      build-windows/corvelle-VERSION-setup.exe (NSIS) and the portable
#      build-windows/corvelle-VERSION-windows-x64.zip, every program and
#      library in them signed when the maker's certificate is given
#      (dist/windows/sign.sh);
#   4. checks the built files: a windowed program, the resources of both
#      programs (the icon's eight sizes), the installer's size and rights,
#      and, made again with a test certificate, the signature of the
#      installer and of everything in it and in the zip;
#   5. runs the tests under Wine on an Xvfb display of its own: the core
#      tests, then the window tests on Qt's windows platform, one after
#      another, then the program itself (started, killed, started again),
#      the installer as a user runs it (installed, started from its Start-menu
#      entry, used, ended, uninstalled, and again with its settings),
#      corvelle-calc in a console and the zip unpacked into a folder of its
#      own and run from there.
# Environment: CORVELLE_WINDOWS_CACHE (default /var/cache/corvelle-windows),
# CORVELLE_WINDOWS_BUILD (default build-windows in the checkout),
# CORVELLE_JOBS (parallel build steps; default: every processor), and the
# signing variables of dist/windows/sign.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
HERE="$ROOT/scripts/windows"
CACHE="${CORVELLE_WINDOWS_CACHE:-/var/cache/corvelle-windows}"
PREFIX="$CACHE/mingw64"
BUILD="${CORVELLE_WINDOWS_BUILD:-$ROOT/build-windows}"
JOBS="${CORVELLE_JOBS:-${JOBS:-$(nproc)}}"
TRIPLE=x86_64-w64-mingw32
TOOLCHAIN="$HERE/mingw-w64-x86_64.cmake"
WINE=/usr/lib/wine/wine64
# The toolchain file reads the prefix from here (try_compile projects too).
export CORVELLE_WINDOWS_PREFIX="$PREFIX"

QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Debian's own Qt of the same version gives moc, rcc, uic and the rest.
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  # The History window prints its tape (QPrinter, QPrintDialog).
  -DFEATURE_printsupport=ON
  # Debian's source has no src/3rdparty/wintab; the program draws with the
  # raster engine, and without OpenGL the platform plugin must not load it.
  -DFEATURE_tabletevent=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  # The program's transfers are libcurl's; Qt Network is there for the local
  # socket of the single-instance lock.
  -DFEATURE_ssl=OFF -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
)
# Two fixes to Qt 6.4.2's build for the options above (each file says why).
QT_PATCHES=("$HERE"/qt-*.patch)
SODIUM_OPTIONS=(--disable-shared --enable-static --disable-dependency-tracking)
CURL_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF
  -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_ZLIB=OFF
  -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_LIBIDN2=OFF -DUSE_NGHTTP2=OFF -DHTTP_ONLY=ON
  -DENABLE_UNICODE=ON -DCURL_DISABLE_LDAP=ON -DENABLE_MANUAL=OFF
)

say() { printf '== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

# grep -q at a pipe's end stops reading at the first match; with pipefail the
# writer's broken pipe would then turn the match into a miss. This reads on.
has() { grep -c "$@" >/dev/null; }

install_packages() {
  local missing=()
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done <"$HERE/packages.txt"
  if ((${#missing[@]})); then
    say "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# apt-get source needs a deb-src line; one for the archive the machine already
# uses is added when there is none.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  say "Adding deb-src lines for Debian's archive"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >/etc/apt/sources.list.d/corvelle-deb-src.sources
  apt-get update -qq
}

source_version() { # the version apt-get source would fetch
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# A part of the cache is reused while its stamp (source version and the
# options it was built with) is unchanged.
stamp_of() { printf '%s\n' "$@" | sha256sum | cut -c1-16; }
is_cached() { [[ -f "$CACHE/stamps/$1" && "$(cat "$CACHE/stamps/$1")" == "$2" ]]; }
mark_cached() { mkdir -p "$CACHE/stamps"; echo "$2" >"$CACHE/stamps/$1"; }

fetch_source() { # fetch_source PACKAGE VERSION: prints the unpacked folder
  local package="$1" version="$2" upstream="${2#*:}"
  upstream="${upstream%-*}"
  local folder="$CACHE/src/$package-$upstream"
  if [[ ! -f "$folder/.corvelle-$version" ]]; then
    rm -rf "$folder"
    mkdir -p "$CACHE/src"
    (cd "$CACHE/src" && apt-get source -qq "$package=$version" >/dev/null 2>&1)
    touch "$folder/.corvelle-$version"
  fi
  echo "$folder"
}

build_qt() {
  local version stamp source
  version="$(source_version qt6-base)"
  local host
  host="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  if [[ "${host%-*}" != "${version%-*}" ]]; then
    echo "Debian's Qt tools ($host) and the qt6-base source ($version) differ" >&2
    exit 1
  fi
  stamp="$(stamp_of "$version" "$(cat "$TOOLCHAIN" "${QT_PATCHES[@]}")" "${QT_OPTIONS[@]}")"
  if is_cached qt "$stamp"; then
    say "Qt $version: cached in $PREFIX"
    return
  fi
  source="$(fetch_source qt6-base "$version")"
  # Each applied once; a source that has it already is left as it is.
  local fix
  for fix in "${QT_PATCHES[@]}"; do
    if patch -d "$source" -p1 -N --dry-run -s <"$fix" >/dev/null 2>&1; then
      patch -d "$source" -p1 -N -s <"$fix"
    fi
  done
  say "Building Qt $version for Windows (about 1,100 steps)"
  rm -rf "$CACHE/build-qt"
  cmake -S "$source" -B "$CACHE/build-qt" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" "${QT_OPTIONS[@]}" >"$CACHE/qt-configure.log" 2>&1
  cmake --build "$CACHE/build-qt" -j "$JOBS" >"$CACHE/qt-build.log" 2>&1 ||
    { tail -30 "$CACHE/qt-build.log"; exit 1; }
  cmake --install "$CACHE/build-qt" >"$CACHE/qt-install.log" 2>&1
  mark_cached qt "$stamp"
}

build_sodium() {
  local version stamp source
  version="$(source_version libsodium)"
  stamp="$(stamp_of "$version" "${SODIUM_OPTIONS[@]}")"
  if is_cached libsodium "$stamp"; then
    say "libsodium $version: cached"
    return
  fi
  source="$(fetch_source libsodium "$version")"
  say "Building libsodium $version for Windows"
  (
    cd "$source"
    # Debian's source has no generated configure script.
    [[ -x configure ]] || autoreconf -fi
    ./configure --host="$TRIPLE" CC="$TRIPLE-gcc-posix" --prefix="$PREFIX" "${SODIUM_OPTIONS[@]}"
    make -j "$JOBS"
    make install
  ) >"$CACHE/sodium.log" 2>&1 || { tail -30 "$CACHE/sodium.log"; exit 1; }
  mark_cached libsodium "$stamp"
}

build_curl() {
  local version stamp source
  version="$(source_version curl)"
  stamp="$(stamp_of "$version" "$(cat "$TOOLCHAIN")" "${CURL_OPTIONS[@]}")"
  if is_cached curl "$stamp"; then
    say "curl $version: cached"
    return
  fi
  source="$(fetch_source curl "$version")"
  say "Building libcurl $version (Schannel) for Windows"
  rm -rf "$CACHE/build-curl"
  {
    cmake -S "$source" -B "$CACHE/build-curl" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" "${CURL_OPTIONS[@]}" &&
      cmake --build "$CACHE/build-curl" -j "$JOBS" &&
      cmake --install "$CACHE/build-curl"
  } >"$CACHE/curl.log" 2>&1 || { tail -30 "$CACHE/curl.log"; exit 1; }
  mark_cached curl "$stamp"
}

build_corvelle() {
  say "Building Corvelle for Windows in $BUILD"
  mkdir -p "$BUILD"
  PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH="" \
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" \
    -DCORVELLE_WERROR=ON -DCORVELLE_BENCH=OFF >"$BUILD/configure.log" 2>&1 ||
    { tail -30 "$BUILD/configure.log"; exit 1; }
  cmake --build "$BUILD" -j "$JOBS"
  say "Making the installer"
  # The program's folder by CMake's install rules, stripped, into stage/,
  # and the installer from it.
  cmake --build "$BUILD" --target installer >"$BUILD/installer.log" 2>&1 ||
    { tail -30 "$BUILD/installer.log"; exit 1; }
  grep '^sign.sh' "$BUILD/installer.log" || true
  say "Installer: $(setup_file); portable: $(zip_file)"
  # The built programs and the tests run beside what the installed program
  # has beside it.
  runtime_files "$BUILD/bin"
}

project_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt"; }
setup_file() { echo "$BUILD/corvelle-$(project_version)-setup.exe"; }

# Copies what the installed program has beside it (libraries, plugins, Qt's
# catalogues), from the program's folder, to another folder.
runtime_files() {
  local to="$1"
  (cd "$BUILD/stage" && find . -type f ! -name '*.exe' ! -name LICENSE.txt -print0 |
    xargs -0 cp --parents -u -t "$to")
}

wine_environment() {
  export WINEPREFIX="${WINEPREFIX:-$CACHE/wineprefix}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # The tests find the program's libraries and the test library on Wine's path.
  export WINEPATH="Z:${BUILD//\//\\}\\bin;Z:${PREFIX//\//\\}\\bin"
  if [[ ! -d "$WINEPREFIX" ]]; then
    say "Making the Wine prefix $WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  # Windows has Tahoma in its Fonts folder; Debian's Wine leaves the prefix's
  # empty. Wine's look-alike goes there. Wine's bitmap "MS Sans Serif" does
  # not: it is much wider than the one the captions were laid out for
  # ("Tax Percentage Rate  @" 148 px against Liberation Sans' 120), so the
  # program draws with its own substitute, Liberation Sans, as on Linux.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  mkdir -p "$fonts"
  for font in tahoma.ttf tahomabd.ttf; do
    cp -u "/usr/share/wine/fonts/$font" "$fonts/"
  done
}

# run_test NAME [LABEL [ARGUMENTS...]]: one test under Wine, with the
# variables in TEST_ENV, its log in tests/results/LABEL.txt and what Wine
# writes on stderr in LABEL.stderr; prints its failures and totals, and adds
# the totals up in passed, failed and skipped.
run_test() {
  local name="$1" label="${2:-$1}"
  shift $(($# < 2 ? $# : 2))
  local log="$BUILD/tests/results/$label.txt"
  rm -f "$log"
  (cd "$BUILD/tests" && env "${TEST_ENV[@]}" timeout 900 "$WINE" "$name.exe" "$@" \
    -o "Z:${log//\//\\},txt" 2>"${log%.txt}.stderr") || status=1
  if [[ ! -f "$log" ]] || ! grep -q '^Totals:' "$log"; then
    echo "$label: no result (it did not finish)"
    status=1
    return
  fi
  grep -aE '^(FAIL!|Totals:)' "$log" | sed "s/^/$label: /" || true
  if ! iconv -f UTF-8 -t UTF-8 "$log" >/dev/null 2>&1; then
    echo "$label: its log is not UTF-8"
    status=1
  fi
  local totals
  totals="$(grep -a '^Totals:' "$log")"
  local p f k h
  p="$(sed -n 's/^Totals: \([0-9]*\) passed.*/\1/p' <<<"$totals")"
  f="$(sed -n 's/.* \([0-9]*\) failed.*/\1/p' <<<"$totals")"
  k="$(sed -n 's/.* \([0-9]*\) skipped.*/\1/p' <<<"$totals")"
  h="$(grep -ac '^SKIP .* needs the regional settings of ' "$log" || true)"
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + k - h))
  handed=$((handed + h))
}

# Every row of corvelle-calc's test that the first run left to another
# locale passed in that locale's run, so that none is skipped everywhere.
check_regional_rows() {
  local results="$BUILD/tests/results" row locale count=0
  while IFS=$'\t' read -r row locale; do
    count=$((count + 1))
    if ! grep -qaF "PASS   : $row" "$results/tst_core_calc_cli-${locale%%.*}.txt"; then
      echo "tst_core_calc_cli: $row did not pass in the $locale run"
      status=1
    fi
  done < <(sed -n 's/^SKIP   : \(.*\) needs the regional settings of \(.*\)$/\1\t\2/p' \
    "$results/tst_core_calc_cli.txt")
  echo "tst_core_calc_cli: $count regional rows, each run in its own locale"
}

# The program as a user starts it, on Qt's windows platform: its window shows,
# and after the whole Wine session is killed (as by a crash or a power cut)
# it starts again, though the lock it left names the process id the new start
# is given. The first window goes to tests/results/corvelle-wine.png.
check_program() {
  local start geometry=""
  for start in first "after a kill"; do
    (cd "$BUILD/stage" && QT_QPA_PLATFORM=windows "$WINE" corvelle.exe >/dev/null 2>&1 &)
    geometry=""
    for _ in $(seq 600); do
      geometry="$(xwininfo -root -tree 2>/dev/null | sed -n 's/.*"Corvelle v[0-9.]*": ("corvelle.exe".* \([0-9]*x[0-9]*+[0-9]*+[0-9]*\) .*/\1/p' | head -1)"
      [[ -n "$geometry" ]] && break
      sleep 0.1
    done
    if [[ -z "$geometry" ]]; then
      echo "corvelle.exe: no window at the $start start"
      status=1
      /usr/lib/wine/wineserver -k 2>/dev/null || true
      return
    fi
    if [[ "$start" == first ]]; then
      # Mapped comes before drawn: the picture is taken once it has colours.
      local picture="$BUILD/tests/results/corvelle-wine.png"
      for _ in $(seq 300); do
        import -window root -crop "$geometry" +repage "$picture" 2>/dev/null || true
        (($(convert "$picture" -format %k info:) > 8)) && break
        sleep 0.1
      done
    fi
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  done
  echo "corvelle.exe: its window at the first start and after a kill ($geometry)"
}

# The end of a Windows session saves what Exit saves: the program started,
# the euro and the sound chosen from its Defaults menu and a sum made, then
# the session ended (wineboot --end-session sends WM_QUERYENDSESSION and
# WM_ENDSESSION, then ends what still runs): the registry holds the four
# values.
check_session_end() {
  local id="" reg="$BUILD/tests/results/session-end.reg" stored
  "$WINE" reg delete 'HKCU\Software\Mossgrove' /f >/dev/null 2>&1 || true
  (cd "$BUILD/stage" && QT_QPA_PLATFORM=windows "$WINE" corvelle.exe >/dev/null 2>&1 &)
  for _ in $(seq 600); do
    id="$(xdotool search --onlyvisible --name '^Corvelle v' 2>/dev/null | head -1)"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  if [[ -z "$id" ]]; then
    echo "corvelle.exe: no window for the end of the session"
    status=1
    return
  fi
  # Each menu is given time to open: Wine maps it a moment after the key.
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 1
  xdotool key alt+d; sleep 0.5; xdotool key Down Down Return; sleep 0.5
  xdotool key alt+d; sleep 0.5; xdotool key Down Down Down Down Down Down Return; sleep 0.5
  xdotool key 1 0 0 alt+t; sleep 0.5
  timeout 60 "$WINE" wineboot --end-session >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  rm -f "$reg"
  "$WINE" reg export 'HKCU\Software\Mossgrove\Corvelle' "Z:${reg//\//\\}" >/dev/null 2>&1 || true
  stored="$(iconv -f UTF-16 -t UTF-8 "$reg" 2>/dev/null | tr -d '\r')"
  if grep -qF '"MoneySym"="€"' <<<"$stored" && grep -qF '"Sound"="1"' <<<"$stored" &&
    grep -q '"Left"="-\?[0-9]' <<<"$stored" && grep -q '"Top"="-\?[0-9]' <<<"$stored"; then
    echo "corvelle.exe: the end of the session stored MoneySym, Sound, Left and Top"
  else
    echo "corvelle.exe: the end of the session did not store the four values: $stored"
    status=1
  fi
}

# The user's decimal symbol for the locale in TEST_ENV (Wine resets it when
# a process starts in another locale).
user_decimal_symbol() {
  local reg="$BUILD/tests/results/decimal.reg"
  {
    printf '\xff\xfe'
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\International]\r\n"sDecimal"="%s"\r\n' "$1" |
      iconv -f UTF-8 -t UTF-16LE
  } >"$reg"
  env "${TEST_ENV[@]}" "$WINE" reg import "Z:${reg//\//\\}" >/dev/null 2>&1
}

# Under Wine; Wine needs an X display (Xvfb) for the windows Qt makes. Qt
# Test's output on stdout does not come through Wine here, so each test writes
# its log to a file and the totals are read from there. The core tests need
# no platform; the window tests run on Qt's windows platform, as the program
# does (the offscreen plugin does not start under Wine), one after another,
# as they take the keyboard's focus. A Windows program takes its
# regional settings from the user's, under Wine from the locale Wine was
# started in, so corvelle-calc's test runs its regional checks once more in
# each locale they name. Left out: the system tests (shell scripts that drive
# the Linux program) and those built for Linux only (tests/CMakeLists.txt).
run_tests() {
  wine_environment
  say "Running the tests under Wine"
  # The tests' folder is laid out as the program's is.
  runtime_files "$BUILD/tests"
  cp -u "$PREFIX/bin/Qt6Test.dll" "$BUILD/tests/"
  mkdir -p "$BUILD/tests/results"
  local passed=0 failed=0 skipped=0 handed=0
  TEST_ENV=()
  status=0
  start_display
  export LC_ALL=C.UTF-8 LANG=C.UTF-8
  export CORVELLE_SOURCE_DIR="$ROOT" CORVELLE_BINARY_DIR="$BUILD"
  # The tests this build has (tests/CMakeLists.txt leaves some out), not
  # whatever an earlier build left in the folder.
  local name locale tests
  tests="$(cd "$BUILD" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')"
  for name in $tests; do
    if [[ "$name" == core_* && -f "$BUILD/tests/tst_$name.exe" ]]; then run_test "tst_$name"; fi
  done
  for locale in de_DE.UTF-8 fr_FR.UTF-8 ar_EG.UTF-8 cs_CZ.UTF-8; do
    TEST_ENV=(LC_ALL="$locale" CORVELLE_TEST_LOCALE="$locale")
    # Windows' Arabic (Egypt) has "." as its decimal symbol where the Unicode
    # data has U+066B; the rows want a separator of two UTF-8 bytes, so the
    # user's own decimal symbol is set, as in Region settings.
    if [[ "$locale" == ar_EG.* ]]; then user_decimal_symbol $'\xd9\xab'; fi
    run_test tst_core_calc_cli "tst_core_calc_cli-${locale%%.*}" sameSeparators \
      oneForm csvPlainByDefault userLanguage listBytes
  done
  TEST_ENV=()
  check_regional_rows
  export QT_QPA_PLATFORM=windows
  for name in $tests; do
    if [[ "$name" != core_* && -f "$BUILD/tests/tst_$name.exe" ]]; then run_test "tst_$name"; fi
  done
  say "Running the program and its installer under Wine"
  check_program
  check_session_end
  check_installed_program
  check_console_output
  check_portable
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
  echo "Wine: $passed passed, $failed failed, $skipped skipped" \
    "(besides $handed skips of rows that ran in the run for their own locale)"
  return "$status"
}

# An Xvfb display of this run's own: Xvfb takes the first free number and
# tells it (-displayfd), so runs beside other X servers never collide.
start_display() {
  local fifo number
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r -t 30 number <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  export DISPLAY=":$number"
}

zip_file() { echo "$BUILD/corvelle-$(project_version)-windows-x64.zip"; }

# The portable zip: one folder, Corvelle, holding just what the installer
# installs (the program's folder), its programs and libraries signed
# (check_zip SIGNED: that many in the folder were).
check_zip() {
  local zip listing stage_listing signed=0 member scratch
  zip="$(zip_file)"
  [[ -f "$zip" ]] || { echo "zip: no $zip"; return 1; }
  listing="$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)"
  stage_listing="$(cd "$BUILD/stage" && find . -type f | sed 's|^\./|Corvelle/|' | LC_ALL=C sort)"
  [[ "$listing" == "$stage_listing" ]] ||
    { echo "zip: holds other files than the program's folder:"; diff <(echo "$stage_listing") <(echo "$listing") | head; return 1; }
  scratch="$(mktemp -d)"
  unzip -q "$zip" -d "$scratch"
  while IFS= read -r member; do
    cmp -s "$scratch/$member" "$BUILD/stage/${member#Corvelle/}" || { echo "zip: $member differs"; rm -rf "$scratch"; return 1; }
    [[ "$member" == *.exe || "$member" == *.dll ]] && signed=$((signed + 1))
  done <<<"$listing"
  rm -rf "$scratch"
  ((signed == $1)) || { echo "zip: $signed programs and libraries, the folder $1 signed ones"; return 1; }
  echo "zip: $(basename "$zip"), $(stat -c %s "$zip") bytes, the program's folder with its $signed signed programs and libraries"
}

# The portable program as a user starts it: unpacked into a folder of no
# installation's (a name with a space, outside Program Files), corvelle-calc
# does a sum there and corvelle.exe shows its window.
check_portable() {
  local failures=0 folder out
  fail() { echo "portable: $*"; failures=$((failures + 1)); }
  # Whatever ran before (an uninstaller's copy of itself) has ended, or a
  # minute has passed.
  timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true
  folder="$(unix_path 'C:\users\Public\Some tools')"
  rm -rf "$folder"
  mkdir -p "$folder"
  unzip -q "$(zip_file)" -d "$folder"
  # Started in its folder, with nothing else on Wine's path: everything it
  # loads comes from the zip.
  out="$(cd "$folder/Corvelle" && WINEPATH="" "$WINE" corvelle-calc.exe add 100 17.5 2>/dev/null | tr -d '\r')" ||
    fail "corvelle-calc failed"
  [[ "$out" == $' 17.50\n 117.50' ]] || fail "corvelle-calc add 100 17.5 printed: $out"
  (cd "$folder/Corvelle" && WINEPATH="" "$WINE" corvelle.exe >/dev/null 2>&1 &)
  wait_for_window '"Corvelle v[0-9.]*": \("corvelle.exe"' >/dev/null || fail "the unpacked corvelle.exe showed no window"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  rm -rf "$folder"
  if ((failures)); then
    echo "portable: $failures failures"
    status=1
    return 0
  fi
  echo "portable: unpacked into \"C:\\users\\Public\\Some tools\", corvelle-calc adds 17.5 % to 100 and corvelle.exe shows its window"
}

# The built files as Windows sees them: corvelle.exe a windowed program and
# corvelle-calc.exe a console one; both with the icon, a version resource of
# the project's version and a manifest (per-monitor DPI awareness, the user's
# own rights, Windows 10 and 11, the themed common controls); the installer
# under 11 MB, asking for no elevation itself, and signed with a certificate
# made here for the test (a throw-away one: the maker's own is never in the
# tree) it passes osslsigncode's verification.
check_built_files() {
  say "Checking the built files"
  local failures=0 version setup stage="$BUILD/stage" program
  version="$(project_version)"
  setup="$(setup_file)"
  fail() { echo "built files: $*"; failures=$((failures + 1)); }
  "$TRIPLE-objdump" -p "$stage/corvelle.exe" | has 'Subsystem.*(Windows GUI)' ||
    fail "corvelle.exe is not a Windows GUI program"
  "$TRIPLE-objdump" -p "$stage/corvelle-calc.exe" | has 'Subsystem.*(Windows CUI)' ||
    fail "corvelle-calc.exe is not a console program"
  for program in corvelle.exe corvelle-calc.exe; do
    local listing manifest details
    listing="$(wrestool -l "$stage/$program")"
    grep -q "type=group_icon" <<<"$listing" || fail "$program has no icon"
    grep -q "type=version" <<<"$listing" || fail "$program has no version resource"
    grep -q -- "--type=24 " <<<"$listing" || fail "$program has no manifest"
    # Each image of the program's icon file, in the program: the sizes
    # Windows takes from 100 % to 200 % and in Explorer's large views, 256 as PNG.
    [[ "$(grep -c 'type=icon ' <<<"$listing")" == "$(icotool -l "$ROOT/src/resources/icons/mainicon.ico" | wc -l)" ]] ||
      fail "$program lacks sizes of mainicon.ico"
    local sizes="" name png=""
    wrestool -x --type=group_icon "$stage/$program" >"$BUILD/icon.ico"
    sizes="$(icotool -l "$BUILD/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')"
    [[ "$sizes" == "16 20 24 32 40 48 64 256 " ]] || fail "$program's icon has the sizes $sizes"
    for name in $(sed -n 's/^--type=3 --name=\([0-9]*\) .*type=icon .*/\1/p' <<<"$listing"); do
      [[ "$(wrestool -x --raw --type=icon --name="$name" "$stage/$program" | head -c 4 | od -An -tx1 | tr -d ' ')" == 89504e47 ]] &&
        png+="$name "
    done
    [[ -n "$png" ]] || fail "$program's 256 px icon is not stored as PNG"
    details="$(wrestool -x --raw --type=version "$stage/$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' ' ')"
    grep -q "FileVersion *$version" <<<"$details" || fail "$program: version resource without FileVersion $version"
    grep -q "ProductVersion *$version" <<<"$details" || fail "$program: version resource without ProductVersion $version"
    manifest="$(wrestool -x --raw --type=24 "$stage/$program")"
    for want in '>PerMonitorV2<' 'level="asInvoker"' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
      'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
      grep -qF "$want" <<<"$manifest" || fail "$program: manifest without $want"
    done
  done
  # The History window's printing needs Qt PrintSupport beside the program.
  [[ -f "$stage/Qt6PrintSupport.dll" ]] || fail "the program's folder has no Qt6PrintSupport.dll"
  local size
  size="$(stat -c %s "$setup")"
  ((size < 11 * 1024 * 1024)) || fail "the installer has $size bytes, 11 MB or more"
  # The installer starts with the user's rights; only an installation for
  # all users asks for more.
  wrestool -x --raw --type=24 "$setup" | has 'level="asInvoker"' ||
    fail "the installer's manifest asks for elevation"
  # Every library in the program's folder stripped of its symbols.
  local binary
  while IFS= read -r -d '' binary; do
    if "$TRIPLE-objdump" -h "$binary" | has '\.debug_'; then fail "$binary is not stripped"; fi
    if "$TRIPLE-objdump" -t "$binary" | has '^\[ *0\]'; then fail "$binary has a symbol table"; fi
  done < <(find "$stage" -name '*.dll' -print0 -o -name '*.exe' -print0)

  # Signing, as with the maker's certificate, with one of the test's own:
  # the installer and the zip made again with it, every program and library
  # in them signed, the uninstaller too (check_installed_program verifies the
  # one the installer puts down).
  TEST_SIGNER="$(mktemp -d)"
  local keys="$TEST_SIGNER"
  openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Corvelle test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$keys/key.pem" -out "$keys/cert.pem" 2>/dev/null
  local password
  password="$(openssl rand -hex 16)"
  openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/signer.pfx" \
    -passout "fd:3" 3<<<"$password"
  cp "$setup" "$keys/unsigned.exe"
  CORVELLE_SIGN_PKCS12="$keys/signer.pfx" CORVELLE_SIGN_PASSWORD="$password" \
    cmake --build "$BUILD" --target installer >"$keys/sign.log" 2>&1 ||
    { tail -30 "$keys/sign.log"; fail "the installer could not be made signed"; }
  if grep -qF "$password" "$keys/sign.log"; then fail "signing wrote the password out"; fi
  verified() { # verified FILE: signed by the test's certificate
    osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$keys/verify.log" 2>&1 &&
      grep -q 'CN=Corvelle test signer' "$keys/verify.log"
  }
  local signed=0
  verified "$setup" || { tail -5 "$keys/verify.log"; fail "the signed installer does not verify"; }
  while IFS= read -r -d '' binary; do
    if verified "$binary"; then signed=$((signed + 1)); else fail "${binary#"$stage"/} is not signed"; fi
  done < <(find "$stage" -iname '*.dll' -print0 -o -iname '*.exe' -print0)
  for binary in corvelle.exe corvelle-calc.exe corvelle_update.dll corvelle_audio.dll; do
    [[ -f "$stage/$binary" ]] || fail "the program's folder has no $binary"
  done
  # Unsigned, it is refused.
  if osslsigncode verify -CAfile "$keys/cert.pem" -in "$keys/unsigned.exe" >/dev/null 2>&1; then
    fail "the unsigned installer verifies"
  fi
  check_zip "$signed" || failures=$((failures + 1))
  if ((failures)); then
    echo "built files: $failures failures"
    return 1
  fi
  echo "built files: corvelle.exe Windows GUI, corvelle-calc.exe console, both with icon" \
    "(16 to 256 px), version $version and manifest; installer $size bytes, asInvoker; the" \
    "installer and the $signed programs and libraries in it signed and verified with a test" \
    "certificate"
}

# A Windows path of the Wine session (C:\...) as a path here.
unix_path() { "$WINE" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { "$WINE" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

# The X windows of the session's Windows programs, by program, e.g.
#   0x600005 "Corvelle v3.0": ("corvelle.exe" "corvelle.exe")  444x267+466+271 ...
session_windows() { xwininfo -root -tree 2>/dev/null | grep -E '\("[^"]*\.exe"'; }
wait_for_window() { # wait_for_window REGEX: its line, or nothing after 60 s
  local line
  for _ in $(seq 600); do
    line="$(session_windows | grep -E "$1" | head -1)"
    [[ -n "$line" ]] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}
# A console window is conhost's: a console program started from the desktop
# gets one, which closes the program when closed.
console_windows() { session_windows | grep -E '\("(conhost|wineconsole)\.exe"' || true; }

# The installer as a user runs it: a silent installation for this user (no
# administrator rights), its uninstaller signed, the program started from its
# Start-menu shortcut with no console window, a sum, the Save as PDF dialog
# opened and cancelled, Exit, and a silent uninstallation that removes the
# program and keeps the user's settings and history; installed again, a
# silent uninstallation with /RemoveSettings leaves nothing of the program's
# or Qt's under HKCU\Software or in %APPDATA%.
check_installed_program() {
  local failures=0 local_data roaming folder shortcut line window
  fail() { echo "installed program: $*"; failures=$((failures + 1)); }
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvelle'
  local settings='HKCU\Software\Mossgrove\Corvelle'
  "$WINE" reg delete "$settings" /f >/dev/null 2>&1 || true
  "$WINE" reg delete 'HKCU\Software\QtProject' /f >/dev/null 2>&1 || true
  local_data="$(windows_variable LOCALAPPDATA)"
  roaming="$(windows_variable APPDATA)"
  rm -rf "$(unix_path "$roaming\\corvelle")"

  "$WINE" "$(setup_file)" /S /CurrentUser >/dev/null 2>&1 || fail "the installer failed"
  folder="$(unix_path "$local_data\\Programs\\Corvelle")"
  shortcut="$roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Corvelle.lnk"
  [[ -f "$folder/corvelle.exe" && -f "$folder/uninstall.exe" && -f "$folder/platforms/qwindows.dll" ]] ||
    fail "nothing installed in $folder"
  [[ -f "$(unix_path "$shortcut")" ]] || fail "no Start-menu shortcut"
  if [[ -n "${TEST_SIGNER:-}" ]]; then
    osslsigncode verify -CAfile "$TEST_SIGNER/cert.pem" -in "$folder/uninstall.exe" >"$TEST_SIGNER/uninstall.log" 2>&1 ||
      { tail -5 "$TEST_SIGNER/uninstall.log"; fail "the installed uninstall.exe is not signed"; }
  fi
  "$WINE" reg query "$key" /v EstimatedSize 2>/dev/null | has 'REG_DWORD *0x[1-9a-f]' ||
    fail "the uninstall entry has no EstimatedSize"
  if "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvelle' >/dev/null 2>&1; then
    fail "a per-user installation wrote to HKLM"
  fi

  # The check below sees a console window where there is one: a console
  # program started from the desktop has one.
  "$WINE" start cmd.exe >/dev/null 2>&1
  wait_for_window '\("(conhost|wineconsole)\.exe"' >/dev/null || fail "cmd.exe shows no console window here"
  "$WINE" taskkill /f /im cmd.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do [[ -z "$(console_windows)" ]] && break; sleep 0.1; done

  # As from the Start menu: the shell opens the shortcut.
  (cd / && WINEPATH="" "$WINE" start "$shortcut" >/dev/null 2>&1)
  if ! line="$(wait_for_window '"Corvelle v[0-9.]*": \("corvelle.exe"')"; then
    fail "the Start-menu shortcut started no Corvelle window"
  else
    window="$(awk '{print $1}' <<<"$line")"
    sleep 1
    if [[ -n "$(console_windows)" ]]; then fail "a console window opened with Corvelle: $(console_windows)"; fi
    # 100, then Add the Tax (Alt+T); Exit (Alt+X) stores and ends.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" --delay 100 1 0 0 alt+t
    local history
    history="$(unix_path "$roaming\\corvelle\\history.txt")"
    for _ in $(seq 100); do grep -qP '\tadd\t100\t' "$history" 2>/dev/null && break; sleep 0.1; done
    grep -qP '\tadd\t100\t' "$history" 2>/dev/null || fail "the sum did not reach the history ($history)"
    # The tape's Save as PDF dialog, opened and cancelled: Qt keeps its
    # state, under the program's key.
    xdotool key --window "$window" ctrl+h
    local tape dialog
    if ! tape="$(wait_for_window '"History[^"]*": \("corvelle.exe"')"; then
      fail "Ctrl+H showed no History window"
    else
      tape="$(awk '{print $1}' <<<"$tape")"
      xdotool windowfocus --sync "$tape" 2>/dev/null || true
      xdotool key --window "$tape" alt+d
      if ! dialog="$(wait_for_window '"Save the Tape as PDF": \("corvelle.exe"')"; then
        fail "Alt+D showed no Save as PDF dialog"
      else
        dialog="$(awk '{print $1}' <<<"$dialog")"
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key --window "$dialog" Escape
        for _ in $(seq 100); do session_windows | has '"Save the Tape as PDF"' || break; sleep 0.1; done
      fi
      xdotool windowfocus --sync "$tape" 2>/dev/null || true
      xdotool key --window "$tape" Escape
      for _ in $(seq 100); do session_windows | grep -q "^ *$tape " || break; sleep 0.1; done
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # While Corvelle runs, the installer does not go on: without questions
    # it gives up after ten seconds, with exit code 2, and changes nothing.
    local code=0 begun=$SECONDS
    "$WINE" "$(setup_file)" /S /CurrentUser >/dev/null 2>&1 || code=$?
    [[ "$code" == 2 ]] || fail "the installer went on while Corvelle ran (exit code $code)"
    ((SECONDS - begun >= 9)) || fail "the installer gave up at once, not after waiting for Corvelle to end"
    session_windows | has '"corvelle.exe"' || fail "the installer ended the running Corvelle"
    xdotool key --window "$window" alt+x
    for _ in $(seq 100); do session_windows | has '"corvelle.exe"' || break; sleep 0.1; done
    if session_windows | has '"corvelle.exe"'; then fail "Exit did not end Corvelle"; fi
    "$WINE" reg query "$settings" /v Left >/dev/null 2>&1 || fail "Exit stored no window position"
  fi

  # The uninstaller runs from a copy of itself and returns at once.
  "$WINE" "$folder/uninstall.exe" /CurrentUser /S >/dev/null 2>&1 || fail "the uninstaller failed"
  for _ in $(seq 300); do [[ -e "$folder/corvelle.exe" ]] || break; sleep 0.1; done
  for _ in $(seq 100); do "$WINE" reg query "$key" >/dev/null 2>&1 || break; sleep 0.1; done
  [[ ! -e "$folder/corvelle.exe" && ! -e "$folder/uninstall.exe" ]] || fail "the program's files are still there"
  [[ ! -e "$(unix_path "$shortcut")" ]] || fail "the Start-menu shortcut is still there"
  if "$WINE" reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
  "$WINE" reg query "$settings" /v Left >/dev/null 2>&1 || fail "a silent uninstallation removed the settings"
  [[ -f "$history" ]] || fail "a silent uninstallation removed the history"
  "$WINE" reg query "$settings\FileDialog" /s 2>/dev/null | has 'lastVisited' ||
    fail "the file dialog's state is not under $settings"
  if "$WINE" reg query 'HKCU\Software\QtProject' >/dev/null 2>&1; then
    fail "the file dialog wrote HKCU\Software\QtProject: $("$WINE" reg query 'HKCU\Software\QtProject' /s 2>&1 | tr -d '\r' | head -5)"
  fi

  # Installed again and removed with the settings: nothing of the program's
  # or of Qt's is left for this user.
  "$WINE" "$(setup_file)" /S /CurrentUser >/dev/null 2>&1 || fail "the second installation failed"
  "$WINE" "$folder/uninstall.exe" /CurrentUser /S /RemoveSettings >/dev/null 2>&1 || fail "the uninstaller failed"
  for _ in $(seq 300); do [[ -e "$folder/corvelle.exe" ]] || break; sleep 0.1; done
  for _ in $(seq 100); do "$WINE" reg query "$settings" >/dev/null 2>&1 || break; sleep 0.1; done
  local left
  for left in 'HKCU\Software\Mossgrove' 'HKCU\Software\QtProject' "$key"; do
    if "$WINE" reg query "$left" >/dev/null 2>&1; then fail "$left is still there after /RemoveSettings"; fi
  done
  for left in corvelle Corvelle QtProject Mossgrove; do
    [[ ! -e "$(unix_path "$roaming\\$left")" ]] || fail "%APPDATA%\\$left is still there after /RemoveSettings"
  done
  if ((failures)); then
    echo "installed program: $failures failures"
    status=1
    return 0
  fi
  echo "installed program: silent per-user installation, started from its Start-menu shortcut" \
    "with no console window, a sum, the installer refused while it ran, the PDF dialog's" \
    "state under the program's key, Exit, silent uninstallation keeping settings and history;" \
    "uninstall.exe signed; /RemoveSettings leaves nothing under HKCU\\Software or in %APPDATA%"
}

# corvelle-calc in a console of code page 850 (a German one's): "€" shows as
# "€", where the UTF-8 bytes written as they are would show "Ôé¼"; and
# redirected to a file, its output is UTF-8. Wine's console writes to a
# terminal here (script gives it one), in the terminal's UTF-8.
check_console_output() {
  local failures=0 scratch transcript
  fail() { echo "corvelle-calc console: $*"; failures=$((failures + 1)); }
  scratch="$(mktemp -d)"
  local out="Z:${scratch//\//\\}\\out.txt" calc="Z:${BUILD//\//\\}\\stage\\corvelle-calc.exe"
  LC_ALL=C.UTF-8 script -qec "$WINE cmd /c \"chcp 850 & $calc --symbol € add 100 17.5 > $out & type $out & echo --- & $calc --symbol € add 100 17.5\"" \
    "$scratch/transcript" >/dev/null 2>&1 </dev/null
  transcript="$(tr -d '\r' <"$scratch/transcript" | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; /^Script started/d; /^Script done/d')"
  grep -q 'Ôé¼ 17.50' <<<"${transcript%%---*}" || fail "the console did not read code page 850"
  grep -q '€ 17.50' <<<"${transcript#*---}" || fail "no \"€ 17.50\" in the console"
  grep -q '€ 117.50' <<<"${transcript#*---}" || fail "no \"€ 117.50\" in the console"
  [[ "$(od -An -tx1 "$scratch/out.txt" | tr -d ' \n')" == "e282ac2031372e35300d0ae282ac203131372e35300d0a" ]] ||
    fail "redirected output is not UTF-8: $(od -An -c "$scratch/out.txt" | head -2)"
  rm -rf "$scratch"
  if ((failures)); then
    echo "corvelle-calc console: $failures failures; the console showed:"
    echo "$transcript"
    status=1
    return 0
  fi
  echo "corvelle-calc console: \"€ 17.50\" in a code page 850 console, UTF-8 when redirected"
}

main() {
  local start status=0
  start=$(date +%s)
  install_packages
  ensure_deb_src
  mkdir -p "$CACHE"
  timed build_qt
  timed build_sodium
  timed build_curl
  timed build_corvelle
  timed check_built_files || status=1
  timed run_tests || status=1
  timed remake_installer || status=1
  say "Done in $(($(date +%s) - start)) s$( ((status)) && echo ', with failures')"
  return "$status"
}

# The checks made the installer and the zip with a test certificate: they are
# made again as asked (unsigned, or with the maker's certificate).
remake_installer() {
  [[ -n "${TEST_SIGNER:-}" ]] || return 0
  rm -rf "$TEST_SIGNER"
  cmake --build "$BUILD" --target installer >"$BUILD/installer.log" 2>&1 ||
    { tail -30 "$BUILD/installer.log"; return 1; }
  grep '^sign.sh' "$BUILD/installer.log" || true
  say "Installer: $(setup_file); portable: $(zip_file)"
}

# Runs a step and says how long it took.
timed() {
  local begun=$SECONDS result=0
  "$@" || result=$?
  echo "-- $1: $((SECONDS - begun)) s"
  return "$result"
}

# Sourced, it only defines the steps (for running one of them by hand).
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  main
fi
