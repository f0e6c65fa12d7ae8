#!/usr/bin/env bash
# Runs one end-to-end test program and watches it for a stall:
#
#   e2e-watch.sh STALL_SECONDS [--i386] [--name TEST] [--repeat N] COMMAND [ARGS...]
#
# --name gives the test's name for the reports (ctest's; the program's name
# otherwise). --repeat N runs the test program's tests N times in a row
# (gtest's --gtest_repeat), or QUORBEL_E2E_REPEAT times where that is set:
# the test command's shorter form of the tests that repeat to catch rare
# failures.
#
# The test's waits all have deadlines and keep a heartbeat file fresh while
# they wait (QUORBEL_E2E_HEARTBEAT, set here). A test whose heartbeat has
# gone quiet for STALL_SECONDS is stuck inside a call that never returns: a
# wait on the wineserver, or a message sent to a window that no longer
# answers, which none of its own deadlines can end. Such a test is described
# (its processes and what each of their threads waits on, the windows on the
# display, a screenshot), ended, and fails.
#
# One stall alone is not the test's: where the test runs 32-bit code
# (--i386) and 32-bit code runs through qemu (QUORBEL_E2E_I386=emulated in
# the environment's env.sh), a 32-bit process of the test now and then sleeps
# in the read of its wineserver wait pipe though the wake-up is in the pipe
# (owed-wakeup.py): idle for a minute with unread bytes in a pipe it reads.
# That signature of the emulator's, and nothing else, makes the test run once
# more in an environment started afresh; the stalled run never counts, the
# result is the second run's, and STATE_DIR/retries.log records the stall and
# the outcome ("passed after an emulator stall: TEST" when the second run
# passes). A second stall fails. Under qemu a 32-bit process takes a minute
# or more of emulated work to start, and the program that starts it waits
# inside CreateProcess meanwhile, its heartbeat quiet: there a 32-bit process
# of the test that keeps half a processor or more busy counts as progress.
# Any failure is followed by the list of processes, so that what they waited
# on is on record.
#
# The test itself does one step again: a program that Wine could not start
# because its new process ended before registering with the wineserver,
# before any of the program's code ran (ERROR_INTERNAL_ERROR). The test
# records it (QUORBEL_E2E_RETRIES, set here), and retries.log gets the line
# with the test's name and, when the test passed, "passed after a program
# was started again: TEST".
#
# Every run starts from the environment's known state (e2e-env.sh reset):
# the registry keys that tests change as they were, the pointer parked.
set -uo pipefail

usage() {
  echo "usage: $0 STALL_SECONDS [--i386] [--name TEST] [--repeat N] COMMAND [ARGS...]" >&2
  exit 64
}
[ $# -ge 2 ] || usage
readonly stall_seconds=$1
shift
runs_i386=false
if [ "$1" = --i386 ]; then
  runs_i386=true
  shift
fi
readonly runs_i386
test_name=
if [ "${1:-}" = --name ]; then
  test_name=${2:-}
  [ -n "$test_name" ] || usage
  shift 2
fi
if [ "${1:-}" = --repeat ]; then
  repeat=${QUORBEL_E2E_REPEAT:-${2:-}}
  [[ $repeat =~ ^[1-9][0-9]*$ ]] || usage
  shift 2
  set -- "$@" "--gtest_repeat=$repeat"
fi
[ $# -ge 1 ] || usage
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly env_file=${QUORBEL_E2E_ENV:?the end-to-end environment is not set}
readonly state=$(dirname "$env_file")
# The test, for the reports: its name, or the first argument that names a
# program.
name=${test_name:-$(basename "$1")}
if [ -z "$test_name" ]; then
  for arg; do
    case $arg in
      *.exe)
        name=$(basename "$arg")
        break
        ;;
    esac
  done
fi
readonly name

emulated=false
if $runs_i386 && [ "$(sed -n 's/^export QUORBEL_E2E_I386=//p' "$env_file" 2>/dev/null)" = emulated ]; then
  emulated=true
fi
readonly emulated

heartbeat=$(mktemp "$state/heartbeat.XXXXXX")
retried=$(mktemp "$state/retried.XXXXXX")
trap 'rm -f "$heartbeat" "$retried"' EXIT
export QUORBEL_E2E_HEARTBEAT=$heartbeat QUORBEL_E2E_RETRIES=$retried

env_value() { sed -n "s/^export $1=//p" "$env_file" 2>/dev/null; }

# The processes of the environment's display and prefixes, with the kernel
# function each thread sleeps in and the system call it is inside.
describe_processes() {
  echo "-- processes, and what their threads wait on:"
  ps -eo pid,ppid,stat,etime,time,wchan:28,args --sort=pid |
    grep -E 'wine|\.exe|Xvfb|openbox|qemu|PID' | grep -v grep
  local pid task
  for pid in "$@"; do
    [ -d "/proc/$pid" ] || continue
    echo "   threads of $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-100)):"
    for task in /proc/"$pid"/task/*; do
      echo "     $(basename "$task") $(cat "$task/stat" 2>/dev/null | awk '{print $3}')" \
        "wchan=$(cat "$task/wchan" 2>/dev/null) syscall=$(cut -d' ' -f1 "$task/syscall" 2>/dev/null)"
    done
  done
}

# The windows on the display and a screenshot of it.
describe_display() {
  local display shot
  display=$(env_value DISPLAY)
  [ -n "$display" ] || return 0
  shot=$state/diagnosis/$name-$(date +%s).png
  mkdir -p "$state/diagnosis"
  if DISPLAY=$display timeout 20 import -window root "$shot" 2>/dev/null; then
    echo "-- screenshot: $shot"
  fi
  echo "-- windows on $display:"
  DISPLAY=$display timeout 20 xdotool search --onlyvisible --name '' 2>/dev/null |
    while read -r id; do
      echo "   $id \"$(DISPLAY=$display timeout 5 xdotool getwindowname "$id" 2>/dev/null)\""
    done
}

age_of() { echo $(($(date +%s) - $(stat -c %Y "$1"))); }

# The processor time a process has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null; }

# emulated_stall SESSION: under qemu, a 32-bit process of the test's session
# that has used no processor time for a minute while one of its threads
# sleeps in the read of a pipe holding data (owed-wakeup.py): a wake-up
# from the wineserver that qemu's thread never saw. The test itself may still
# be polling, its heartbeat fresh, while it waits for that process. Sets
# last_busy to the last time (in SECONDS) one of them used half a processor
# or more since the look before: working, as when it starts, not stalled.
declare -A ticks_seen=() ticks_since=() sample_ticks=() sample_at=()
last_busy=0
readonly owed_after=$((stall_seconds < 60 ? stall_seconds : 60))
readonly clock_ticks=$(getconf CLK_TCK)
emulated_stall() {
  local pid ticks owed
  for pid in $(pgrep -s "$1" -f "^/usr/bin/qemu-i386 "); do
    ticks=$(cpu_ticks "$pid") || continue
    if [ -z "${sample_at[$pid]:-}" ]; then
      sample_ticks[$pid]=$ticks
      sample_at[$pid]=$SECONDS
    elif [ "$SECONDS" -gt "${sample_at[$pid]}" ]; then
      [ $((2 * (ticks - sample_ticks[$pid]))) -lt $((clock_ticks * (SECONDS - sample_at[$pid]))) ] ||
        last_busy=$SECONDS
      sample_ticks[$pid]=$ticks
      sample_at[$pid]=$SECONDS
    fi
    if [ "${ticks_seen[$pid]:-}" != "$ticks" ]; then
      ticks_seen[$pid]=$ticks
      ticks_since[$pid]=$SECONDS
    elif [ $((SECONDS - ticks_since[$pid])) -ge "$owed_after" ] &&
      owed=$(python3 "$here/owed-wakeup.py" "$pid"); then
      echo "e2e-watch: the 32-bit process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-100))" \
        "used no processor time for $owed_after s: $owed" >&2
      return 0
    fi
  done
  return 1
}

# run_once: runs the test; its exit code, 124 after a stall of its own (a
# quiet heartbeat), or 125 after the emulator's stall.
readonly hung=124 emulator_stalled=125
run_once() {
  bash "$here/e2e-env.sh" reset "$state" >&2 || return 1
  : >"$heartbeat"
  : >"$retried"
  setsid "$@" &
  local child=$! quiet verdict
  ticks_seen=() ticks_since=() sample_ticks=() sample_at=()
  last_busy=$SECONDS
  while kill -0 "$child" 2>/dev/null; do
    verdict=
    if $emulated && emulated_stall "$child"; then
      verdict=$emulator_stalled
    else
      quiet=$(age_of "$heartbeat")
      if $emulated && [ $((SECONDS - last_busy)) -lt "$quiet" ]; then
        quiet=$((SECONDS - last_busy))
      fi
      if [ "$quiet" -ge "$stall_seconds" ]; then
        echo "e2e-watch: $name made no progress for $quiet s: it is stuck in a call that does not" \
          "return, and fails" >&2
        verdict=$hung
      fi
    fi
    if [ -n "$verdict" ]; then
      describe_processes "$child" >&2
      describe_display >&2
      kill -KILL -- "-$child" 2>/dev/null
      wait "$child" 2>/dev/null
      return "$verdict"
    fi
    sleep 1
  done
  wait "$child"
}

stamp() { date -u +%FT%TZ; }

run_once "$@"
status=$?
if [ $status -eq $emulator_stalled ]; then
  echo "e2e-watch: $name stalled in the emulator (a 32-bit process missed its wake-up); the" \
    "stalled run does not count: the environment starts afresh and the test runs once more" >&2
  echo "$(stamp) $name stalled in the emulator; run again" >>"$state/retries.log"
  bash "$here/e2e-env.sh" restart "$state" >&2 || exit 1
  run_once "$@"
  status=$?
  case $status in
    0) echo "$(stamp) passed after an emulator stall: $name" >>"$state/retries.log" ;;
    "$emulator_stalled") echo "$(stamp) $name stalled in the emulator again: failed" >>"$state/retries.log" ;;
    *) echo "$(stamp) $name failed in its second run, after an emulator stall" >>"$state/retries.log" ;;
  esac
fi
# The steps of the counted run that the test did once more because Wine
# failed them (Heartbeat.h, RecordRetry), with the test's outcome.
if [ -s "$retried" ]; then
  while IFS= read -r line; do
    echo "$(stamp) $name: $line" >>"$state/retries.log"
  done <"$retried"
  [ $status -ne 0 ] || echo "$(stamp) passed after a program was started again: $name" >>"$state/retries.log"
fi
if [ $status -ne 0 ] && [ $status -ne $hung ] && [ $status -ne $emulator_stalled ]; then
  describe_processes >&2
fi
[ $status -eq $hung ] || [ $status -eq $emulator_stalled ] && status=1
exit $status
