#!/usr/bin/env bash
# sign.sh FILE|FOLDER...: signs Windows programs and libraries in place with the
# maker's code-signing certificate (Authenticode, osslsigncode), when it is
# given; a FOLDER stands for every .exe and .dll in it and its subfolders:
#   CORVELLE_SIGN_PKCS12    the certificate with its key, a PKCS#12 (.pfx) file
#   CORVELLE_SIGN_PASSWORD  its password (read by osslsigncode from a pipe, so
#                           it is on no command line, in no file and no log)
#   CORVELLE_SIGN_TIMESTAMP a time-stamp server's address (optional)
# Without a certificate the files stay unsigned and it says so.
set -euo pipefail

files=()
for given in "$@"; do
  if [[ -d "$given" ]]; then
    while IFS= read -r -d '' file; do files+=("$file"); done < <(
      find "$given" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | LC_ALL=C sort -z)
  else
    files+=("$given")
  fi
done
if [[ -z "${CORVELLE_SIGN_PKCS12:-}" ]]; then
  echo "sign.sh: no certificate given (CORVELLE_SIGN_PKCS12); left unsigned: ${#files[@]} files in $*"
  exit 0
fi
options=(-h sha256 -n "Corvelle" -i "https://mossgrove.example/corvelle/")
if [[ -n "${CORVELLE_SIGN_TIMESTAMP:-}" ]]; then
  options+=(-ts "$CORVELLE_SIGN_TIMESTAMP")
fi
for file in "${files[@]}"; do
  osslsigncode sign -pkcs12 "$CORVELLE_SIGN_PKCS12" \
    -readpass <(printf '%s' "${CORVELLE_SIGN_PASSWORD:-}") \
    "${options[@]}" -in "$file" -out "$file.signed" >/dev/null
  mv -f "$file.signed" "$file"
  echo "sign.sh: signed $(basename "$file")"
done
