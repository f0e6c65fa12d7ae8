#!/usr/bin/env bash
# Builds every configuration and runs every test: the unit tests natively
# (plain and with sanitizers), then the Windows builds under Wine: the 64-bit
# build's unit, toolkit and end-to-end tests, and the 32-bit product's unit
# tests and end-to-end smoke test; last a short smoke run of the performance
# bench (bench/run.sh --smoke), which prints figures and judges none.
#
# Where this kernel cannot execute 32-bit x86 code, 32-bit Wine runs under
# qemu-i386 and every program start takes about a minute: the 32-bit product
# is still built, and its tests run only with QUORBEL_WIN32_TESTS=1.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

presets=(native native-asan win64 win32)
tested=(native native-asan win64 win32)
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null &&
  [ "${QUORBEL_WIN32_TESTS:-0}" != 1 ]; then
  tested=(native native-asan win64)
  echo "32-bit code is emulated on this machine: the win32 build is compiled but its tests" \
    "run only with QUORBEL_WIN32_TESTS=1."
fi

jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
for preset in "${tested[@]}"; do
  echo "== test $preset"
  ctest --preset "$preset" || status=1
done
echo "== bench smoke" && { bash bench/run.sh --smoke || status=1; }
exit $status
