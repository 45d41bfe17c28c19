# A print server of the test's own, sourced after xsession.sh: cupsd on a
# socket in WORK with a PDF printer (cups-pdf) as the default destination.
# Jobs land as PDF files in the submitting user's ~/PDF (from the password
# database, not $HOME); printed_since tells which arrived during the test,
# spooled_jobs where the queue keeps each job's document.

start_cups() {
  local dir="$WORK/cups"
  mkdir -p "$dir"/{spool,cache,state,log,root}
  chmod 755 "$WORK" "$dir"
  cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ServerRoot $dir/root
User lp
Group lp
CONF
  cupsd -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" -f >"$dir/cupsd.log" 2>&1 &
  PIDS+=($!)
  export CUPS_SERVER="$dir/cups.sock"
  cups_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
  wait_for cups_running || fail "cupsd did not start: $(cat "$dir/cupsd.log")"
  lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null \
    || fail "no PDF printer (printer-driver-cups-pdf)"
  lpadmin -d PDF || fail "the PDF printer is not the default"
  PRINT_OUT="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
  touch "$WORK/printing-starts"
}

# The PDF files the printer wrote since start_cups, one a line.
printed_since() {
  [[ -d "$PRINT_OUT" ]] || return 1
  find "$PRINT_OUT" -maxdepth 1 -name '*.pdf' -newer "$WORK/printing-starts" | grep .
}

# The documents of completed jobs as the program handed them to the queue,
# one a line (the printer's own PDF draws its text with fonts that have lost
# their character names on the way through PostScript, so pdftotext cannot
# read it back).
spooled_jobs() {
  find "$WORK/cups/spool" -maxdepth 1 -name 'd*' -type f | grep .
}

# Removes what this test printed.
remove_printed() {
  local file
  for file in $(printed_since 2>/dev/null || true); do rm -f "$file"; done
}
