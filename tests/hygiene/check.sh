#!/usr/bin/env bash
# Code hygiene: clang-format finds every C++ file of ours formatted,
# clang-tidy (.clang-tidy) finds nothing in the sources of the native build,
# and no include in src/ runs upward through the folders' order.
# Needs the native build configured (build/native/compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/../.."

failed=0
if git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; then
  echo "PASS: clang-format"
else
  echo "FAIL: clang-format (run clang-format -i on the files named above)"
  failed=$((failed + 1))
fi

db=build/native/compile_commands.json
[ -f "$db" ] || cmake --preset native >/dev/null
sources=$(python3 -c '
import json, os, sys
root = os.getcwd() + "/src/"
print("\n".join(sorted(e["file"] for e in json.load(open(sys.argv[1])) if e["file"].startswith(root))))
' "$db")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if xargs -P "$(nproc)" -n 4 clang-tidy -p build/native --quiet <<<"$sources" >"$log" 2>/dev/null; then
  echo "PASS: clang-tidy ($(wc -l <<<"$sources") files)"
else
  grep -E "(warning|error):" "$log" | sort -u
  echo "FAIL: clang-tidy"
  failed=$((failed + 1))
fi

if python3 tests/hygiene/check-includes.py src; then
  echo "PASS: includes follow the folders' order"
else
  echo "FAIL: includes (each line above names one that runs upward)"
  failed=$((failed + 1))
fi

echo "hygiene: $((3 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
