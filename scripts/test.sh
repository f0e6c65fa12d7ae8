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
# The 64-bit build's tests include the soak of the live bar (about four
# minutes; QUORBEL_SOAK_ROUNDS makes it longer, ctest --preset win64 -L soak
# runs it alone).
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
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
started_all=$SECONDS
status=0

# stage NAME COMMAND...: runs one stage, prints its time, and records a
# failure without stopping the run.
stage() {
  local name=$1 begin=$SECONDS result=passed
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

presets=(native native-asan win64 win32)
jobs=$(nproc)
build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}
for preset in "${presets[@]}"; do
  stage "build $preset" build "$preset"
done

for preset in native native-asan win64; do
  stage "test $preset" ctest --preset "$preset"
done
stage "test win32 ($i386)" ctest --preset win32 "${win32_selection[@]}"

stage "fuzz (each harness for ${QUORBEL_FUZZ_SECONDS:-5} s)" bash scripts/fuzz.sh "${QUORBEL_FUZZ_SECONDS:-5}"
stage "memcheck (native unit tests under valgrind)" bash scripts/memcheck.sh
stage "code hygiene" bash tests/hygiene/check.sh
stage "release: reproducible" bash tests/release/reproducible.sh
stage "release: archives" bash tests/release/check-archives.sh
stage "release: winget manifests" /usr/bin/python3 tests/release/check-winget.py dist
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
