#!/usr/bin/env bash
# Builds every configuration and runs every test: the unit tests natively
# (plain and with sanitizers) and the Windows builds under Wine (the 64-bit
# build's unit, toolkit and end-to-end tests, and the 32-bit build's), the
# fuzzers briefly, the native unit tests under valgrind, the code hygiene
# checks, the release archives and installer packages (contents, imports,
# two builds compared; the winget manifests against their schemas; the
# packages installed, upgraded and removed with Wine's msiexec) and last a
# short smoke run of the performance bench (bench/run.sh --smoke), which
# prints figures and judges none. Each stage's time is printed as it ends,
# and all of them in a table at the end.
#
# The tests that repeat to catch rare failures run in a shorter form here:
# the soak of the live bar 20 rounds long instead of 50, the end-to-end
# entries that run their tests ten times in a row three times (ctest alone
# runs the long forms; QUORBEL_SOAK_ROUNDS and QUORBEL_E2E_REPEAT set
# either).
#
# How this machine runs 32-bit x86 code is found by running some
# (cmake/i386-kind.sh). Where the kernel runs it, the 32-bit build runs all
# of its tests. Where it runs only through qemu-i386, every 32-bit program
# start takes tens of seconds: the 32-bit build then runs the tests labelled
# product (its unit tests, the smoke test of the real program, the end on an
# uncaught exception, the bar at 150 %, the shortcut and Enter), and with
# QUORBEL_WIN32_TESTS=1 all of its tests but those labelled timing, which
# hang on timers an emulated Wine cannot keep.
# An end-to-end test that stalls in the emulator (a 32-bit process that missed
# its wake-up under qemu) is run once more (tests/e2e/env/e2e-watch.sh); a
# pass after such a stall shows in the stage table and by test name at the
# end. No other stall is run again. So does a pass of a test that started a
# program again because Wine could not start it (the new process ended
# before any of its code ran), the one step a test does again.
#
# The stages that use no Wine and no display (the native, native-asan and
# win32 builds, the native tests, the fuzzers, memcheck, the hygiene checks,
# the reproducible release and its checks, the bench's native build) run one
# after another beside the end-to-end stages, at the lowest priority, so
# that the tests' timers keep their time while they wait on Wine; the 32-bit
# tests start once the 32-bit build is done and the 64-bit tests have run.
# Wine's setup of its prefix runs beside the 64-bit build. Every stage's
# time is in the table, the stages beside marked so. Last come the tests
# that failed, by name, with their failure messages (scripts/failed-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

export QUORBEL_SOAK_ROUNDS=${QUORBEL_SOAK_ROUNDS:-20}
export QUORBEL_E2E_REPEAT=${QUORBEL_E2E_REPEAT:-3}

mkdir -p build
table=build/test-stages.txt
: >"$table"
started_all=$SECONDS
status=0

# stage NAME COMMAND...: runs one stage, prints its time, records it in the
# table and a failure in status without stopping the run. A stage that
# started earlier in the background gives its start in stage_begin; a stage
# of end-to-end tests gives the retry log of its environment in retry_log,
# and a pass after an emulator stall or a program started again is named in
# its result.
stage() {
  local name=$1 begin=${stage_begin:-$SECONDS} result=passed retried
  shift
  echo "== $name"
  "$@" || { result=FAILED; status=1; }
  if [ -n "${retry_log:-}" ] && [ -s "$retry_log" ]; then
    retried=$(sed -n 's/^[^ ]* passed after \(.*\): \(.*\)$/\2 after \1/p' "$retry_log" | paste -sd ';' | sed 's/;/; /g')
    [ -z "$retried" ] || result="$result ($retried)"
  fi
  local took=$((SECONDS - begin))
  printf '%-46s %6s  %dm%02ds\n' "$name" "$result" $((took / 60)) $((took % 60)) >>"$table"
  echo "== $name: $result in $((took / 60))m$((took % 60))s"
}

stage "install what is missing" bash scripts/install-deps.sh
[ $status -eq 0 ] || exit 1
rm -f build/win64/e2e/retries.log build/win32/e2e/retries.log
test_dirs=(build/native build/native-asan build/win64 build/win32)
for dir in "${test_dirs[@]}"; do rm -f "$dir/Testing/Temporary/LastTestsFailed.log"; done

i386=$(bash cmake/i386-kind.sh)
win32_selection=()
case $i386 in
  native)
    echo "32-bit x86 code runs natively here: the win32 build runs all of its tests." ;;
  emulated)
    if [ "${QUORBEL_WIN32_TESTS:-0}" = 1 ]; then
      win32_selection=(-LE timing)
      echo "32-bit x86 code runs only through qemu here: the win32 build runs all of its tests but" \
        "those that hang on the bar's timers (label timing), as QUORBEL_WIN32_TESTS=1 asks."
    else
      win32_selection=(-L product)
      echo "32-bit x86 code runs only through qemu here: the win32 build runs its tests labelled" \
        "product (unit tests, smoke, uncaught exception, 150 %, shortcut and Enter);" \
        "QUORBEL_WIN32_TESTS=1 runs all but those that hang on the bar's timers."
    fi ;;
  *)
    echo "32-bit x86 code does not run here, even through qemu: the 32-bit product cannot be tested." >&2
    exit 1 ;;
esac

# Wine's setup of the pristine prefix takes minutes on a fresh machine and
# needs no build: it runs while the 64-bit build does. The first test that
# needs a prefix waits on the same lock, so nothing depends on its having
# finished.
prefix_log=build/wine-prefix.log
bash cmake/wine-prefix.sh template win64 >"$prefix_log" 2>&1 </dev/null &
prefix_pid=$!
# An interrupted run leaves no background stage behind.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

jobs=$(nproc)
build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}
stage "build win64" build win64
wait_for_prefix() {
  wait "$prefix_pid" || { cat "$prefix_log" >&2; return 1; }
}
stage "Wine prefix (made during the build)" wait_for_prefix

# The stages beside the end-to-end tests, at the lowest priority, their
# output in build/beside.log. The 32-bit build's result goes to
# build/win32-built when it is known, for the 32-bit tests that wait on it.
beside_log=build/beside.log
win32_built=build/win32-built
rm -f "$win32_built"
beside() {
  local fuzz_seconds=${QUORBEL_FUZZ_SECONDS:-5} preset
  renice -n 19 -p "$BASHPID" >/dev/null || true
  for preset in native native-asan; do
    stage "build $preset (beside)" build "$preset"
  done
  stage "build win32 (beside)" build_win32
  for preset in native native-asan; do
    stage "test $preset (beside)" ctest --preset "$preset"
  done
  stage "fuzz, each harness for $fuzz_seconds s (beside)" bash scripts/fuzz.sh "$fuzz_seconds"
  stage "memcheck: native unit tests (beside)" bash scripts/memcheck.sh
  stage "code hygiene (beside)" bash tests/hygiene/check.sh
  stage "release: reproducible (beside)" bash tests/release/reproducible.sh
  stage "release: archives (beside)" bash tests/release/check-archives.sh
  stage "release: winget manifests (beside)" /usr/bin/python3 tests/release/check-winget.py dist
  stage "build bench: native micro-benchmarks (beside)" build_bench_native
  exit $status
}
build_win32() {
  local result=FAILED
  build win32 && result=passed
  echo "$result" >"$win32_built"
  [ "$result" = passed ]
}
build_bench_native() {
  cmake -S . -B build/bench-native -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build/bench-native -j "$jobs" --target quorbel_micro_bench
}
beside_begin=$SECONDS
(beside) >"$beside_log" 2>&1 </dev/null &
beside_pid=$!
echo "== the stages that use no Wine run beside the end-to-end tests, their output in $beside_log"

retry_log=build/win64/e2e/retries.log stage "test win64" ctest --preset win64

# The 32-bit tests, once the 32-bit build beside is done.
win32_tests() {
  while [ ! -s "$win32_built" ]; do
    kill -0 "$beside_pid" 2>/dev/null || { echo "the stages beside ended before the win32 build" >&2; return 1; }
    sleep 1
  done
  [ "$(cat "$win32_built")" = passed ] || { echo "the win32 build failed (see $beside_log)" >&2; return 1; }
  ctest --preset win32 "${win32_selection[@]}" </dev/null
}
retry_log=build/win32/e2e/retries.log stage "test win32 ($i386)" win32_tests

beside_result() {
  local rc=0
  wait "$beside_pid" || rc=$?
  cat "$beside_log"
  return $rc
}
stage_begin=$beside_begin stage "the stages beside, all told" beside_result
stage "release: installing with msiexec" bash tests/release/msi-install.sh
stage "bench smoke" bash bench/run.sh --smoke

for log in build/win64/e2e/retries.log build/win32/e2e/retries.log; do
  if [ -s "$log" ]; then
    echo "End-to-end tests run again after an emulator stall, or that started a program again ($log):"
    sed 's/^/  /' "$log"
    sed -n 's/^[^ ]* \(passed after .*\)$/\1/p' "$log"
  fi
done
echo "== stage times"
cat "$table"
total=$((SECONDS - started_all))
echo "total: $((total / 60))m$((total % 60))s"
bash scripts/failed-tests.sh "${test_dirs[@]}"
exit $status
