#!/usr/bin/env bash
# corvelle-calc's list mode on 1 000 000 lines read from standard input: lines
# per second and peak memory, for sums in words and for a CSV column with
# --rate. Memory is also measured on 100 000 lines: the two peaks should be
# the same, whatever the length of the input. The yardstick, measured in the
# same run and interleaved with it: awk doing the same sums on the same lines
# (no extended precision, no rounding rules, no checks). Goal: both modes at
# least as fast as the yardstick (>= 1.0x). Both the wall-clock rate and the
# rate per second of processor time are printed: on a machine busy with other
# work the first falls, the second much less.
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

def run(command, path):
    # A fresh child per run, so that its own peak is the one measured.
    code = (
        "import resource, subprocess, sys, time\n"
        "start = time.perf_counter()\n"
        "with open(sys.argv[1], 'rb') as i, open('/dev/null', 'wb') as o:\n"
        "    status = subprocess.run(sys.argv[2:], stdin=i, stdout=o).returncode\n"
        "elapsed = time.perf_counter() - start\n"
        "usage = resource.getrusage(resource.RUSAGE_CHILDREN)\n"
        "print(status, elapsed, usage.ru_maxrss, usage.ru_utime + usage.ru_stime)\n"
    )
    out = subprocess.run([sys.executable, "-c", code, path] + command,
                         capture_output=True, text=True, check=True).stdout.split()
    if out[0] != "0":
        raise SystemExit(f"{command[0]} exited with {out[0]} on {path}")
    return float(out[1]), int(out[2]), float(out[3])

modes = (("words", ["-"], words),
         ("csv", ["--rate", "17.5", "--column", "2", "add"], csv))
awk = ["awk", "{ t = $2 * $3 / 100; printf \"%.2f\\t%.2f\\n\", t, $2 + t }"]
files = {}
small_peaks = {}
for name, arguments, line_of in modes:
    small = make(name, 100_000, line_of)
    files[name] = make(name, 1_000_000, line_of)
    small_peaks[name] = run([calc] + arguments, small)[1]

# Rounds of every mode and the yardstick in turn, so that a spell of load
# elsewhere falls on all of them; the best of each is kept.
best = {}
def keep(name, elapsed, peak, cpu):
    old = best.get(name)
    best[name] = (elapsed, peak, cpu) if old is None else (
        min(old[0], elapsed), max(old[1], peak), min(old[2], cpu))
for _ in range(5):
    for name, arguments, _ in modes:
        keep(name, *run([calc] + arguments, files[name]))
    keep("awk", *run(awk, files["words"]))

awk_rate = 1_000_000 / best["awk"][0]
awk_cpu_rate = 1_000_000 / best["awk"][2]
print(f"yardstick: awk on the same 1000000 sums: {awk_rate:,.0f} lines/s "
      f"({awk_cpu_rate:,.0f} lines per processor second)")
worst = None
for name, _, _ in modes:
    elapsed, peak, cpu = best[name]
    rate, cpu_rate = 1_000_000 / elapsed, 1_000_000 / cpu
    ratio = rate / awk_rate
    worst = ratio if worst is None else min(worst, ratio)
    print(f"{name:5s}: 1000000 lines in {elapsed:.3f} s = {rate:,.0f} lines/s, "
          f"{ratio:.2f}x awk ({cpu_rate:,.0f} lines per processor second, "
          f"{cpu_rate / awk_cpu_rate:.2f}x awk); peak memory {peak / 1024:.1f} MiB "
          f"(100000 lines: {small_peaks[name] / 1024:.1f} MiB)")
print(f"slowest: {worst:.2f}x the awk yardstick (goal: >= 1.0x the awk yardstick); "
      f"load average now {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
PY
