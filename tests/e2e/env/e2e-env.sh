#!/usr/bin/env bash
# The display and Wine environment of the end-to-end tests.
#
#   e2e-env.sh start STATE_DIR [--win32] [--screen=WIDTHxHEIGHT] [--desktop-keeper=EXE]
#   e2e-env.sh stop STATE_DIR
#   e2e-env.sh restart STATE_DIR
#   e2e-env.sh reset STATE_DIR
#
# start brings up Xvfb on a free display with openbox on it, a win64 Wine
# prefix served by a persistent wineserver, and with --win32 also a win32
# prefix (slow: 32-bit Wine may run under qemu). The screen is 1280x1024
# unless --screen gives another size. The prefixes are this
# environment's own copies of the ones cmake/wine-prefix.sh creates once per
# user, made on the first start and reused afterwards. With --desktop-keeper
# it runs that program (desktop_keeper.exe) in the win64 prefix for as long
# as the environment runs: it holds Wine's desktop, which Wine otherwise
# closes a second after its last program ends and starts again with the
# next, as Windows' shell holds it. It records every process it starts in
# STATE_DIR/pids and writes STATE_DIR/env.sh, which the wine*-run.sh
# emulators and the tests source, with QUORBEL_E2E_I386 saying how this
# machine runs 32-bit code (cmake/i386-kind.sh: native, emulated or none).
# stop ends exactly those processes, and with the wineservers the Windows
# programs still running in the prefixes. Both are idempotent. restart stops
# and starts again with the prefixes it had, for a test that stalled.
#
# reset, which e2e-watch.sh runs before every test, puts back what tests
# change in the win64 prefix's registry (the keys of kept_keys, as they were
# when the prefix was new: display scale, colours, URL handlers, the
# stand-in Word's classes, the bar's settings and the Run key) and parks the
# pointer in the screen's bottom right corner, so that a test ended halfway,
# whose own cleanup never ran, changes nothing for the next.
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
  echo "usage: $0 start STATE_DIR [--win32] [--screen=WIDTHxHEIGHT] [--desktop-keeper=EXE] |" \
    "stop STATE_DIR | restart STATE_DIR | reset STATE_DIR" >&2
  exit 64
}

# The registry keys that tests change; reset puts each back as start found
# it, or removes it where start found none.
readonly kept_keys=(
  'HKEY_CURRENT_USER\Control Panel\Desktop'
  'HKEY_CURRENT_USER\Control Panel\Colors'
  'HKEY_CURRENT_USER\Software\Quorbel'
  'HKEY_CURRENT_USER\Software\QuorbelKeptByTheHandoverTest'
  'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run'
  'HKEY_LOCAL_MACHINE\Software\Classes\http'
  'HKEY_LOCAL_MACHINE\Software\Classes\https'
  'HKEY_LOCAL_MACHINE\Software\Classes\Word.Application'
  'HKEY_LOCAL_MACHINE\Software\Classes\Word.Application.9'
  'HKEY_LOCAL_MACHINE\Software\Classes\Word.Application.16'
  'HKEY_LOCAL_MACHINE\Software\Classes\CLSID\{6D1E3B0A-52C4-4F7B-9E2A-0C8B5D7A4E13}'
)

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

windows_path() { echo "Z:${1//\//\\}"; }

# snapshot_registry: registry-baseline.reg in the win64 prefix, which deletes
# each key of kept_keys and writes it again as the prefix holds it now.
snapshot_registry() {
  local prefix=$state/prefix64 work=$state/registry-snapshot key i=0
  rm -rf "$work" && mkdir -p "$work"
  {
    echo 'Windows Registry Editor Version 5.00'
    for key in "${kept_keys[@]}"; do
      i=$((i + 1))
      printf '\n[-%s]\n' "$key"
      if WINEPREFIX=$prefix "$wine64" reg export "$key" "$(windows_path "$work/$i.reg")" /y \
        9>&- </dev/null >/dev/null 2>&1; then
        iconv -f UTF-16LE -t UTF-8 "$work/$i.reg" | tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' | sed 1d
      fi
    done
  } >"$work/baseline.utf8"
  { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$work/baseline.utf8"; } >"$state/prefix64/registry-baseline.reg"
  rm -rf "$work"
}

# hold_desktop EXE: desktop_keeper.exe in the win64 prefix until the
# environment stops; it prints desktop_ready once it holds the desktop.
hold_desktop() {
  local out=$logs/desktop-keeper.out pid
  rm -f "$state/desktop-keeper-stop"
  WINEPREFIX=$state/prefix64 DISPLAY=$display "$wine64" "$1" \
    "$(windows_path "$state/desktop-keeper-stop")" 9>&- </dev/null >"$out" 2>&1 &
  pid=$!
  poll 60 grep -qs '^desktop_ready' "$out" || die "the desktop keeper did not hold the desktop: $(cat "$out")"
  echo "$pid $(readlink "/proc/$pid/exe")" >"$pids/desktop-keeper"
}

reset() {
  [ -e "$state/env.sh" ] || die "no environment to reset in $state"
  display=$(sed -n 's/^export DISPLAY=//p' "$state/env.sh")
  WINEPREFIX=$state/prefix64 timeout 60 "$wine64" regedit /S \
    "$(windows_path "$state/prefix64/registry-baseline.reg")" 9>&- </dev/null >/dev/null 2>&1 ||
    die "the registry could not be put back"
  local width height
  read -r width height < <(DISPLAY=$display xdotool getdisplaygeometry)
  # (xdotool's --sync waits for ever when the pointer is already there.)
  DISPLAY=$display xdotool mousemove $((width - 1)) $((height - 1)) &&
    poll 10 pointer_at $((width - 1)) $((height - 1)) || die "the pointer could not be parked"
}

pointer_at() {
  DISPLAY=$display xdotool getmouselocation --shell 2>/dev/null | grep -qx "X=$1" &&
    DISPLAY=$display xdotool getmouselocation --shell 2>/dev/null | grep -qx "Y=$2"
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
    # Taken once, when the prefix is new, and kept with it.
    [ -s "$state/prefix64/registry-baseline.reg" ] || snapshot_registry
    [ -z "$keeper" ] || hold_desktop "$keeper"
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
keeper=
for arg; do
  case $arg in
    --win32) want_win32=true ;;
    --screen=[1-9]*x[1-9]*) screen=${arg#--screen=} ;;
    --desktop-keeper=?*) keeper=${arg#--desktop-keeper=} ;;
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
  start)
    if [ -n "$keeper" ]; then echo "$keeper" >"$state/desktop-keeper"; else rm -f "$state/desktop-keeper"; fi
    start
    ;;
  stop) stop ;;
  restart)
    pid_alive "$pids/wineserver-prefix32" && want_win32=true
    [ ! -s "$state/desktop-keeper" ] || keeper=$(cat "$state/desktop-keeper")
    stop
    start
    ;;
  reset) reset ;;
  *) usage ;;
esac
