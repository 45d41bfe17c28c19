#!/usr/bin/env bash
# The real program under German, French, Czech, Swedish, Hungarian, Greek,
# Romanian and Finnish locales (generated here), read over the accessibility
# bus as a screen reader reads it: menus, names and results in the user's
# language, money in the locale's own form, and Qt's Yes and No in that
# language too (from the program's own catalogue where Qt has none: Greek,
# Romanian, Swedish).
set -euo pipefail

SRC="${CORVELLE_SOURCE_DIR:?}"
source "$SRC/tests/system/tools/xsession.sh"
start_display

# The help, before any window: the program's texts and Qt's own.
help="$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$BIN" --help)"
[[ "$help" == Aufruf:* && "$help" == *"  -h, --help     Zeigt diese Hilfe an und beendet das Programm."* ]] ||
  fail "corvelle --help is not in German: $help"
pass "de: corvelle --help is in German"

# Each language's C library locale, generated here as a desktop has it
# generated (the machine need not carry them): the program then starts as it
# does on such a desktop, with the C library's character set and names too.
export LOCPATH="$WORK/locale"
mkdir -p "$LOCPATH"

for language in de fr cs sv hu el ro fi; do
  case $language in
    de) locale=de_DE.UTF-8 ;;
    fr) locale=fr_FR.UTF-8 ;;
    cs) locale=cs_CZ.UTF-8 ;;
    sv) locale=sv_SE.UTF-8 ;;
    hu) locale=hu_HU.UTF-8 ;;
    el) locale=el_GR.UTF-8 ;;
    ro) locale=ro_RO.UTF-8 ;;
    fi) locale=fi_FI.UTF-8 ;;
  esac
  localedef -i "${locale%.UTF-8}" -f UTF-8 "$LOCPATH/$locale" ||
    fail "$language: localedef could not generate $locale"
  [[ "$(LC_ALL=$locale locale charmap 2>/dev/null)" == UTF-8 ]] ||
    fail "$language: $locale was generated but the C library does not take it"
  export XDG_CONFIG_HOME="$WORK/config-$language" XDG_DATA_HOME="$WORK/data-$language"
  mkdir -p "$XDG_CONFIG_HOME/Mossgrove"
  # Euros, at the stored rate of 17.5 (kept with "." whatever the language).
  printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"TaxRate"="17.5"\n"MoneySym"="\xe2\x82\xac"\n' \
    >"$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg"
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" dbus-run-session -- bash -c '
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$3/program-$4.log" 2>&1 &
    program=$!
    status=0
    PYTHONPATH="$2/tests/system/tools" /usr/bin/python3 \
      "$2/tests/system/tools/a11y_language_probe.py" Corvelle "$4" || status=$?
    kill $program 2>/dev/null || true
    wait $program 2>/dev/null || true
    exit $status
  ' _ "$BIN" "$SRC" "$WORK" "$language" || { cat "$WORK/program-$language.log" >&2; fail "$language"; }
  grep -q '^"TaxRate"="17.5"$' "$XDG_CONFIG_HOME/Mossgrove/Corvelle.reg" ||
    fail "$language: the stored rate changed form"
done
echo "sys_languages: all passed"
