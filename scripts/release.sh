#!/usr/bin/env bash
# Makes what a Windows user downloads:
#   dist/quorbel-<version>-win32.zip  the 32-bit program
#   dist/quorbel-<version>-win64.zip  the same sources built for x86-64
#   dist/quorbel-<version>-win32.msi  the 32-bit program's Windows Installer package
#   dist/quorbel-<version>-win64.msi  the same for x86-64
#   dist/SHA256SUMS                   their SHA-256 sums
#   dist/winget/                      the winget manifests of the two packages
# Each archive holds the stripped quorbel.exe, a read-me in French, Italian,
# Spanish and English, and the licence as LICENSE; each package installs the
# same quorbel.exe and licence (packaging/msi/). <version> is the one the
# About window shows.
#
# The bytes depend on the sources alone: the Windows builds map compiler paths
# to the top of the tree (CMakeLists.txt), the executables carry the time of
# the last commit (or SOURCE_DATE_EPOCH when set), and the archives list their
# entries in a fixed order, all with that time; the packages take their GUIDs
# from the version and their times from SOURCE_DATE_EPOCH. Two builds of one
# commit in different folders give the same files.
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
rm -f "$dist"/quorbel-*.zip "$dist"/quorbel-*.msi "$dist/SHA256SUMS"

# package PRESET PREFIX: builds quorbel.exe with the CMake preset PRESET
# (win32 or win64), strips a copy with the MinGW tools named PREFIX-* and packs
# the archive and the package.
package() {
  local arch=$1 prefix=$2
  local name=quorbel-$version-$arch
  echo "Building $name ..." >&2
  # A build folder already made is left as it is: the test command runs this
  # beside the tests of that folder, and its build step makes it again should
  # a CMake file have changed.
  [ -f "$root/build/$arch/CMakeCache.txt" ] || cmake --preset "$arch" >/dev/null
  cmake --build --preset "$arch" --target quorbel bar_handover -j "$(nproc)" >/dev/null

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

  # The package installs the program and the licence; the icon shows in the
  # Start menu and the list of installed programs; the installation runs
  # bar_handover.exe from inside the package.
  local msi=$stage/msi
  mkdir "$msi"
  cp "$stage/$name/quorbel.exe" "$stage/$name/LICENSE" "$msi/"
  cp "$root/build/$arch/src/generated/quorbel.ico" "$msi/"
  "$prefix-strip" -o "$msi/bar_handover.exe" "$root/build/$arch/packaging/msi/bar_handover.exe"
  chmod 644 "$msi"/*
  touch -h -d "@$SOURCE_DATE_EPOCH" "$msi"/*
  bash "$root/packaging/msi/build-msi.sh" "$arch" "$version" "$msi" "$dist/$name.msi"
  rm -rf "$stage"
}

package win32 i686-w64-mingw32
package win64 x86_64-w64-mingw32
(cd "$dist" && sha256sum quorbel-"$version"-win32.zip quorbel-"$version"-win64.zip \
  quorbel-"$version"-win32.msi quorbel-"$version"-win64.msi >SHA256SUMS)
# The downloads' address: the host the About window's links name.
host=$(sed -n 's/^set(QUORBEL_HOME_PAGE_HOST "\([^"]*\)".*/\1/p' src/CMakeLists.txt)
bash packaging/winget/fill-manifests.sh "$dist" "$version" "$host"
for f in win32.zip win64.zip win32.msi win64.msi; do echo "$dist/quorbel-$version-$f"; done
echo "$dist/SHA256SUMS"
echo "$dist/winget/"
