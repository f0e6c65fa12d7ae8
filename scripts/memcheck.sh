#!/usr/bin/env bash
# Runs the native unit suite under valgrind's memcheck: any memory error or
# definite leak fails the run. The unit tests replace operator new to make
# allocations fail on purpose, so valgrind is told to leave the program's
# own allocation functions alone (it still sees every malloc and free
# behind them); scripts/memcheck.supp lists what GoogleTest itself does.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build build/native --target quorbel_unit_tests -j "$(nproc)"
valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --soname-synonyms=somalloc=nouserintercepts \
  --suppressions=scripts/memcheck.supp \
  build/native/tests/quorbel_unit_tests --gtest_brief=1
