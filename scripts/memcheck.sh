#!/usr/bin/env bash
# Runs the native unit suite under valgrind's memcheck: any memory error or
# definite leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build build/native --target quorbel_unit_tests -j "$(nproc)"
valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite build/native/tests/quorbel_unit_tests --gtest_brief=1
