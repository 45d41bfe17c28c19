#!/usr/bin/env bash
# corvelle-calc's list mode on 1 000 000 lines read from standard input: lines
# per second and peak memory, for sums in words and for a CSV column with
# --rate. Memory is also measured on 100 000 lines: the two peaks should be
# the same, whatever the length of the input. Goal: at least 500 000 lines/s.
# Both the wall-clock rate and the rate per second of processor time are
# printed: on a machine busy with other work the first falls, the second not.
# The yardstick, measured in the same run: awk doing the same sums on the
# same lines (no extended precision, no rounding rules, no checks).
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

def timed(command, path):
    start = time.perf_counter()
    with open(path, "rb") as i, open("/dev/null", "wb") as o:
        subprocess.run(command, stdin=i, stdout=o, check=True)
    return time.perf_counter() - start

def run(arguments, path):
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
    out = subprocess.run([sys.executable, "-c", code, path, calc] + arguments,
                         capture_output=True, text=True, check=True).stdout.split()
    if out[0] != "0":
        raise SystemExit(f"corvelle-calc exited with {out[0]} on {path}")
    return float(out[1]), int(out[2]), float(out[3])

worst = None
for name, arguments, line_of in (
        ("words", ["-"], words),
        ("csv", ["--rate", "17.5", "--column", "2", "add"], csv)):
    small = make(name, 100_000, line_of)
    large = make(name, 1_000_000, line_of)
    _, small_peak, _ = run(arguments, small)
    best = cpu_best = None
    for _ in range(3):
        elapsed, large_peak, cpu = run(arguments, large)
        best = elapsed if best is None else min(best, elapsed)
        cpu_best = cpu if cpu_best is None else min(cpu_best, cpu)
    rate = 1_000_000 / best
    worst = rate if worst is None else min(worst, rate)
    print(f"{name:5s}: 1000000 lines in {best:.3f} s = {rate:,.0f} lines/s "
          f"({1_000_000 / cpu_best:,.0f} lines per processor second); "
          f"peak memory {large_peak / 1024:.1f} MiB (100000 lines: {small_peak / 1024:.1f} MiB)")
awk_words = min(timed(["awk", "{ t = $2 * $3 / 100; printf \"%.2f\\t%.2f\\n\", t, $2 + t }"],
                      os.path.join(work, "words-1000000.txt")) for _ in range(3))
print(f"yardstick: awk on the same 1000000 sums: {1_000_000 / awk_words:,.0f} lines/s")
print(f"slowest: {worst:,.0f} lines/s (goal: 500,000); load average now "
      f"{os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
PY
