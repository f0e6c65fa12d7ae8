#!/usr/bin/env bash
# CMake's emulator for the Windows builds: wine-run.sh 32|64 PROGRAM [ARGS...]
# runs PROGRAM with the 32-bit Wine loader or with wine64 and exits with its
# exit code. Where the kernel cannot run i386 code, 32-bit Wine runs under
# qemu-i386 (scripts/install-deps.sh registers it): expect tens of seconds
# per 32-bit program start.
#
# 32-bit programs run in a win64 prefix, as on 64-bit Windows (WoW64): the
# prefix's own processes (services, devices, the desktop) are then 64-bit
# and never emulated, and no win32 prefix has to be created.
#
# When QUORBEL_E2E_ENV names the env.sh of a running end-to-end environment
# (tests/e2e/env/e2e-env.sh; ctest sets it for the e2e tests only), the
# program runs on its display in its prefix: for 32 its win32 prefix when it
# has one (started with --win32), otherwise its win64 one. Otherwise it runs
# in a private prefix of the build tree, BUILD_DIR/wine/prefix64, copied on
# first use from the one cmake/wine-prefix.sh creates once per user, with
# Wine's null display driver: windows can be created, nothing is shown, no X
# server is needed.
set -euo pipefail

if [ $# -lt 2 ] || { [ "$1" != 32 ] && [ "$1" != 64 ]; }; then
  echo "usage: $0 32|64 PROGRAM [ARGS...]" >&2
  exit 64
fi
readonly bits=$1
shift
if [ "$bits" = 32 ]; then
  readonly wine=/usr/lib/wine/wine
else
  readonly wine=/usr/lib/wine/wine64
fi
readonly wineserver=/usr/lib/wine/wineserver64
export WINESERVER=$wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The build tree is the nearest directory above the program with a CMakeCache.txt.
build_dir() {
  local dir
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ] && [ ! -e "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" != / ] && echo "$dir"
}

# Whether QUORBEL_E2E_ENV names the env.sh of an environment still running.
# shellcheck source=/dev/null
e2e_env_running() {
  [ -n "${QUORBEL_E2E_ENV:-}" ] && [ -e "$QUORBEL_E2E_ENV" ] &&
    (. "$QUORBEL_E2E_ENV" && kill -0 "$QUORBEL_E2E_XVFB_PID" 2>/dev/null)
}

if e2e_env_running; then
  # shellcheck source=/dev/null
  . "$QUORBEL_E2E_ENV"
  export WINEPREFIX=$QUORBEL_E2E_WINEPREFIX64
  if [ "$bits" = 32 ] && [ -n "${QUORBEL_E2E_WINEPREFIX32:-}" ]; then
    export WINEPREFIX=$QUORBEL_E2E_WINEPREFIX32
  fi
else
  build=$(build_dir "$1") || {
    echo "$0: $1 is not inside a CMake build tree" >&2
    exit 70
  }
  unset DISPLAY
  export WINEPREFIX=$build/wine/prefix64
  mkdir -p "$build/wine"
  exec 9>"$build/wine/prefix64.lock"
  flock 9
  bash "$(dirname "$0")/wine-prefix.sh" copy win64 "$WINEPREFIX" --null-display 9>&- </dev/null
  exec 9>&-
fi

exec "$wine" "$@"
