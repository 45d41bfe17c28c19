#!/usr/bin/env bash
# Builds the Debian package of one source twice, under two sets of what
# differs from one builder's machine to another's (reprotest's usual
# variations), and compares the two files byte for byte:
#
#                 first build           second build
#   umask         022                   002
#   time zone     UTC                   UTC+14
#   locale        C.UTF-8               fr_CH.UTF-8 (LANGUAGE fr)
#   folder        WORK/first/corvelle   WORK/second/another-name/deeper
#   user, home    builder, WORK/home1   other-builder, WORK/home2
#   host name     this machine's        another-host (when unshare may)
#   clock         now                   373 days and 7 hours later (faketime)
#
#   check-reproducible.sh [WORK]
#
# The source is this checkout's HEAD (cloned), or, where it is no checkout (an
# unpacked release), a copy of the tree with SOURCE_DATE_EPOCH given, as a
# distribution builds. Leaves WORK/first.deb and WORK/second.deb; where they
# differ, diffoscope's report goes to WORK/diffoscope.txt and the run fails.
# CORVELLE_JOBS=N builds with N jobs (default: one per processor).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="${1:-$(mktemp -d)}"
JOBS="${CORVELLE_JOBS:-$(nproc)}"
mkdir -p "$WORK"
WORK="$(cd "$WORK" && pwd)"
say() { echo "check-reproducible: $*"; }
die() { echo "check-reproducible: $*" >&2; exit 1; }
for tool in faketime localedef cmake cpack; do
  command -v "$tool" >/dev/null || die "$tool is missing (bash scripts/corvelle.sh deps)"
done

if commit="$(git -C "$ROOT" rev-parse HEAD 2>/dev/null)"; then
  what="commit $commit"
  unset SOURCE_DATE_EPOCH
else
  what="the source tree"
  commit=""
  export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(date -u -r "$ROOT/NEWS.md" +%s)}"
fi

# The second build's locale, made here: a machine need not have it.
LOCALES="$WORK/locale"
mkdir -p "$LOCALES"
[[ -d "$LOCALES/fr_CH.UTF-8" ]] || localedef -i fr_CH -f UTF-8 "$LOCALES/fr_CH.UTF-8" ||
  die "localedef could not make fr_CH.UTF-8 (Debian package locales)"

fetch() { # fetch FOLDER: the source into FOLDER
  rm -rf "$1"
  mkdir -p "$(dirname "$1")"
  if [[ -n "$commit" ]]; then
    git clone -q "$ROOT" "$1" && git -C "$1" checkout -q --detach "$commit"
  else
    mkdir -p "$1"
    tar -C "$ROOT" --exclude='./build*' -cf - . | tar -C "$1" -xf -
  fi
}

# build FOLDER: configure, build and package in FOLDER/build, in the
# environment the caller set up; the .deb's path on stdout.
build() {
  local folder="$1"
  cmake -C "$folder/dist/package-options.cmake" -S "$folder" -B "$folder/build" -G Ninja &&
    cmake --build "$folder/build" -j "$JOBS" &&
    (cd "$folder/build" && cpack -G DEB)
}

# The second build's host name, where this process may have a UTS namespace
# of its own (root, or user namespaces allowed).
other_host=()
if unshare --uts true 2>/dev/null; then
  other_host=(unshare --uts sh -c 'hostname another-host && exec "$@"' sh)
elif unshare --uts --map-root-user true 2>/dev/null; then
  other_host=(unshare --uts --map-root-user sh -c 'hostname another-host && exec "$@"' sh)
else
  say "no UTS namespace here: both builds see the host name $(hostname)"
fi

first="$WORK/first/corvelle"
second="$WORK/second/another-name/deeper"
fetch "$first" || die "cannot fetch $what into $first"
fetch "$second" || die "cannot fetch $what into $second"
mkdir -p "$WORK/home1" "$WORK/home2"

say "building $what in $first (umask 022, UTC, C.UTF-8)"
(
  umask 022
  cd "$first"
  exec env TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= USER=builder LOGNAME=builder \
    HOME="$WORK/home1" bash -c "$(declare -f build); JOBS=$JOBS build '$first'"
) >"$WORK/first.log" 2>&1 || { tail -40 "$WORK/first.log"; die "the first build failed"; }

later="$(date -u -d '+373 days 7 hours' '+%Y-%m-%d %H:%M:%S')"
say "building $what in $second (umask 002, UTC+14, fr_CH.UTF-8, clock at $later UTC)"
(
  umask 002
  cd "$second"
  exec env TZ=XYZ-14 LOCPATH="$LOCALES" LC_ALL=fr_CH.UTF-8 LANG=fr_CH.UTF-8 LANGUAGE=fr \
    USER=other-builder LOGNAME=other-builder HOME="$WORK/home2" \
    "${other_host[@]}" faketime -f "@$later" \
    bash -c "$(declare -f build); JOBS=$JOBS build '$second'"
) >"$WORK/second.log" 2>&1 || { tail -40 "$WORK/second.log"; die "the second build failed"; }

debs=()
for folder in "$first" "$second"; do
  found=("$folder"/build/corvelle_*.deb)
  [[ -f "${found[0]}" ]] || die "no package in $folder/build"
  debs+=("${found[0]}")
done
cp "${debs[0]}" "$WORK/first.deb"
cp "${debs[1]}" "$WORK/second.deb"
[[ "$(basename "${debs[0]}")" == "$(basename "${debs[1]}")" ]] ||
  die "the builds named their packages $(basename "${debs[0]}") and $(basename "${debs[1]}")"
if ! cmp -s "$WORK/first.deb" "$WORK/second.deb"; then
  if command -v diffoscope >/dev/null; then
    diffoscope --text "$WORK/diffoscope.txt" "$WORK/first.deb" "$WORK/second.deb" >/dev/null 2>&1 || true
    head -150 "$WORK/diffoscope.txt"
    die "the two builds of $what differ; diffoscope's report: $WORK/diffoscope.txt"
  fi
  die "the two builds of $what differ (install diffoscope-minimal for the differences)"
fi
say "$(basename "${debs[0]}"), the same from both builds: $(sha256sum "$WORK/first.deb" | cut -c1-64)"
