#!/usr/bin/env bash
# fill-manifests.sh DIST VERSION HOST: writes DIST/winget/, the winget
# manifests of this folder with the fields in double braces filled in from
# the archives and packages in DIST: their SHA-256 sums, the packages'
# product and upgrade codes and version, the download host HOST and the
# release date (the day of SOURCE_DATE_EPOCH, so that it stays the same from
# build to build).
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 DIST VERSION HOST" >&2
  exit 64
fi
dist=$1 version=$2 host=$3
here=$(cd "$(dirname "$0")" && pwd)
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must give the release date}"

sum() { sha256sum "$dist/quorbel-$version-$1" | cut -c1-64 | tr 'a-f' 'A-F'; }
property() { msiinfo export "$dist/quorbel-$version-$1.msi" Property | sed -n "s/^$2\t//p" | tr -d '\r'; }

fields=(
  "VERSION=$version"
  "HOST=$host"
  "RELEASE_DATE=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)"
  "MSI_VERSION=$(property win64 ProductVersion)"
  "UPGRADE_CODE=$(property win64 UpgradeCode)"
  "PRODUCT_CODE_WIN32=$(property win32 ProductCode)"
  "PRODUCT_CODE_WIN64=$(property win64 ProductCode)"
  "SHA256_WIN32_MSI=$(sum win32.msi)"
  "SHA256_WIN64_MSI=$(sum win64.msi)"
  "SHA256_WIN32_ZIP=$(sum win32.zip)"
  "SHA256_WIN64_ZIP=$(sum win64.zip)"
)
script=()
for field in "${fields[@]}"; do
  script+=(-e "s|{{${field%%=*}}}|${field#*=}|g")
done

mkdir -p "$dist/winget"
rm -f "$dist/winget"/*.yaml
for manifest in "$here"/*.yaml; do
  sed "${script[@]}" "$manifest" >"$dist/winget/${manifest##*/}"
  if grep -n '{{' "$dist/winget/${manifest##*/}" >&2; then
    echo "fill-manifests.sh: fields left unfilled in ${manifest##*/}" >&2
    exit 1
  fi
done
