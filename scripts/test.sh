#!/usr/bin/env bash
# Builds every configuration and runs every test: the unit tests natively
# (plain and with sanitizers), then the Windows builds under Wine: the 64-bit
# build's unit, toolkit and end-to-end tests, and the 32-bit product's unit
# tests and end-to-end smoke test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
for preset in native native-asan win64 win32; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
for preset in native native-asan win64 win32; do
  echo "== test $preset"
  ctest --preset "$preset" || status=1
done
exit $status
