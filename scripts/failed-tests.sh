#!/usr/bin/env bash
# Names the tests that failed in the last ctest run of each build folder
# given, with what they reported:
#
#   failed-tests.sh BUILD_DIR...
#
# For each failed test, the lines of its output that say why: googletest's
# failure messages and its FAILED lines, or, where it printed none (a test
# that was ended, or a script's check), the last lines of its output. A
# folder without a failed test prints nothing, so the end of a long run's
# output names every failure and its reason.
set -euo pipefail

for dir in "$@"; do
  failed=$dir/Testing/Temporary/LastTestsFailed.log
  output=$dir/Testing/Temporary/LastTest.log
  [ -s "$failed" ] || continue
  echo "Tests that failed in $dir:"
  while IFS=: read -r _ name; do
    echo "  $name"
    [ -f "$output" ] || continue
    awk -v name="$name" '
      $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { mine = 1; next }
      mine && /^Output:$/ { getline; inside = 1; next }
      mine && inside && /^<end of output>$/ { exit }
      mine && inside { lines[n++] = $0 }
      END {
        shown = 0
        for (i = 0; i < n && shown < 60; i++) {
          if (lines[i] ~ /: Failure$/) block = 1
          else if (lines[i] ~ /^\[/) block = 0
          if (block || lines[i] ~ /^\[  FAILED  \]/) { print "    " lines[i]; shown++ }
        }
        if (shown == 0)
          for (i = (n > 20 ? n - 20 : 0); i < n; i++) print "    " lines[i]
      }' "$output"
  done <"$failed"
done
