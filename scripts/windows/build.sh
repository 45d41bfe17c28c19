#!/usr/bin/env bash
# Corvelle for Windows, cross-built on Debian 12 (run as root, through
# "scripts/corvelle.sh windows"):
#   1. installs the packages in packages.txt and, when apt has none, a deb-src
#      line for Debian's own archive;
#   2. builds Qt (Core, Gui, Widgets, Network, Test and the windows and
#      offscreen platforms), libsodium and libcurl (on Schannel) from Debian's
#      source packages with MinGW-w64, once, into a cache folder outside the
#      checkout; a later run reuses them while the source versions and the
#      options below are the same;
#   3. builds corvelle.exe, corvelle-calc.exe, the modules and the tests in
#      build-windows/;
#   4. runs the tests under Wine: the core tests, then the window tests on
#      Qt's windows platform, one after another on one Xvfb display, then
#      the program itself (started, killed, started again);
#   5. makes the installer build-windows/corvelle-VERSION-setup.exe with NSIS.
# Environment: CORVELLE_WINDOWS_CACHE (default /var/cache/corvelle-windows),
# CORVELLE_WINDOWS_BUILD (default build-windows in the checkout), JOBS.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
HERE="$ROOT/scripts/windows"
CACHE="${CORVELLE_WINDOWS_CACHE:-/var/cache/corvelle-windows}"
PREFIX="$CACHE/mingw64"
BUILD="${CORVELLE_WINDOWS_BUILD:-$ROOT/build-windows}"
JOBS="${JOBS:-$(nproc)}"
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
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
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
  deploy "$BUILD/bin"
}

# What the programs need beside them: the MinGW runtime, Qt's libraries, the
# plugins Qt looks for in the program's folder and Qt's own catalogues for
# the program's languages (Qt finds them in translations/ beside its DLL).
deploy() {
  local to="$1" gcc
  gcc="$(dirname "$("$TRIPLE-g++-posix" -print-libgcc-file-name)")"
  cp -u "$gcc/libstdc++-6.dll" "$gcc/libgcc_s_seh-1.dll" "$to/"
  cp -u "/usr/$TRIPLE/lib/libwinpthread-1.dll" "$to/"
  for lib in Core Gui Widgets Network; do cp -u "$PREFIX/bin/Qt6$lib.dll" "$to/"; done
  mkdir -p "$to/platforms" "$to/styles" "$to/imageformats"
  cp -u "$PREFIX/plugins/platforms/qwindows.dll" "$to/platforms/"
  cp -u "$PREFIX/plugins/styles/qwindowsvistastyle.dll" "$to/styles/"
  cp -u "$PREFIX/plugins/imageformats/qico.dll" "$PREFIX/plugins/imageformats/qgif.dll" \
    "$to/imageformats/"
  mkdir -p "$to/translations"
  local ts language
  for ts in "$ROOT"/translations/corvelle_*.ts; do
    language="$(basename "$ts" .ts)"
    language="${language#corvelle_}"
    [[ "$language" == en ]] && continue
    cp -u /usr/share/qt6/translations/qtbase_"$language"*.qm "$to/translations/"
  done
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
    (cd "$BUILD/bin" && QT_QPA_PLATFORM=windows "$WINE" corvelle.exe >/dev/null 2>&1 &)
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
  deploy "$BUILD/tests"
  cp -u "$PREFIX/bin/Qt6Test.dll" "$BUILD/tests/"
  mkdir -p "$BUILD/tests/results"
  local display=:94 xvfb passed=0 failed=0 skipped=0 handed=0
  TEST_ENV=()
  status=0
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display" LC_ALL=C.UTF-8 LANG=C.UTF-8
  export CORVELLE_SOURCE_DIR="$ROOT" CORVELLE_BINARY_DIR="$BUILD"
  # The tests this build has (tests/CMakeLists.txt leaves some out), not
  # whatever an earlier build left in the folder.
  local name locale tests
  tests="$(cd "$BUILD" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')"
  for name in $tests; do
    if [[ "$name" == core_* && -f "$BUILD/tests/tst_$name.exe" ]]; then run_test "tst_$name"; fi
  done
  for locale in de_DE.UTF-8 fr_FR.UTF-8 ar_EG.UTF-8; do
    TEST_ENV=(LC_ALL="$locale" CORVELLE_TEST_LOCALE="$locale")
    # Windows' Arabic (Egypt) has "." as its decimal symbol where the Unicode
    # data has U+066B; the rows want a separator of two UTF-8 bytes, so the
    # user's own decimal symbol is set, as in Region settings.
    if [[ "$locale" == ar_EG.* ]]; then user_decimal_symbol $'\xd9\xab'; fi
    run_test tst_core_calc_cli "tst_core_calc_cli-${locale%%.*}" sameSeparators \
      regionalResults csvPlainByDefault userLanguage listBytes
  done
  TEST_ENV=()
  check_regional_rows
  export QT_QPA_PLATFORM=windows
  for name in $tests; do
    if [[ "$name" != core_* && -f "$BUILD/tests/tst_$name.exe" ]]; then run_test "tst_$name"; fi
  done
  check_program
  kill "$xvfb" 2>/dev/null || true
  echo "Wine: $passed passed, $failed failed, $skipped skipped" \
    "(besides $handed skips of rows that ran in the run for their own locale)"
  return "$status"
}

make_installer() {
  local version
  version="$(sed -n 's/^project(Corvelle VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
  say "Making the installer"
  local stage="$BUILD/stage"
  rm -rf "$stage"
  mkdir -p "$stage"
  cp "$BUILD/bin/corvelle.exe" "$BUILD/bin/corvelle-calc.exe" "$BUILD/bin/corvelle_audio.dll" \
    "$BUILD/bin/corvelle_update.dll" "$stage/"
  deploy "$stage"
  "$TRIPLE-strip" "$stage"/*.exe "$stage"/corvelle_*.dll
  cp "$ROOT/LICENSE" "$stage/LICENSE.txt"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$ROOT/src/resources/icons/mainicon.ico" \
    -DOUTFILE="$BUILD/corvelle-$version-setup.exe" "$ROOT/dist/windows/corvelle.nsi"
  say "Installer: $BUILD/corvelle-$version-setup.exe"
}

main() {
  local start status=0
  start=$(date +%s)
  install_packages
  ensure_deb_src
  mkdir -p "$CACHE"
  build_qt
  build_sodium
  build_curl
  build_corvelle
  run_tests || status=$?
  make_installer
  say "Done in $(($(date +%s) - start)) s"
  return "$status"
}

# Sourced, it only defines the steps (for running one of them by hand).
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  main
fi
