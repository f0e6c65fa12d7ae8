#!/usr/bin/env bash
# The display and Wine environment of the end-to-end tests.
#
#   e2e-env.sh start STATE_DIR [--win32] [--screen=WIDTHxHEIGHT]
#   e2e-env.sh stop STATE_DIR
#   e2e-env.sh restart STATE_DIR
#
# start brings up Xvfb on a free display with openbox on it, a win64 Wine
# prefix served by a persistent wineserver, and with --win32 also a win32
# prefix (slow: 32-bit Wine may run under qemu). The screen is 1280x1024
# unless --screen gives another size. The prefixes are this
# environment's own copies of the ones cmake/wine-prefix.sh creates once per
# user, made on the first start and reused afterwards. It records every process it starts in
# STATE_DIR/pids and writes STATE_DIR/env.sh, which the wine*-run.sh
# emulators and the tests source, with QUORBEL_E2E_I386 saying how this
# machine runs 32-bit code (cmake/i386-kind.sh: native, emulated or none).
# stop ends exactly those processes, and with the wineservers the Windows
# programs still running in the prefixes. Both are idempotent. restart stops
# and starts again with the prefixes it had, for a test that stalled.
set -euo pipefail

readonly wine64=/usr/lib/wine/wine64
readonly wine32=/usr/lib/wine/wine
readonly wineserver=/usr/lib/wine/wineserver64
export WINESERVER=$wineserver
wine_prefix=$(cd "$(dirname "$0")/../../../cmake" && pwd)/wine-prefix.sh
readonly wine_prefix
i386_kind=$(cd "$(dirname "$0")/../../../cmake" && pwd)/i386-kind.sh
readonly i386_kind
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

usage() {
  echo "usage: $0 start STATE_DIR [--win32] [--screen=WIDTHxHEIGHT] | stop STATE_DIR |" \
    "restart STATE_DIR" >&2
  exit 64
}

die() {
  echo "e2e-env: $*" >&2
  exit 1
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds or SECONDS pass.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# A pid file holds "PID EXECUTABLE"; the executable guards against pid reuse.
pid_alive() {
  local pid exe
  [ -e "$1" ] || return 1
  read -r pid exe <"$1"
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$exe" ] || return 1
  # A zombie has ended even though its entry remains.
  [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]
}

pid_gone() { ! pid_alive "$1"; }

runs_program() { [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ]; }

# record NAME PID PROGRAM: waits until the background job PID has become
# PROGRAM, then records it.
record() {
  local exe
  exe=$(readlink -f "$(command -v "$3")")
  poll 10 runs_program "$2" "$exe" || die "$1 did not start (see $logs)"
  echo "$2 $exe" >"$pids/$1"
}

running() {
  pid_alive "$pids/xvfb" && pid_alive "$pids/openbox" && pid_alive "$pids/wineserver-prefix64"
}

# try_display: Xvfb on a free display with openbox on it; fails when either
# does not come up.
try_display() {
  local display_file=$state/display
  rm -f "$display_file"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp \
    3>"$display_file" 9>&- </dev/null >"$logs/xvfb.log" 2>&1 &
  (record xvfb $! Xvfb) || return 1
  poll 20 grep -q '^[0-9]' "$display_file" || return 1
  display=:$(head -n 1 "$display_file")
  DISPLAY=$display openbox --sm-disable 9>&- </dev/null >"$logs/openbox.log" 2>&1 &
  (record openbox $! openbox) || return 1
  poll 20 window_manager_running
}

# start_display: a display with its window manager. Now and then openbox
# cannot open a display that Xvfb has just reported and ends; the pair is
# then started again.
start_display() {
  local attempt
  for attempt in 1 2 3; do
    try_display && return 0
    echo "e2e-env: no display with openbox on attempt $attempt:" \
      "$(tail -n 1 "$logs/openbox.log" 2>/dev/null)" >&2
    stop_process "$pids/openbox"
    stop_process "$pids/xvfb"
    rm -f "$pids/openbox" "$pids/xvfb"
  done
  die "no display with openbox (see $logs)"
}

window_manager_running() {
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# prepare_prefix NAME KIND: makes STATE_DIR/NAME a prefix of the kind
# (win64 or win32) of this environment's own, copied from the pristine one
# created once per user (cmake/wine-prefix.sh). Kept afterwards.
prepare_prefix() {
  bash "$wine_prefix" copy "$2" "$state/$1" 9>&- </dev/null || die "no Wine prefix $state/$1"
}

# serve_prefix NAME LOADER: a persistent wineserver for the prefix, then one
# program run so that the registry and the Wine system processes are loaded
# before the first test starts.
serve_prefix() {
  local name=$1 loader=$2 prefix=$state/$1
  WINEPREFIX=$prefix "$wineserver" -f -p 9>&- </dev/null >"$logs/wineserver-$name.log" 2>&1 &
  record "wineserver-$name" $! "$wineserver"
  # wineserver works in the directory where it creates its socket.
  poll 20 test -S "/proc/$(cut -d' ' -f1 "$pids/wineserver-$name")/cwd/socket" ||
    die "the wineserver of $prefix did not start"
  WINEPREFIX=$prefix DISPLAY=$display "$loader" cmd.exe /c exit 9>&- </dev/null \
    >"$logs/prime-$name.log" 2>&1 ||
    die "Wine could not run a program in $prefix (see $logs/prime-$name.log)"
}

write_env() {
  local tmp=$state/env.sh.tmp
  {
    printf 'export DISPLAY=%q\n' "$display"
    printf 'export QUORBEL_E2E_STATE=%q\n' "$state"
    printf 'export QUORBEL_E2E_XVFB_PID=%q\n' "$(cut -d' ' -f1 "$pids/xvfb")"
    printf 'export QUORBEL_E2E_WINEPREFIX64=%q\n' "$state/prefix64"
    printf 'export QUORBEL_E2E_I386=%q\n' "$(cat "$state/i386")"
    if pid_alive "$pids/wineserver-prefix32"; then
      printf 'export QUORBEL_E2E_WINEPREFIX32=%q\n' "$state/prefix32"
    fi
  } >"$tmp"
  mv "$tmp" "$state/env.sh"
}

start() {
  if running && [ -e "$state/env.sh" ]; then
    display=$(sed -n 's/^export DISPLAY=//p' "$state/env.sh")
  else
    stop
    start_display
    prepare_prefix prefix64 win64
    serve_prefix prefix64 "$wine64"
  fi
  [ -s "$state/i386" ] || bash "$i386_kind" >"$state/i386"
  if $want_win32 && ! pid_alive "$pids/wineserver-prefix32"; then
    prepare_prefix prefix32 win32
    serve_prefix prefix32 "$wine32"
  fi
  write_env
  echo "e2e-env: display $display, state $state" >&2
}

stop_process() {
  local file=$1 pid
  pid_alive "$file" || return 0
  read -r pid _ <"$file"
  kill "$pid" 2>/dev/null || true
  poll 10 pid_gone "$file" && return 0
  kill -KILL "$pid" 2>/dev/null || true
  poll 5 pid_gone "$file" || die "process $pid ($file) does not end"
}

stop() {
  local name f
  rm -f "$state/env.sh"
  # Ending the wineserver of a prefix, recorded or started by a program run
  # in it, ends the Windows processes of the prefix with it.
  for name in prefix64 prefix32; do
    [ -d "$state/$name" ] || continue
    WINEPREFIX=$state/$name timeout 20 "$wineserver" -k 2>/dev/null || true
    WINEPREFIX=$state/$name timeout 20 "$wineserver" -w || true
  done
  for f in "$pids"/*; do
    [ -e "$f" ] || continue
    stop_process "$f"
    rm -f "$f"
  done
}

[ $# -ge 2 ] || usage
command=$1
state=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
want_win32=false
screen=1280x1024
for arg; do
  case $arg in
    --win32) want_win32=true ;;
    --screen=[1-9]*x[1-9]*) screen=${arg#--screen=} ;;
    *) usage ;;
  esac
done
pids=$state/pids
logs=$state/logs
mkdir -p "$pids" "$logs"
display=
exec 9>"$state/lock"
flock 9

case $command in
  start) start ;;
  stop) stop ;;
  restart)
    pid_alive "$pids/wineserver-prefix32" && want_win32=true
    stop
    start
    ;;
  *) usage ;;
esac
