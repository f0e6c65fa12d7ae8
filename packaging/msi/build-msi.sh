#!/usr/bin/env bash
# build-msi.sh ARCH VERSION STAGE OUT: makes the Windows Installer package OUT
# of the program in STAGE (quorbel.exe, LICENSE, quorbel.ico and
# bar_handover.exe, their times already fixed) for ARCH, win32 or win64, with
# VERSION, the version the About window shows (1.4f). Needs wixl and
# Debian's python3 with the Libmsi bindings (scripts/install-deps.sh), named
# by its path: a python3 earlier on PATH may lack them.
#
# The package's bytes depend on its inputs alone: every GUID is derived from
# the version and ARCH (name-based, SHA-1), its times are SOURCE_DATE_EPOCH.
#   upgrade code   one for every version and both builds: a newer package
#                  replaces an older one, the other build of one version
#                  replaces this one
#   product code   from VERSION and ARCH
#   package code   from VERSION, ARCH and the SHA-256 of the inputs
#   components     from ARCH alone: one component stays one from version to
#                  version
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 win32|win64 VERSION STAGE OUT" >&2
  exit 64
fi
arch=$1 version=$2 stage=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must give the time of the package}"

case $arch in
  win32) wixl_arch=x86 win64=no program_files=ProgramFilesFolder ;;
  win64) wixl_arch=x64 win64=yes program_files=ProgramFiles64Folder ;;
  *)
    echo "build-msi.sh: unknown build $arch" >&2
    exit 64
    ;;
esac

# Windows Installer versions are numbers: 1.4f is 1.4.6 (a letter counts
# from a = 1; none is 0).
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)([a-z]?)$ ]]; then
  echo "build-msi.sh: the version $version is not NUMBER.NUMBER[letter]" >&2
  exit 1
fi
build=0
if [ -n "${BASH_REMATCH[3]}" ]; then
  build=$(($(printf '%d' "'${BASH_REMATCH[3]}") - 96))
fi
msi_version=${BASH_REMATCH[1]}.${BASH_REMATCH[2]}.$build

# A name-based GUID (RFC 4122 version 5) in Quorbel's own namespace.
namespace=6f0b3c1e9d2a4e57a1c8f4b27d3e5a90
guid() {
  local hash
  hash=$({
    printf "$(sed 's/../\\x&/g' <<<"$namespace")"
    printf '%s' "$1"
  } | sha1sum | cut -c1-32)
  local variant=$(((0x${hash:16:1} & 3) | 8))
  printf '%s-%s-5%s-%x%s-%s\n' "${hash:0:8}" "${hash:8:4}" "${hash:13:3}" "$variant" \
    "${hash:17:3}" "${hash:20:12}" | tr 'a-f' 'A-F'
}
inputs=$(cd "$stage" && sha256sum quorbel.exe LICENSE quorbel.ico bar_handover.exe | sha256sum)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl finds the files by names relative to the folder it runs in.
(cd "$stage" && wixl -a "$wixl_arch" -o "$work/package.msi" \
  -D Version="$version" -D MsiVersion="$msi_version" \
  -D UpgradeCode="$(guid upgrade)" \
  -D ProductCode="$(guid "product $version $arch")" \
  -D ProgramComponent="$(guid "component program $arch")" \
  -D RunComponent="$(guid "component run $arch")" \
  -D Win64="$win64" -D ProgramFiles="$program_files" \
  -D Exe=quorbel.exe -D License=LICENSE -D Icon=quorbel.ico -D Handover=bar_handover.exe \
  "$here/quorbel.wxs" 2>"$work/wixl.log") || {
  cat "$work/wixl.log" >&2
  exit 1
}
/usr/bin/python3 "$here/finish-msi.py" "$work/package.msi" "{$(guid "package $version $arch ${inputs%% *}")}" \
  "$SOURCE_DATE_EPOCH"
mv "$work/package.msi" "$out"
