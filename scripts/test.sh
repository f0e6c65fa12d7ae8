#!/usr/bin/env bash
# Builds every configuration and runs every test: the unit tests natively
# (plain and with sanitizers), then the Windows builds under Wine: the 64-bit
# build's unit, toolkit and end-to-end tests, and the 32-bit build's; then the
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
# An end-to-end test that stalls under qemu is run once more
# (tests/e2e/env/e2e-watch.sh); such stalls are listed at the end.
#
# Two things run side by side to keep the whole under three quarters of an
# hour on a fresh two-core machine: Wine's setup of its prefix with the
# builds, and the 32-bit tests with the fuzzers, memcheck, the hygiene and
# the release checks (none of which use Wine or a display). The checks run
# at the lowest priority, so that the tests' timers keep their time.
set -euo pipefail
cd "$(dirname "$0")/.."

export QUORBEL_SOAK_ROUNDS=${QUORBEL_SOAK_ROUNDS:-20}
export QUORBEL_E2E_REPEAT=${QUORBEL_E2E_REPEAT:-3}

stages=()
started_all=$SECONDS
status=0

# stage NAME COMMAND...: runs one stage, prints its time, and records a
# failure without stopping the run.
# A stage that ran in the background gives its start in stage_begin.
stage() {
  local name=$1 begin=${stage_begin:-$SECONDS} result=passed
  shift
  echo "== $name"
  "$@" || { result=FAILED; status=1; }
  local took=$((SECONDS - begin))
  stages+=("$(printf '%-42s %6s  %dm%02ds' "$name" "$result" $((took / 60)) $((took % 60)))")
  echo "== $name: $result in $((took / 60))m$((took % 60))s"
}

stage "install what is missing" bash scripts/install-deps.sh
[ $status -eq 0 ] || exit 1
rm -f build/win64/e2e/stalls.log build/win32/e2e/stalls.log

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
# needs no build: it runs while the builds do. The first test that needs a
# prefix waits on the same lock, so nothing depends on its having finished.
prefix_log=build/wine-prefix.log
mkdir -p build
bash cmake/wine-prefix.sh template win64 >"$prefix_log" 2>&1 </dev/null &
prefix_pid=$!
# An interrupted run leaves no background stage behind.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

presets=(native native-asan win64 win32)
jobs=$(nproc)
build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}
for preset in "${presets[@]}"; do
  stage "build $preset" build "$preset"
done

wait_for_prefix() {
  wait "$prefix_pid" || { cat "$prefix_log" >&2; return 1; }
}
stage "Wine prefix (made during the builds)" wait_for_prefix

for preset in native native-asan win64; do
  stage "test $preset" ctest --preset "$preset"
done

checks() {
  local fuzz_seconds=${QUORBEL_FUZZ_SECONDS:-5}
  stage "fuzz (each harness for $fuzz_seconds s)" nice -n 19 bash scripts/fuzz.sh "$fuzz_seconds"
  stage "memcheck (native unit tests under valgrind)" nice -n 19 bash scripts/memcheck.sh
  stage "code hygiene" nice -n 19 bash tests/hygiene/check.sh
  stage "release: reproducible" nice -n 19 bash tests/release/reproducible.sh
  stage "release: archives" nice -n 19 bash tests/release/check-archives.sh
  stage "release: winget manifests" nice -n 19 /usr/bin/python3 tests/release/check-winget.py dist
}

# The 32-bit tests run beside the checks, which wait on nothing they touch:
# their own display, prefix and wineserver. Under qemu they spend their time
# in the emulator; natively they include the tests that keep to the bar's
# timers, which the checks' lowest priority leaves the processors to.
win32_log=build/win32-tests.log
win32_begin=$SECONDS
ctest --preset win32 "${win32_selection[@]}" >"$win32_log" 2>&1 </dev/null &
win32_pid=$!
echo "== test win32 ($i386): running beside the checks below, its output in $win32_log"
checks
win32_result() {
  local rc=0
  wait "$win32_pid" || rc=$?
  cat "$win32_log"
  return $rc
}
stage_begin=$win32_begin stage "test win32 ($i386), beside the checks" win32_result
stage "release: installing with msiexec" bash tests/release/msi-install.sh
stage "bench smoke" bash bench/run.sh --smoke

for log in build/win64/e2e/stalls.log build/win32/e2e/stalls.log; do
  if [ -s "$log" ]; then
    echo "End-to-end tests that stalled and were run again ($log):"
    sed 's/^/  /' "$log"
  fi
done
echo "== stage times"
printf '%s\n' "${stages[@]}"
total=$((SECONDS - started_all))
echo "total: $((total / 60))m$((total % 60))s"
exit $status
