#!/usr/bin/env bash
# CMake's emulator for the Windows builds: wine-run.sh 32|64 PROGRAM [ARGS...]
# runs PROGRAM under 32-bit Wine in a win32 prefix, or under wine64, and
# exits with its exit code. Where the kernel cannot run i386 code, 32-bit
# Wine runs under qemu-i386 (scripts/install-deps.sh registers it): expect
# tens of seconds per program start, and minutes to create a prefix.
#
# When QUORBEL_E2E_ENV names the env.sh of a running end-to-end environment
# with a prefix of that kind (tests/e2e/env/e2e-env.sh, with --win32 for the
# 32-bit one; ctest sets it for the e2e tests only), the program runs on its
# display in that prefix. Otherwise it runs in a private prefix,
# BUILD_DIR/wine/prefix32 or prefix64, created on first use, with Wine's null
# display driver: windows can be created, nothing is shown, no X server is
# needed.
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
readonly env_prefix=QUORBEL_E2E_WINEPREFIX$bits
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The build tree is the nearest directory above the program with a CMakeCache.txt.
build_dir() {
  local dir
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ] && [ ! -e "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" != / ] && echo "$dir"
}

# settle_prefix SECONDS: waits for the Wine processes of the prefix to end
# and ends those still running after SECONDS. wineserver saves the registry
# when it exits either way.
settle_prefix() {
  timeout "$1" "$wineserver" -w || { "$wineserver" -k && "$wineserver" -w; }
}

# Whether QUORBEL_E2E_ENV names the env.sh of an environment still running
# that has a prefix of this kind.
# shellcheck source=/dev/null
e2e_env_running() {
  [ -n "${QUORBEL_E2E_ENV:-}" ] && [ -e "$QUORBEL_E2E_ENV" ] &&
    (. "$QUORBEL_E2E_ENV" && [ -n "${!env_prefix:-}" ] &&
      kill -0 "$QUORBEL_E2E_XVFB_PID" 2>/dev/null)
}

if e2e_env_running; then
  # shellcheck source=/dev/null
  . "$QUORBEL_E2E_ENV"
  export WINEPREFIX=${!env_prefix}
else
  build=$(build_dir "$1") || {
    echo "$0: $1 is not inside a CMake build tree" >&2
    exit 70
  }
  unset DISPLAY
  export WINEPREFIX=$build/wine/prefix$bits
  [ "$bits" = 32 ] && export WINEARCH=win32
  mkdir -p "$build/wine"
  exec 9>"$build/wine/prefix$bits.lock"
  flock 9
  if [ ! -e "$WINEPREFIX/.quorbel-ready" ]; then
    echo "$0: creating the Wine prefix $WINEPREFIX" >&2
    rm -rf "$WINEPREFIX"
    # Without a display the desktop process of the setup may hang, and
    # under qemu the crash debugger of a setup program that crashed: both
    # are kept from starting. Under qemu the first program may also give up
    # waiting for the setup, which goes on; the reg add shows that programs
    # run.
    {
      WINEDLLOVERRIDES="$WINEDLLOVERRIDES;explorer.exe,winedbg.exe=d" "$wine" wineboot -i
      settle_prefix 1800
      "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f && settle_prefix 60
    } 9>&- </dev/null >"$build/wine/wineboot$bits.log" 2>&1 || {
      echo "$0: Wine could not create $WINEPREFIX (see $build/wine/wineboot$bits.log)" >&2
      exit 70
    }
    touch "$WINEPREFIX/.quorbel-ready"
  fi
  exec 9>&-
fi

exec "$wine" "$@"
