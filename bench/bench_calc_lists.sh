#!/usr/bin/env bash
# corvelle-calc's list mode on 1 000 000 lines read from standard input: lines
# per second and peak memory, for sums in words and for a CSV column with
# --rate. Memory is also measured on 100 000 lines: the two peaks should be
# the same, whatever the length of the input. The peak is the calculator's
# own (GNU time's %M); a peak no higher than that of `true` measured the same
# way is the harness's and fails the run. Each mode has its yardstick, run
# right after it on the same file, in rounds: for the words awk doing the same
# sums, and for the CSV an awk program that splits each line as CSV (quoted
# fields, commas inside them), takes the column and appends the tax and the
# total (neither with extended precision, rounding rules or checks). A figure
# is the median of the rounds' ratios. Goal: both modes at least as fast as
# their yardstick (>= 1.0x). Both the wall-clock rate and the rate per second
# of processor time are printed: on a machine busy with other work the first
# falls, the second much less. Exits 1 when a goal is missed;
# CORVELLE_BENCH_TIGHTEN=FACTOR makes the goal FACTOR times harder.
#   bench/bench_calc_lists.sh [BUILD_DIR]   (default: build; from a build
#   tree's bench folder, that tree)
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [[ $# -gt 0 ]]; then
  CALC="$1/bin/corvelle-calc"
elif [[ -x "$HERE/../bin/corvelle-calc" ]]; then
  CALC="$HERE/../bin/corvelle-calc"
else
  CALC="$HERE/../build/bin/corvelle-calc"
fi
[[ -x "$CALC" ]] || { echo "no $CALC: build first" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

/usr/bin/python3 - "$CALC" "$WORK" <<'PY'
import os, resource, subprocess, sys, time

calc, work = sys.argv[1], sys.argv[2]

def make(name, count, line_of):
    path = os.path.join(work, f"{name}-{count}.txt")
    with open(path, "w") as f:
        for i in range(count):
            f.write(line_of(i))
    return path

def words(i):
    op = ("add", "remove", "rate")[i % 3]
    return f"{op} {i % 100000 + 100}.{i % 100:02d} {17.5 if op != 'rate' else i % 50 + 1}\n"

def csv(i):
    return f"item {i},{i % 100000 + 1}.{i % 100:02d},x\n"

# The peak is the program's own, as GNU time reads it of the process it runs:
# a child forked from this Python would start with Python's pages and report
# those (10 MiB) whatever it runs. The time is taken here, the processor time
# from this process's finished children.
def run(command, path):
    peak_file = os.path.join(work, "peak")
    cpu_before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(path, "rb") as i, open(os.devnull, "wb") as o:
        status = subprocess.run(["/usr/bin/time", "-f", "%x %M", "-o", peak_file] + command,
                                stdin=i, stdout=o).returncode
    elapsed = time.perf_counter() - start
    cpu_after = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(peak_file) as f:
        fields = f.read().split()
    if status != 0 or fields[-2] != "0":
        raise SystemExit(f"{command[0]} exited with {fields[-2] if fields else status} on {path}")
    cpu = (cpu_after.ru_utime + cpu_after.ru_stime) - (cpu_before.ru_utime + cpu_before.ru_stime)
    return elapsed, int(fields[-1]), cpu

if not os.access("/usr/bin/time", os.X_OK):
    raise SystemExit("no /usr/bin/time (Debian package time): the peak memory cannot be measured")
# What the measurement reads of a program that does nothing: a figure of the
# calculator at or under it is the harness's, not the calculator's.
harness_peak = max(run(["true"], os.devnull)[1] for _ in range(3))

modes = (("words", ["-"], words),
         ("csv", ["--rate", "17.5", "--column", "2", "add"], csv))
yardsticks = {
    "words": ["awk", "{ t = $2 * $3 / 100; printf \"%.2f\\t%.2f\\n\", t, $2 + t }"],
    # A line without quotes is split at its commas; one with quotes is
    # walked field by field, a doubled quote inside a quoted field being one.
    "csv": ["awk", r"""
function column(line, n,    i, c, field, count, quoted, len) {
    if (index(line, "\"") == 0) {
        split(line, parts, ",")
        return parts[n]
    }
    count = 1; field = ""; quoted = 0; len = length(line)
    for (i = 1; i <= len; i++) {
        c = substr(line, i, 1)
        if (quoted) {
            if (c == "\"") {
                if (substr(line, i + 1, 1) == "\"") { field = field c; i++ }
                else quoted = 0
            } else field = field c
        } else if (c == "\"") quoted = 1
        else if (c == ",") { if (count == n) return field; count++; field = "" }
        else field = field c
    }
    return count == n ? field : ""
}
{ a = column($0, 2); t = a * 17.5 / 100; printf "%s,%.2f,%.2f\n", $0, t, a + t }
"""],
}
files = {}
small_peaks = {}
for name, arguments, line_of in modes:
    small = make(name, 100_000, line_of)
    files[name] = make(name, 1_000_000, line_of)
    small_peaks[name] = run([calc] + arguments, small)[1]

# Rounds of each mode and then its yardstick on the same file, so that a spell
# of load elsewhere falls on both of a pair; the medians are kept.
rounds = 7
samples = {name: [] for name, _, _ in modes}
yard = {name: [] for name, _, _ in modes}
for _ in range(rounds):
    for name, arguments, _ in modes:
        samples[name].append(run([calc] + arguments, files[name]))
        yard[name].append(run(yardsticks[name], files[name]))

def median(values):
    values = sorted(values)
    return values[len(values) // 2]

tighten = float(os.environ.get("CORVELLE_BENCH_TIGHTEN") or 1) or 1
goal = 1.0 * tighten
missed = 0
print(f"corvelle-calc lists, 1000000 lines, {rounds} rounds of each mode and its yardstick "
      f"(medians); load average now {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
for name, _, _ in modes:
    ratios = [y[0] / s[0] for s, y in zip(samples[name], yard[name])]
    cpu_ratios = [y[2] / s[2] for s, y in zip(samples[name], yard[name])]
    elapsed = median([s[0] for s in samples[name]])
    awk_elapsed = median([y[0] for y in yard[name]])
    peak = max(s[1] for s in samples[name])
    ratio = median(ratios)
    met = ratio >= goal
    missed += not met
    what = "CSV column" if name == "csv" else "sums in words"
    stick = "awk splitting the CSV" if name == "csv" else "awk doing the sums"
    print(f"  {what:14s} {1_000_000 / elapsed:11,.0f} lines/s = {ratio:.2f}x "
          f"(cpu {median(cpu_ratios):.2f}x)   {stick} {1_000_000 / awk_elapsed:,.0f} lines/s   "
          f"goal >= {goal:.2f}x   {'met' if met else 'NOT MET'}")
    print(f"  {'':14s} peak memory {peak / 1024:.1f} MiB "
          f"(100000 lines: {small_peaks[name] / 1024:.1f} MiB; true measured the same way: "
          f"{harness_peak / 1024:.1f} MiB)")
    if min(peak, small_peaks[name]) <= harness_peak * 1.1:
        missed += 1
        print(f"  {'':14s} peak memory NOT MET: no more than the harness's own, "
              f"so not the calculator's")
if missed:
    print(f"bench_calc_lists: {missed} goal{'s' if missed > 1 else ''} not met", file=sys.stderr)
    sys.exit(1)
PY
