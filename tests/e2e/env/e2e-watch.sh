#!/usr/bin/env bash
# Runs one end-to-end test program and watches it for a stall:
#
#   e2e-watch.sh STALL_SECONDS [--i386] COMMAND [ARGS...]
#
# The test's waits all have deadlines and keep a heartbeat file fresh while
# they wait (QUORBEL_E2E_HEARTBEAT, set here). A test whose heartbeat has
# gone quiet for STALL_SECONDS is stuck inside a call that never returns: a
# wait on the wineserver, say, which none of its own deadlines can end.
# Such a test is described (its processes and what each of their threads
# waits on, the windows on the display, a screenshot), ended, and reported.
#
# Where the test runs 32-bit code (--i386) and 32-bit code runs through qemu
# (QUORBEL_E2E_I386=emulated in the environment's env.sh), a stall is taken
# for the emulator's: the
# environment is started afresh and the test runs once more, and the stall
# is recorded in STATE_DIR/stalls.log. The stalled run never counts: the
# result is the second run's. Anywhere else, and at a second stall, the test
# fails. Any other failure is followed by the list of processes, so that
# what they waited on is on record.
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 STALL_SECONDS [--i386] COMMAND [ARGS...]" >&2
  exit 64
fi
readonly stall_seconds=$1
shift
runs_i386=false
if [ "$1" = --i386 ]; then
  runs_i386=true
  shift
fi
readonly runs_i386
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly env_file=${QUORBEL_E2E_ENV:?the end-to-end environment is not set}
readonly state=$(dirname "$env_file")
# The test program, for the reports: the first argument that names one.
name=$(basename "$1")
for arg; do
  case $arg in
    *.exe)
      name=$(basename "$arg")
      break
      ;;
  esac
done
readonly name

heartbeat=$(mktemp "$state/heartbeat.XXXXXX")
trap 'rm -f "$heartbeat"' EXIT
export QUORBEL_E2E_HEARTBEAT=$heartbeat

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

# run_once: runs the test; its exit code, or 124 after a stall.
run_once() {
  : >"$heartbeat"
  setsid "$@" &
  local child=$! quiet
  while kill -0 "$child" 2>/dev/null; do
    quiet=$(age_of "$heartbeat")
    if [ "$quiet" -ge "$stall_seconds" ]; then
      echo "e2e-watch: $name made no progress for $quiet s: it is stuck in a call that does not return" >&2
      describe_processes "$child" >&2
      describe_display >&2
      kill -KILL -- "-$child" 2>/dev/null
      wait "$child" 2>/dev/null
      return 124
    fi
    sleep 1
  done
  wait "$child"
}

run_once "$@"
status=$?
if [ $status -eq 124 ] && $runs_i386 && [ "$(env_value QUORBEL_E2E_I386)" = emulated ]; then
  echo "e2e-watch: $name stalled where 32-bit code runs through qemu; the stalled run does not" \
    "count: the environment starts afresh and the test runs once more" >&2
  echo "$(date -u +%FT%TZ) $name stalled under qemu after ${stall_seconds} s without progress; run again" \
    >>"$state/stalls.log"
  bash "$here/e2e-env.sh" restart "$state" >&2 || exit 1
  run_once "$@"
  status=$?
  [ $status -eq 124 ] && echo "$(date -u +%FT%TZ) $name stalled again: failed" >>"$state/stalls.log"
fi
if [ $status -ne 0 ] && [ $status -ne 124 ]; then
  describe_processes >&2
fi
[ $status -eq 124 ] && status=1
exit $status
