#!/usr/bin/env bash
# The Debian package as a user gets it: built from this tree (Release, stripped),
# its contents listed, unpacked into a private root, its desktop files checked by
# the desktop's own validators, and both installed programs run from there.
set -euo pipefail

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"

VERSION="$CORVELLE_VERSION"
ID=example.mossgrove.corvelle
# Kept between runs, so a second run only rebuilds what changed. No tests and no
# sanitizers: only what goes into the package is built.
PACKAGE_BUILD="${CORVELLE_BINARY_DIR:?}/package"

JOBS="${CORVELLE_JOBS:-$(nproc)}"

# 1. Build the package.
cmake -C "$SRC/dist/package-options.cmake" -S "$SRC" -B "$PACKAGE_BUILD" -G Ninja \
  >"$WORK/configure.log" 2>&1 || { cat "$WORK/configure.log"; fail "configure"; }
cmake --build "$PACKAGE_BUILD" -j "$JOBS" >"$WORK/build.log" 2>&1 || { tail -50 "$WORK/build.log"; fail "build"; }
deb="$PACKAGE_BUILD/corvelle_${VERSION}-1_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$PACKAGE_BUILD" && cpack -G DEB) >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log"; fail "cpack"; }
[[ -f "$deb" ]] || fail "cpack made no $(basename "$deb"): $(ls "$PACKAGE_BUILD"/*.deb 2>/dev/null)"
pass "cpack makes $(basename "$deb")"

# Debian's package checker finds nothing to say but that this first upload
# closes no bug report.
lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1 || { cat "$WORK/lintian.log"; fail "lintian finds errors"; }
if grep -v -e 'root privileges' -e 'initial-upload-closes-no-bugs' "$WORK/lintian.log" | grep -q '^[EWI]:'; then
  cat "$WORK/lintian.log"
  fail "lintian warns"
fi
pass "lintian finds no error and no warning"
steps="$(grep -c '^\[' "$WORK/build.log" || true)"
grep -q -e 'bench_' -e 'tst_' "$WORK/build.log" && fail "the package build built tests or benchmarks"
pass "the package build builds only what it installs ($steps steps)"

# The same commit built twice, in two folders of different names and at
# different times, gives the same package, byte for byte: the checkouts'
# file times, the folders' names and the build's clock leave no trace. From
# a source tree that is no checkout (an unpacked release), two copies of it
# with SOURCE_DATE_EPOCH given, as a distribution builds.
if commit="$(git -C "$SRC" rev-parse HEAD 2>/dev/null)"; then
  when="$(git -C "$SRC" log -1 --format=%ct "$commit")"
  unset SOURCE_DATE_EPOCH
else
  commit="the source tree"
  when="$(date -u -d 2026-12-16 +%s)"
  export SOURCE_DATE_EPOCH="$when"
fi
debs=()
for folder in "$WORK/first/corvelle" "$WORK/second/another-name"; do
  if [[ -v SOURCE_DATE_EPOCH ]]; then
    mkdir -p "$folder"
    tar -C "$SRC" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$folder" -xf - ||
      fail "cannot copy the source tree into $folder"
  else
    git clone -q "$SRC" "$folder" && git -C "$folder" checkout -q --detach "$commit" ||
      fail "cannot check out $commit into $folder"
  fi
  cmake -C "$folder/dist/package-options.cmake" -S "$folder" -B "$folder/build" \
    -G Ninja >"$folder.log" 2>&1 || { cat "$folder.log"; fail "configure in $folder"; }
  cmake --build "$folder/build" -j "$JOBS" >>"$folder.log" 2>&1 ||
    { tail -50 "$folder.log"; fail "build in $folder"; }
  (cd "$folder/build" && cpack -G DEB) >>"$folder.log" 2>&1 ||
    { tail -50 "$folder.log"; fail "cpack in $folder"; }
  debs+=("$(ls "$folder"/build/corvelle_*.deb)")
  # The checkouts' files get times of their own, and a build a second later.
  sleep 1
done
unset SOURCE_DATE_EPOCH
if ! cmp "${debs[0]}" "${debs[1]}"; then
  for d in "${debs[@]}"; do ar tv "$d"; dpkg-deb --contents "$d" | head -5; done
  fail "two package builds of $commit differ"
fi
# The members carry the commit's time, not the build's.
member="$(TZ=UTC ar tv "${debs[0]}" | awk 'NR == 1 {print $3, $4, $5, $6, $7}')"
[[ "$(date -u -d @"$when" '+%b %e %H:%M %Y' | tr -s ' ')" == "$(tr -s ' ' <<<"$member" | cut -d' ' -f2-)" ]] ||
  fail "the package's members are dated $member, the commit $(date -u -d @"$when")"
first_file="$(dpkg-deb --fsys-tarfile "${debs[0]}" | TZ=UTC tar -tv --full-time | awk '$NF == "./usr/bin/corvelle" {print $4, $5}')"
[[ "$first_file" == "$(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S')" ]] ||
  fail "usr/bin/corvelle is dated $first_file, the commit $(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S')"
pass "two builds of $commit in two folders give the same $(basename "${debs[0]}"), dated $(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S')"
rm -rf "$WORK/first" "$WORK/second"

# 2. The control fields, with dependencies found from the binaries.
field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == corvelle ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$VERSION-1" ]] || fail "Version: $(field Version)"
[[ "$(field Section)" == utils ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "Mossgrove Software <info@mossgrove.example>" ]] ||
  fail "Maintainer: $(field Maintainer)"
depends="$(field Depends)"
for library in libqt6widgets6 libqt6multimedia6 libcurl libsodium libc6; do
  grep -q "\b$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
description="$(field Description)"
(($(wc -l <<<"$description") > 3)) || fail "no long description: $description"
pass "control fields, dependencies from the binaries ($depends)"

# 3. Every file in its place.
listing="$(dpkg -c "$deb" | awk '{print $NF}')"
expected=(
  ./usr/bin/corvelle
  ./usr/bin/corvelle-calc
  "./usr/share/applications/$ID.desktop"
  "./usr/share/metainfo/$ID.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$ID.svg"
  ./usr/share/man/man1/corvelle.1.gz
  ./usr/share/man/man1/corvelle-calc.1.gz
  ./usr/share/doc/corvelle/copyright
  ./usr/share/doc/corvelle/changelog.Debian.gz
  ./usr/share/doc/corvelle/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$ID.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
done
grep -qE '^\./usr/lib/([^/]+/)?corvelle/corvelle_audio\.so$' <<<"$listing" ||
  fail "the package lacks the sound output module"
grep -qE '^\./usr/lib/([^/]+/)?corvelle/corvelle_update\.so$' <<<"$listing" ||
  fail "the package lacks the update check's network module"
# Nothing outside /usr, and nothing of the build's own tree.
stray="$(grep -v '^\./$' <<<"$listing" | grep -v '^\./usr/' || true)"
[[ -z "$stray" ]] || fail "files outside /usr: $stray"
pass "dpkg -c lists both programs, desktop entry, metainfo, ${#sizes[@]} icon sizes, SVG, manual pages"

ROOT="$WORK/root"
dpkg -x "$deb" "$ROOT"
usr="$ROOT/usr"

# 4. Stripped binaries.
for program in corvelle corvelle-calc; do
  [[ -x "$usr/bin/$program" ]] || fail "$program is not executable"
  readelf --section-headers "$usr/bin/$program" | grep -q '\.symtab' && fail "$program is not stripped"
done
pass "both programs are stripped"

# 5. The icons are the size their folders say.
for size in "${sizes[@]}"; do
  got="$(/usr/bin/identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$ID.png")"
  [[ "$got" == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done
pass "every bitmap icon has its folder's size"

# 6. Desktop entry and metainfo pass the validators and point at what is installed.
desktop="$usr/share/applications/$ID.desktop"
desktop-file-validate "$desktop" >"$WORK/validate.log" 2>&1 || { cat "$WORK/validate.log"; fail "desktop-file-validate"; }
[[ ! -s "$WORK/validate.log" ]] || { cat "$WORK/validate.log"; fail "desktop-file-validate has remarks"; }
# The main entry's keys, before the first action's group.
entry() { sed -n '/^\[Desktop Action /q; s/^'"$1"'=//p' "$desktop"; }
while read -r exec; do
  [[ -x "$usr/bin/${exec%% *}" ]] || fail "Exec=$exec: ${exec%% *} is not an installed program"
done < <(sed -n 's/^Exec=//p' "$desktop")
[[ -f "$usr/share/icons/hicolor/48x48/apps/$(entry Icon).png" ]] || fail "Icon=$(entry Icon) is not installed"
metainfo="$usr/share/metainfo/$ID.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log"; fail "appstreamcli validate"; }
# The same remarks as the build's own copy (check_desktop_files.sh): only the
# example domain and the <developer> that Debian 12's AppStream predates.
if grep -E '^[EWIP]: ' "$WORK/appstream.log" | grep -vE ' (cid-maybe-not-rdns|unknown-tag developer)( |$)'; then
  cat "$WORK/appstream.log"
  fail "appstreamcli validate --pedantic has remarks"
fi
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
[[ -f "$usr/share/applications/$launchable" ]] || fail "launchable $launchable is not installed"
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "metainfo has no release $VERSION"
# Each language the program speaks has its generic name, comment and summary.
for lang in $(ls "$SRC"/translations/corvelle_*.ts | sed -n 's/.*corvelle_\(.*\)\.ts/\1/p'); do
  [[ $lang == en ]] && continue
  for key in GenericName Comment Keywords; do
    [[ -n "$(entry "$key\\[$lang\\]")" ]] || fail "the desktop entry has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "metainfo has no summary in $lang"
done
pass "desktop entry and metainfo validate, name the installed program, icon and entry, and are translated"

# 7. The manual pages: compressed without name or time stamp, and clean for groff.
for page in corvelle corvelle-calc; do
  file="$usr/share/man/man1/$page.1.gz"
  header="$(od -An -tx1 -N8 "$file" | tr -d ' \n')"
  [[ "$header" == 1f8b080000000000 ]] || fail "$page.1.gz was not written by gzip -n: $header"
  warnings="$(zcat "$file" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)"
  [[ -z "$warnings" ]] || fail "groff warns about $page.1: $warnings"
  zcat "$file" | grep -qF "${page//-/\\-} \\- " || fail "$page.1.gz does not name $page"
done
zcat "$usr/share/man/man1/corvelle-calc.1.gz" | grep -q 'add' || fail "corvelle-calc.1 does not describe add"
zcat "$usr/share/doc/corvelle/changelog.Debian.gz" | head -1 | grep -q "^corvelle ($VERSION-1) " ||
  fail "changelog.Debian.gz is not for $VERSION-1"
zcat "$usr/share/doc/corvelle/changelog.gz" | cmp -s - "$SRC/NEWS.md" || fail "changelog.gz is not NEWS.md"
pass "manual pages and changelog compressed reproducibly, manual pages clean for groff"

# 8. The installed corvelle-calc.
out="$(cd "$WORK" && LC_ALL=C.UTF-8 "$usr/bin/corvelle-calc" add 100 17.5)" || fail "corvelle-calc add failed"
[[ "$out" == $' 17.50\n 117.50' ]] || fail "corvelle-calc add 100 17.5 printed: $out"
pass "the installed corvelle-calc adds 17.5% to 100"

# 9. The installed corvelle on its own display, with a fresh home; its window class
# must be the one the desktop entry names, or docks cannot match window and entry.
start_display
mkdir -p "$WORK/home/config"
(cd "$WORK" && exec env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" QT_QPA_PLATFORM=xcb \
  "$usr/bin/corvelle" >"$WORK/program.log" 2>&1) &
PROGRAM=$!
PIDS+=("$PROGRAM")
# The window, or nothing once the program has ended.
shown_or_ended() {
  xdotool search --onlyvisible --name "^Corvelle v$VERSION\$" 2>/dev/null | head -1 | grep . ||
    ended "$PROGRAM"
}
window="$(wait_for shown_or_ended)" ||
  { cat "$WORK/program.log"; fail "the installed corvelle's window never mapped"; }
[[ -n "$window" ]] || { cat "$WORK/program.log"; fail "the installed corvelle ended"; }
class="$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')"
[[ "$class" == "$(entry StartupWMClass)" ]] ||
  fail "window class \"$class\", but the desktop entry says StartupWMClass=$(entry StartupWMClass)"
pass "the installed corvelle maps its window \"Corvelle v$VERSION\", class $class"
# What only sound or an update check needs stays unloaded until then.
loaded="$(grep -oE '/[^ ]*lib(curl|sodium|Qt6Network|Qt6Multimedia|pulse)[^ /]*\.so[^ ]*' \
  "/proc/$PROGRAM/maps" | sort -u || true)"
[[ -z "$loaded" ]] || fail "at start the program has loaded: $loaded"
pass "at start, no network, signature or sound library is loaded"
kill "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true

# 10. The version (last, so that everything above is checked even where the
# option is missing).
out="$("$usr/bin/corvelle-calc" --version 2>&1)" || fail "corvelle-calc --version failed: $out"
grep -qF "$VERSION" <<<"$out" || fail "corvelle-calc --version printed: $out"
pass "corvelle-calc --version: $out"

echo "sys_package: all passed"
