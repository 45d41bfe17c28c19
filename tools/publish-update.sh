#!/usr/bin/env bash
# Signs a built Corvelle package and writes the update-information page that
# "Check for updates" reads, ready to copy to the web server. Run it on the
# machine that holds the minisign secret key (see RELEASING.md).
set -euo pipefail

usage() {
  cat <<'TEXT'
Usage: publish-update.sh --package FILE --version VERSION --info FILE
                         --secret-key FILE --download-base URL --out FOLDER
                         [--public-key FILE] [--run-parameters TEXT]
                         [--product NAME] [--author NAME] [--email ADDRESS]

  --package        the built package (corvelle_3.1-1_amd64.deb) or program
  --version        the version offered, dotted numbers (3.1)
  --info           what is new, as plain UTF-8 text; a blank line starts a new
                   paragraph
  --secret-key     the maker's minisign secret key
  --download-base  where the files will be served: a folder address ending in
                   "/", either a full "http://host/folder/" or a path on the
                   page's own server ("/corvelle/")
  --out            folder to write into (made if missing); it receives the
                   package, its .minisig signature and update.htm
  --public-key     check the new signature with this key before finishing
  --run-parameters parameters a program is started with (signed with it;
                   packages take none)
TEXT
}

package="" version="" info="" secret="" base="" out="" public="" params=""
product="Corvelle" author="Mossgrove" email="info@mossgrove.example"
while (($#)); do
  case "$1" in
    --package) package=$2 ;;
    --version) version=$2 ;;
    --info) info=$2 ;;
    --secret-key) secret=$2 ;;
    --download-base) base=$2 ;;
    --out) out=$2 ;;
    --public-key) public=$2 ;;
    --run-parameters) params=$2 ;;
    --product) product=$2 ;;
    --author) author=$2 ;;
    --email) email=$2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "publish-update.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
  shift 2 || { echo "publish-update.sh: $1 needs a value" >&2; exit 2; }
done

fail() { echo "publish-update.sh: $*" >&2; exit 1; }
[[ -n $package && -n $version && -n $info && -n $secret && -n $base && -n $out ]] ||
  { usage >&2; exit 2; }
[[ -f $package ]] || fail "no package at $package"
[[ -f $info ]] || fail "no information text at $info"
[[ -f $secret ]] || fail "no secret key at $secret"
command -v minisign >/dev/null || fail "minisign is not installed"
[[ $version =~ ^[0-9]+(\.[0-9]+)*$ ]] || fail "the version must be dotted numbers, not '$version'"
[[ $base == */ ]] || fail "--download-base must end in /"
[[ $base == /* || $base =~ ^https?:// ]] || fail "--download-base must be a full address or begin with /"

name=$(basename -- "$package")
# The page carries each value between double quotes on one line, and the
# signature's trusted comment separates its fields with tabs.
for value in "$name" "$version" "$params" "$product" "$author" "$email" "$base"; do
  [[ $value != *[\"$'\t\r\n']* ]] || fail "a value may hold no double quote, tab or line break: $value"
done
((${#base} + ${#name} <= 255)) || fail "the download address is longer than 255 characters"

mkdir -p -- "$out"
cp -- "$package" "$out/$name"

# The program checks every field of this comment: the file name it saves
# under, the version the page offers, and the parameters it starts a program
# with (none for a package).
comment="file:$name"$'\t'"version:$version"
if [[ -n $params ]]; then
  comment+=$'\t'"params:$params"
fi
rm -f -- "$out/$name.minisig"
minisign -S -s "$secret" -m "$out/$name" -x "$out/$name.minisig" -t "$comment" \
  -c "signature of $name, version $version"
if [[ -n $public ]]; then
  minisign -V -q -p "$public" -m "$out/$name" -x "$out/$name.minisig" >/dev/null ||
    fail "the signature does not verify with $public"
fi

html_escape() {
  local text=$1
  text=${text//&/&amp;}
  text=${text//</&lt;}
  text=${text//>/&gt;}
  printf '%s' "$text"
}

{
  printf '<!DOCTYPE html>\r\n<html>\r\n<head>\r\n'
  printf '<meta charset="utf-8">\r\n'
  printf '<title>%s %s</title>\r\n' "$(html_escape "$product")" "$version"
  # One tag a line, names in upper case exactly as the program reads them.
  printf '<META NAME="mxProduct" CONTENT="%s">\r\n' "$product"
  printf '<META NAME="mxVersion" CONTENT="%s">\r\n' "$version"
  printf '<META NAME="mxDownload" CONTENT="%s">\r\n' "$base$name"
  printf '<META NAME="mxClientSideName" CONTENT="%s">\r\n' "$name"
  printf '<META NAME="mxRunParameters" CONTENT="%s">\r\n' "$params"
  printf '<META NAME="mxRedirection" CONTENT="">\r\n'
  printf '<META NAME="mxAuthor" CONTENT="%s">\r\n' "$author"
  printf '<META NAME="mxEmail" CONTENT="%s">\r\n' "$email"
  printf '</head>\r\n<body>\r\n<h1>%s %s</h1>\r\n' "$(html_escape "$product")" "$version"
  # Paragraphs of the text, with &, ", < and > written as entities, so that
  # no line of it can read as a tag.
  sed -e 's/\r$//' -e 's/&/\&amp;/g' -e 's/"/\&quot;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -- "$info" |
    awk 'NF { text = text (text == "" ? "" : "\r\n") $0; next }
         text != "" { printf "<p>%s</p>\r\n", text; text = "" }
         END { if (text != "") printf "<p>%s</p>\r\n", text }'
  printf '</body>\r\n</html>\r\n'
} >"$out/update.htm"

echo "Wrote $out/$name, $out/$name.minisig and $out/update.htm"
