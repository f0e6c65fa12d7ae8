#!/usr/bin/env bash
# Builds the release archives, packages and manifests twice, here and in a copy of this tree in
# another folder, with the time of the last commit, and checks that the two
# builds give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH QUORBEL_SKIP_DEPS=1

copy=$(mktemp -d)/elsewhere/quorbel
trap 'rm -rf "${copy%/elsewhere/quorbel}"' EXIT
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$copy"

bash scripts/release.sh >/dev/null
bash "$copy/scripts/release.sh" >/dev/null

echo "here:      $root/dist"
sed 's/^/  /' dist/SHA256SUMS
echo "elsewhere: $copy/dist"
sed 's/^/  /' "$copy/dist/SHA256SUMS"
different=0
for f in $(cd dist && find . -type f | LC_ALL=C sort); do
  if ! cmp -s "dist/$f" "$copy/dist/$f"; then
    echo "FAIL: ${f#./} differs between the two builds"
    different=1
  fi
done
if [ "$different" -ne 0 ]; then
  echo "reproducible release: 0 passed, 1 failed"
  exit 1
fi
echo "reproducible release: 1 passed, 0 failed"
