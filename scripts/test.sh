#!/usr/bin/env bash
# Builds every configuration and runs every test: the unit tests natively
# (plain and with sanitizers), then the Windows builds under Wine: the 64-bit
# build's unit, toolkit and end-to-end tests, and the 32-bit product's unit
# tests and end-to-end smoke test; then the fuzzers briefly, the native unit
# tests under valgrind, the code hygiene checks, the release archives and
# installer packages (contents, imports, two builds compared; the packages
# installed, upgraded and removed with Wine's msiexec) and last a short smoke run of the
# performance bench (bench/run.sh --smoke), which prints figures and judges none.
# The 64-bit build's tests include the soak of the live bar (about four
# minutes; QUORBEL_SOAK_ROUNDS makes it longer, ctest --preset win64 -L soak
# runs it alone).
#
# Where this kernel cannot execute 32-bit x86 code, 32-bit Wine runs under
# qemu-i386 and every 32-bit program start takes tens of seconds: the 32-bit
# build then runs the tests labelled product (its unit tests, the smoke
# test of the real program and the end on an uncaught exception), and all
# of its tests with QUORBEL_WIN32_TESTS=1.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

presets=(native native-asan win64 win32)
win32_selection=()
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null &&
  [ "${QUORBEL_WIN32_TESTS:-0}" != 1 ]; then
  win32_selection=(-L product)
  echo "32-bit code is emulated on this machine: the win32 build runs its unit tests and the" \
    "product's smoke and uncaught-exception tests; QUORBEL_WIN32_TESTS=1 runs all of its tests."
fi

jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
for preset in "${presets[@]}"; do
  echo "== test $preset"
  selection=()
  [ "$preset" = win32 ] && selection=("${win32_selection[@]}")
  ctest --preset "$preset" "${selection[@]}" || status=1
done
echo "== fuzz (each harness for ${QUORBEL_FUZZ_SECONDS:-5} s)"
bash scripts/fuzz.sh "${QUORBEL_FUZZ_SECONDS:-5}" || status=1
echo "== memcheck (native unit tests under valgrind)"
bash scripts/memcheck.sh || status=1

echo "== code hygiene"
bash tests/hygiene/check.sh || status=1
echo "== release archives"
bash tests/release/reproducible.sh || status=1
bash tests/release/check-archives.sh || status=1
/usr/bin/python3 tests/release/check-winget.py dist || status=1
bash tests/release/msi-install.sh || status=1
echo "== bench smoke" && { bash bench/run.sh --smoke || status=1; }
exit $status
