#!/usr/bin/env bash
# The desktop entry and the software-centre data as the build makes them,
# checked by the desktop's own validators: desktop-file-validate with no
# remark at all, and appstreamcli --pedantic with nothing but what it cannot
# know here (the maker's ".example" domain, and <developer>, which Debian 12's
# AppStream 0.16 predates). Each desktop action must run an installed program
# with options that program lists in its --help; each screenshot the metainfo
# names is in docs/ at the size it gives.
#   check_desktop_files.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
SRC="$1" BIN="$2"
ID=example.mossgrove.corvelle
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok - $*"; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

desktop="$SRC/dist/linux/$ID.desktop"
desktop-file-validate "$desktop" >"$WORK/validate.log" 2>&1 || { cat "$WORK/validate.log"; fail "desktop-file-validate"; }
[[ ! -s "$WORK/validate.log" ]] || { cat "$WORK/validate.log"; fail "desktop-file-validate has remarks"; }
pass "desktop-file-validate has no remark"

# The value of KEY in GROUP.
value() { # value GROUP KEY
  awk -v group="[$1]" -v key="$2" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
# An Exec line's program must be one of the build's, and every option on it
# one the program's help lists.
check_exec() { # check_exec GROUP
  local exec program word
  exec="$(value "$1" Exec)"
  [[ -n "$exec" ]] || fail "[$1] has no Exec"
  read -r -a words <<<"$exec"
  program="${words[0]}"
  [[ -x "$BIN/bin/$program" ]] || fail "[$1] Exec=$exec: $program is not a program of the build"
  "$BIN/bin/$program" --help >"$WORK/help" 2>&1 || fail "$program --help failed"
  for word in "${words[@]:1}"; do
    [[ "$word" == --* ]] || continue
    grep -qE -- "(^|[ ,])${word%%=*}([ =,]|$)" "$WORK/help" ||
      fail "[$1] Exec=$exec: $program --help does not list $word"
  done
}
check_exec "Desktop Entry"
actions="$(value "Desktop Entry" Actions)"
count=0
IFS=';' read -r -a names <<<"$actions"
for action in "${names[@]}"; do
  [[ -n "$action" ]] || continue
  group="Desktop Action $action"
  grep -qxF "[$group]" "$desktop" || fail "Actions names $action, but there is no [$group]"
  [[ -n "$(value "$group" Name)" ]] || fail "[$group] has no Name"
  check_exec "$group"
  count=$((count + 1))
done
# And no action group that Actions does not name.
while IFS= read -r group; do
  [[ ";$actions;" == *";${group#Desktop Action };"* ]] || fail "[$group] is not named in Actions"
done < <(sed -n 's/^\[\(Desktop Action .*\)\]$/\1/p' "$desktop")
pass "Exec and each of the $count desktop actions run a program of the build with options it knows"

metainfo="$BIN/dist/$ID.metainfo.xml"
[[ -f "$metainfo" ]] || fail "the build made no $metainfo"
status=0
appstreamcli validate --pedantic --no-net --explain "$metainfo" >"$WORK/appstream.log" 2>&1 || status=$?
remarks="$(grep -E '^[EWIP]: ' "$WORK/appstream.log" |
  grep -vE '^I: [^ ]+ cid-maybe-not-rdns example\.mossgrove\.corvelle$' |
  grep -vE '^I: [^ ]+ unknown-tag developer$' || true)"
if ((status != 0)) || [[ -n "$remarks" ]]; then
  cat "$WORK/appstream.log"
  fail "appstreamcli validate --pedantic: ${remarks:-exit $status}"
fi
pass "appstreamcli validate --pedantic: nothing but the example domain and <developer>"

# Each screenshot the metainfo names is a picture in docs/ of the size it
# gives, under 1 MB, and shows a window, not a screen.
shots=0
while read -r width height name; do
  picture="$SRC/docs/$name"
  [[ -f "$picture" ]] || fail "the metainfo names the screenshot $name, which docs/ has not"
  got="$(identify -format '%wx%h' "$picture")"
  [[ "$got" == "${width}x${height}" ]] || fail "docs/$name is $got, the metainfo says ${width}x${height}"
  (($(stat -c %s "$picture") < 1024 * 1024)) || fail "docs/$name has 1 MB or more"
  ((width < 1280 && height < 800)) || fail "docs/$name is as large as the screen: $got"
  shots=$((shots + 1))
done < <(sed -n 's:.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/]*\)</image>.*:\1 \2 \3:p' "$metainfo")
((shots > 0)) || fail "the metainfo names no screenshot"
pass "the metainfo's $shots screenshots are docs/'s, of the sizes it gives, each under 1 MB"

# The releases come from NEWS.md: the version built is among them, with notes.
grep -q "<release version=\"$(sed -n 's/^project(Corvelle VERSION \([^ ]*\) .*/\1/p' "$SRC/CMakeLists.txt")\" date=\"[0-9-]*\">" "$metainfo" ||
  fail "the metainfo has no release of the version built"
released="$(grep -cE '^## [0-9][0-9.]* \([0-9]{4}-[0-9]{2}-[0-9]{2}\)' "$SRC/NEWS.md")"
[[ "$(grep -c '<release ' "$metainfo")" == "$released" ]] || fail "NEWS.md has $released releases, the metainfo $(grep -c '<release ' "$metainfo")"
[[ "$(grep -c '<li>' <(sed -n '/<releases>/,/<\/releases>/p' "$metainfo"))" -gt 0 ]] || fail "the releases have no notes"
pass "the metainfo's $released releases are NEWS.md's, with their notes"
echo "check_desktop_files: all passed"
