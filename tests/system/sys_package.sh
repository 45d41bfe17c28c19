#!/usr/bin/env bash
# The Debian package as a user gets it: built from this tree (Release, stripped),
# its contents listed, unpacked into a private root, its desktop files checked by
# the desktop's own validators, and both installed programs run from there.
set -euo pipefail

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"

VERSION="$CORVELLE_VERSION"
# What the package and --version call this build, by the rule as a packager
# reads it: VERSION for a commit tagged vVERSION (or VERSION) whose NEWS.md has
# the version's dated section, else VERSION+gitDATE.HASH, the commit's date in
# UTC and its hash; a tree without .git, as its build says.
if head="$(git -C "$SRC" rev-parse HEAD 2>/dev/null)"; then
  if git -C "$SRC" tag --points-at HEAD | grep -qxE "v?${VERSION//./\\.}" &&
    grep -qE "^## ${VERSION//./\\.} \([0-9]{4}-[0-9]{2}-[0-9]{2}\)" "$SRC/NEWS.md"; then
    BUILD_VERSION="$VERSION"
  else
    BUILD_VERSION="$VERSION+git$(TZ=UTC git -C "$SRC" log -1 --format=%cd --date=format-local:%Y%m%d HEAD).${head:0:7}"
  fi
else
  BUILD_VERSION="${CORVELLE_BUILD_VERSION:?}"
fi
ID=example.mossgrove.corvelle
# Kept between runs, so a second run only rebuilds what changed. No tests and no
# sanitizers: only what goes into the package is built.
PACKAGE_BUILD="${CORVELLE_BINARY_DIR:?}/package"

JOBS="${CORVELLE_JOBS:-$(nproc)}"

# 1. Build the package.
cmake -C "$SRC/dist/package-options.cmake" -S "$SRC" -B "$PACKAGE_BUILD" -G Ninja \
  >"$WORK/configure.log" 2>&1 || { cat "$WORK/configure.log"; fail "configure"; }
cmake --build "$PACKAGE_BUILD" -j "$JOBS" >"$WORK/build.log" 2>&1 || { tail -50 "$WORK/build.log"; fail "build"; }
deb="$PACKAGE_BUILD/corvelle_${BUILD_VERSION}-1_$(dpkg --print-architecture).deb"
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

# The same commit built twice under reprotest's variations (umask, time
# zone, locale, folder, user, host name, clock; check-reproducible.sh) gives
# the same package, byte for byte. From a source tree that is no checkout
# (an unpacked release), two copies of it with SOURCE_DATE_EPOCH given, as a
# distribution builds.
if commit="$(git -C "$SRC" rev-parse HEAD 2>/dev/null)"; then
  when="$(git -C "$SRC" log -1 --format=%ct "$commit")"
else
  commit="the source tree"
  when="$(date -u -r "$SRC/NEWS.md" +%s)"
fi
CORVELLE_JOBS="$JOBS" bash "$SRC/scripts/check-reproducible.sh" "$WORK/twice" >"$WORK/twice.log" 2>&1 ||
  { cat "$WORK/twice.log"; fail "two package builds of $commit differ, or one failed"; }
twice="$WORK/twice/first.deb"
# The members carry the commit's time, not the build's.
member="$(TZ=UTC ar tv "$twice" | awk 'NR == 1 {print $3, $4, $5, $6, $7}')"
[[ "$(date -u -d @"$when" '+%b %e %H:%M %Y' | tr -s ' ')" == "$(tr -s ' ' <<<"$member" | cut -d' ' -f2-)" ]] ||
  fail "the package's members are dated $member, the commit $(date -u -d @"$when")"
first_file="$(dpkg-deb --fsys-tarfile "$twice" | TZ=UTC tar -tv --full-time | awk '$NF == "./usr/bin/corvelle" {print $4, $5}')"
[[ "$first_file" == "$(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S')" ]] ||
  fail "usr/bin/corvelle is dated $first_file, the commit $(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S')"
# The builds ran at umask 022 and 002: every folder 0755, every program
# 0755, every other file 0644, and each ar member 0644.
modes="$(dpkg-deb --fsys-tarfile "$twice" | tar -tv | awk '
  /^d/ && $1 != "drwxr-xr-x" { print }
  /^-/ && $NF ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print }
  /^-/ && $NF !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print }')"
[[ -z "$modes" ]] || fail "members of other modes than 0755 and 0644: $modes"
[[ -z "$(ar tv "$twice" | grep -v '^rw-r--r-- ')" ]] || fail "ar members not 0644: $(ar tv "$twice")"
pass "two builds of $commit under other umask, time zone, locale, folder, user, host and clock give the same $(basename "$(ls "$WORK"/twice/first/corvelle/build/*.deb)"), dated $(date -u -d @"$when" '+%Y-%m-%d %H:%M:%S'), modes 0755 and 0644"
rm -rf "$WORK/twice"

# 2. The control fields, with dependencies found from the binaries.
field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == corvelle ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$BUILD_VERSION-1" ]] || fail "Version: $(field Version)"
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
# Each language the program speaks has its generic name, comment, keywords
# and the name of each action, its summary and each screenshot's caption.
languages=()
for lang in $(ls "$SRC"/translations/corvelle_*.ts | sed -n 's/.*corvelle_\(.*\)\.ts/\1/p'); do
  [[ $lang == en ]] && continue
  for key in GenericName Comment Keywords; do
    [[ -n "$(entry "$key\\[$lang\\]")" ]] || fail "the desktop entry has no $key[$lang]"
  done
  for action in $(entry Actions | tr ';' ' '); do
    [[ -n "$(sed -n "/^\[Desktop Action $action\]\$/,/^\[/s/^Name\[$lang\]=//p" "$desktop")" ]] ||
      fail "the desktop entry's action $action has no Name[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "metainfo has no summary in $lang"
  grep -q "<keyword xml:lang=\"$lang\">" "$metainfo" || fail "metainfo has no keywords in $lang"
  [[ "$(grep -c "<caption xml:lang=\"$lang\">" "$metainfo")" == "$(grep -c '<screenshot[ >]' "$metainfo")" ]] ||
    fail "metainfo has not every screenshot's caption in $lang"
  languages+=("$lang")
done
# And every paragraph and list item of the description: each English <p> or
# <li> is followed by its translation into every language, before the next
# English one (the layout AppStream reads a translated description in).
if ! /usr/bin/python3 - "$metainfo" "${languages[@]}" >"$WORK/description.log" 2>&1 <<'PY'
import sys
import xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
path, languages = sys.argv[1], sys.argv[2:]
description = ET.parse(path).getroot().find("description")
english = 0
def check(elements, tag):
    global english
    groups = []
    for element in elements:
        if element.tag != tag:
            continue
        if element.get(LANG) is None:
            groups.append(("".join(element.itertext()).split(), set()))
        elif not groups:
            print(f"a <{tag} xml:lang=\"{element.get(LANG)}\"> before any English <{tag}>")
        else:
            groups[-1][1].add(element.get(LANG))
    for words, translated in groups:
        english += 1
        for lang in languages:
            if lang not in translated:
                print(f"no <{tag} xml:lang=\"{lang}\"> for \"{' '.join(words[:6])}...\"")
check(description, "p")
for items in description.iter("ul"):
    check(items, "li")
if english == 0:
    print("the description has no English paragraph")
PY
then
  cat "$WORK/description.log"; fail "the metainfo's description could not be read"
fi
[[ ! -s "$WORK/description.log" ]] || { cat "$WORK/description.log"; fail "metainfo's description is not translated in full"; }
pass "desktop entry and metainfo validate, name the installed program, icon and entry, and are translated into ${#languages[@]} languages"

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
zcat "$usr/share/doc/corvelle/changelog.Debian.gz" | head -1 | grep -qF "corvelle ($BUILD_VERSION-1) " ||
  fail "changelog.Debian.gz is not for $BUILD_VERSION-1"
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
[[ "$out" == "corvelle-calc $BUILD_VERSION" ]] || fail "corvelle-calc --version printed: $out"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/corvelle" --version 2>&1)" || fail "corvelle --version failed: $out"
[[ "$out" == "corvelle $BUILD_VERSION" ]] || fail "corvelle --version printed: $out"
pass "corvelle and corvelle-calc --version: $BUILD_VERSION"

echo "sys_package: all passed"
