#!/usr/bin/env bash
# Makes the archives a Windows user downloads:
#   dist/quorbel-<version>-win32.zip  the 32-bit program
#   dist/quorbel-<version>-win64.zip  the same sources built for x86-64
#   dist/SHA256SUMS                   the archives' SHA-256 sums
# Each archive holds the stripped quorbel.exe, a read-me in French, Italian,
# Spanish and English, and the licence as LICENSE. <version> is the one the
# About window shows.
#
# The bytes depend on the sources alone: the Windows builds map compiler paths
# to the top of the tree (CMakeLists.txt), the executables carry the time of
# the last commit (or SOURCE_DATE_EPOCH when set), and the archives list their
# entries in a fixed order, all with that time. Two builds of one commit in different
# folders give the same archives.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

[ "${QUORBEL_SKIP_DEPS:-0}" = 1 ] || bash scripts/install-deps.sh

version=$(sed -n 's/.*u"Ver \([^",]*\)".*/\1/p' src/about/AboutTexts.cpp)
if ! [[ $version =~ ^[0-9A-Za-z.]+$ ]]; then
  echo "Could not read the version the About window shows from src/about/AboutTexts.cpp." >&2
  exit 1
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
fi
export SOURCE_DATE_EPOCH

dist=$root/dist
mkdir -p "$dist"
rm -f "$dist"/quorbel-*.zip "$dist/SHA256SUMS"

# package PRESET PREFIX: builds quorbel.exe with the CMake preset PRESET
# (win32 or win64), strips a copy with the MinGW tools named PREFIX-* and packs
# the archive.
package() {
  local arch=$1 prefix=$2
  local name=quorbel-$version-$arch
  echo "Building $name ..." >&2
  cmake --preset "$arch" >/dev/null
  cmake --build --preset "$arch" --target quorbel -j "$(nproc)" >/dev/null

  local stage
  stage=$(mktemp -d)
  mkdir "$stage/$name"
  # strip writes the time into the PE header: SOURCE_DATE_EPOCH fixes it.
  "$prefix-strip" -o "$stage/$name/quorbel.exe" "$root/build/$arch/src/quorbel.exe"
  # Notepad on older Windows shows lines only when they end in CR LF, and
  # reads UTF-8 only after a byte order mark.
  sed 's/$/\r/' "$root/LICENSE" >"$stage/$name/LICENSE"
  local readme
  for readme in "$root"/docs/release/*.txt; do
    { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$readme"; } >"$stage/$name/${readme##*/}"
  done
  chmod 644 "$stage/$name"/*
  find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$stage" && find "$name" -type f | LC_ALL=C sort |
    TZ=UTC zip -X -D -q -9 "$dist/$name.zip" -@)
  rm -rf "$stage"
}

package win32 i686-w64-mingw32
package win64 x86_64-w64-mingw32
(cd "$dist" && sha256sum quorbel-"$version"-win32.zip quorbel-"$version"-win64.zip >SHA256SUMS)
echo "$dist/quorbel-$version-win32.zip"
echo "$dist/quorbel-$version-win64.zip"
echo "$dist/SHA256SUMS"
