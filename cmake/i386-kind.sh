#!/usr/bin/env bash
# Prints how this machine runs 32-bit x86 programs, found by running one (the
# 32-bit Wine loader):
#   native    the kernel runs it itself
#   emulated  the kernel hands it to qemu-i386 (binfmt_misc), which runs it;
#             qemu reads QEMU_STRACE and then reports every system call, which
#             a kernel never does
#   none      it does not run at all (or 32-bit Wine is not installed)
set -uo pipefail

readonly loader=${QUORBEL_WINE32_LOADER:-/usr/lib/wine/wine}

if ! timeout 60 "$loader" --version >/dev/null 2>&1; then
  echo none
elif QEMU_STRACE=1 timeout 60 "$loader" --version 2>&1 >/dev/null |
  grep -cE '^[0-9]+ [a-z_0-9]+\(' | grep -qv '^0$'; then
  echo emulated
else
  echo native
fi
