#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ (preset fuzz: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every one that
# was built for the given number of seconds (default 5), starting from the
# inputs kept in fuzz/corpus/<harness>. A harness without inputs there, or
# inputs for no harness, is an error: each runs, from what it is given. Inputs found on the way are kept under
# build/fuzz/corpus/; the repository's inputs stay as they are. Exits
# non-zero on a finding; the input that caused it is saved under
# build/fuzz/findings/ and reproduces with build/fuzz/fuzz/<harness> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds per harness]" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

mkdir -p build/fuzz/findings
status=0
mapfile -t harnesses < <(find build/fuzz/fuzz -maxdepth 1 -type f -executable -name '*_fuzzer' \
  -printf '%f\n' | sort)
if [ ${#harnesses[@]} -eq 0 ]; then
  echo "fuzz: no harness was built under build/fuzz/fuzz" >&2
  exit 1
fi
for inputs in fuzz/corpus/*/; do
  [ -x "build/fuzz/fuzz/$(basename "$inputs")" ] && continue
  echo "fuzz: $inputs holds inputs for no harness" >&2
  status=1
done
for name in "${harnesses[@]}"; do
  inputs=fuzz/corpus/$name
  if [ -z "$(find "$inputs" -mindepth 1 -maxdepth 1 -type f 2>/dev/null | head -n 1)" ]; then
    echo "fuzz $name: no inputs in $inputs/" >&2
    status=1
    continue
  fi
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  echo "== fuzz $name for ${seconds}s"
  if ! build/fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$name"- "$work" "$inputs" \
    2>build/fuzz/"$name".log; then
    tail -n 40 build/fuzz/"$name".log >&2
    echo "fuzz $name: a finding, saved under build/fuzz/findings/" >&2
    status=1
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' build/fuzz/"$name".log
  fi
done
exit $status
