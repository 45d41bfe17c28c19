#!/usr/bin/env bash
# The tests on a busy machine, before submitting (not part of .ci/run):
# stress-ng keeps half the processors busy while
#   1. the system tests (tests/system) of the plain and the sanitizer build
#      run ROUNDS times in a row with ctest's default parallelism, and
#   2. the whole test command (scripts/corvelle.sh test) runs WHOLE times.
# Every failure's ctest log is kept in LOGS; the figures are printed at the
# end, and any failure fails the run.
#
#   scripts/stress-tests.sh                 20 rounds, 3 whole runs
#   ROUNDS=5 WHOLE=1 STRESS_CPUS=4 scripts/stress-tests.sh
#   TESTS='^sys_(tape|paste)$' BUILDS=build WHOLE=0 scripts/stress-tests.sh
#
# ROUNDS, WHOLE: how many rounds of each; STRESS_CPUS: how many processors
# stress-ng keeps busy (default half of them); TESTS: a ctest -R pattern
# (default every system test); BUILDS: the build trees, relative to the
# checkout (default "build build-asan"; the sanitizer tree skips
# sys_package, as the test command does); LOGS: where failures are kept.
# The build trees must be built already (scripts/corvelle.sh test builds
# both); CORVELLE_JOBS passes to the whole test command.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROUNDS="${ROUNDS:-20}"
WHOLE="${WHOLE:-3}"
STRESS_CPUS="${STRESS_CPUS:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}"
TESTS="${TESTS:-^sys_}"
BUILDS="${BUILDS:-build build-asan}"
LOGS="${LOGS:-$ROOT/stress-logs}"
# The test command's own parallelism: one test per processor.
JOBS="${CORVELLE_JOBS:-$(nproc)}"
for name in ROUNDS WHOLE STRESS_CPUS JOBS; do
  [[ "${!name}" =~ ^[0-9]+$ ]] || { echo "$name must be a number: ${!name}" >&2; exit 2; }
done
for tree in $BUILDS; do
  [[ -f "$ROOT/$tree/CTestTestfile.cmake" ]] ||
    { echo "$ROOT/$tree is not built: run scripts/corvelle.sh test first" >&2; exit 2; }
done
mkdir -p "$LOGS"

stress-ng --cpu "$STRESS_CPUS" --timeout 24h --quiet &
STRESS=$!
trap 'kill "$STRESS" 2>/dev/null; wait "$STRESS" 2>/dev/null || true' EXIT
echo "stress-ng keeps $STRESS_CPUS of $(nproc) processors busy"

declare -A PASSED FAILED
record() { # record KEY STATUS LOG: counts the run, keeps LOG if it failed
  local key="$1" status="$2" log="$3"
  if ((status == 0)); then
    PASSED[$key]=$((${PASSED[$key]:-0} + 1))
    rm -f "$log"
  else
    FAILED[$key]=$((${FAILED[$key]:-0} + 1))
    echo "  FAILED: $key, log kept in $log"
    grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*(Failed|Timeout|\*\*\*)' "$log" | sed 's/^/    /' || true
  fi
}

for round in $(seq "$ROUNDS"); do
  for tree in $BUILDS; do
    log="$LOGS/$tree-round$round.log"
    exclude=()
    [[ "$tree" == *asan* ]] && exclude=(-E '^sys_package$')
    echo "round $round/$ROUNDS: $tree"
    status=0
    (cd "$ROOT/$tree" && ASAN_OPTIONS=detect_leaks=1 \
      LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$JOBS" -R "$TESTS" "${exclude[@]}") \
      >"$log" 2>&1 || status=$?
    record "system tests, $tree" "$status" "$log"
  done
done

for run in $(seq "$WHOLE"); do
  log="$LOGS/whole-run$run.log"
  echo "whole test command $run/$WHOLE"
  status=0
  bash "$ROOT/scripts/corvelle.sh" test >"$log" 2>&1 || status=$?
  record "whole test command" "$status" "$log"
done

echo "under stress-ng --cpu $STRESS_CPUS on $(nproc) processors:"
failures=0
for key in "${!PASSED[@]}" "${!FAILED[@]}"; do echo "$key"; done | sort -u | while read -r key; do
  echo "  $key: ${PASSED[$key]:-0} passed, ${FAILED[$key]:-0} failed"
done
for key in "${!FAILED[@]}"; do failures=$((failures + FAILED[$key])); done
((failures == 0)) || { echo "$failures failed runs; logs in $LOGS"; exit 1; }
echo "every run passed"
