#!/usr/bin/env bash
# Wine prefixes shared by every build tree and checkout of one user.
#
#   wine-prefix.sh template win64|win32
#       prints the pristine prefix of that kind, creating it first if needed
#   wine-prefix.sh copy win64|win32 DEST [--null-display]
#       makes DEST a prefix of that kind of its own, copied from the pristine
#       one; with --null-display its programs use Wine's null display driver
#       (windows can be created, nothing is shown, no X server is needed).
#       A DEST made earlier is kept as it is.
#
# The pristine prefixes live in ${QUORBEL_WINE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/quorbel},
# in a folder named after the Wine version, and are created once: wineboot
# takes minutes, and where 32-bit code is emulated many more for the
# 32-bit parts. Nothing ever runs in them. Every user of a prefix works in a
# copy, which has its own wineserver (Wine ties the server to the prefix's
# folder), so test runs of several build trees never share Windows
# processes, windows or registry. Copying takes seconds.
#
# Creation happens under a lock, in a folder that is renamed into place only
# once Wine has finished with it and a program has run in it: an interrupted
# creation leaves no prefix behind and is redone by the next call. Copies are
# made the same way.
set -euo pipefail

readonly wine32=/usr/lib/wine/wine
readonly wine64=/usr/lib/wine/wine64
readonly wineserver=/usr/lib/wine/wineserver64
readonly ready=.quorbel-ready
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

usage() {
  echo "usage: $0 template win64|win32 | copy win64|win32 DEST [--null-display]" >&2
  exit 64
}

die() {
  echo "wine-prefix: $*" >&2
  exit 1
}

# The folder of this Wine version's prefixes, e.g. wine-8.0-Debian-8.0~repack-4.
cache_dir() {
  local version
  version=$("$wine64" --version 2>/dev/null) || die "$wine64 does not run"
  version=$(printf '%s' "$version" | sed 's/[^A-Za-z0-9.+~]\{1,\}/-/g; s/-$//')
  echo "${QUORBEL_WINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorbel}/$version"
}

# settle PREFIX SECONDS: waits for the Wine processes of PREFIX to end and
# ends those still running after SECONDS. wineserver saves the registry when
# it exits either way.
settle() {
  WINEPREFIX=$1 timeout "$2" "$wineserver" -w ||
    { WINEPREFIX=$1 "$wineserver" -k && WINEPREFIX=$1 "$wineserver" -w; }
}

# create KIND DIR: runs Wine's setup in the empty folder DIR. No display is
# used: the desktop process is kept from starting, and so is the crash
# debugger, which under qemu would hold the setup for many minutes after a
# setup program crashed. Under qemu the first program may also give up
# waiting for the setup, which goes on; the program run afterwards shows
# that programs run.
create() {
  local kind=$1 dir=$2 loader=$wine64
  [ "$kind" = win32 ] && loader=$wine32
  (
    unset DISPLAY
    export WINEPREFIX=$dir WINEARCH=$kind
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;explorer.exe,winedbg.exe=d"
    "$loader" wineboot -i || echo "wineboot gave up waiting; the setup goes on"
    settle "$dir" 1800
    "$loader" cmd.exe /c exit
    settle "$dir" 120
  ) 9>&- </dev/null
}

# template KIND: prints the pristine prefix, creating it under the cache's lock.
template() {
  local kind=$1 cache started log
  cache=$(cache_dir)
  mkdir -p "$cache"
  local dir=$cache/$kind
  if [ ! -e "$dir/$ready" ]; then
    exec 8>"$cache/$kind.lock"
    flock 8
    if [ ! -e "$dir/$ready" ]; then
      rm -rf "$dir" "$dir.new"
      log=$cache/$kind.log
      started=$SECONDS
      echo "wine-prefix: creating the $kind Wine prefix $dir once for this user" \
        "(minutes; many where 32-bit code is emulated)" >&2
      create "$kind" "$dir.new" >"$log" 2>&1 || die "Wine could not create a $kind prefix (see $log)"
      touch "$dir.new/$ready"
      mv "$dir.new" "$dir"
      echo "wine-prefix: $dir created in $((SECONDS - started)) s" >&2
    fi
    exec 8>&-
  fi
  echo "$dir"
}

# null_display DEST: the programs of the prefix DEST draw with Wine's null
# driver. The key goes into the registry file, which wineserver reads when it
# starts for the prefix: no program has to run for it.
null_display() {
  printf '\n[Software\\\\Wine\\\\Drivers]\n"Graphics"="null"\n' >>"$1/user.reg"
}

copy() {
  local kind=$1 dest=$2 null=$3 source
  [ -e "$dest/$ready" ] && return 0
  source=$(template "$kind")
  rm -rf "$dest" "$dest.new"
  mkdir -p "$(dirname "$dest")"
  cp -a --reflink=auto "$source" "$dest.new"
  if $null; then null_display "$dest.new"; fi
  mv "$dest.new" "$dest"
}

[ $# -ge 2 ] || usage
case $2 in
  win64 | win32) ;;
  *) usage ;;
esac
case $1 in
  template)
    [ $# -eq 2 ] || usage
    template "$2"
    ;;
  copy)
    if [ $# -lt 3 ] || [ $# -gt 4 ]; then usage; fi
    null=false
    if [ $# -eq 4 ]; then
      [ "$4" = --null-display ] || usage
      null=true
    fi
    copy "$2" "$3" "$null"
    ;;
  *) usage ;;
esac
