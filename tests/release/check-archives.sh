#!/usr/bin/env bash
# Checks the release archives in DIST (default dist/): each holds quorbel.exe,
# LICENSE and the four read-mes; each quorbel.exe is of its architecture,
# imports only DLLs that are part of Windows (the C++ runtime, libgcc and
# winpthreads are linked in, never shipped beside it), carries an icon, a
# version resource and a manifest, and shows the version its archive's name
# carries, in its About window and its version resource; the texts end their
# lines in CR LF. Each Windows Installer package of the same name installs the
# archive's very quorbel.exe and LICENSE (so the checks above hold for it),
# carries the version as Windows Installer writes it (1.4f as 1.4.6), names
# its program and licence in its File table, and shows the program's icon at
# every size Windows asks for. SHA256SUMS lists every
# archive and package, and matches them.
set -euo pipefail
cd "$(dirname "$0")/../.."
dist=$(cd "${1:-dist}" && pwd)

# DLLs that every supported Windows has in its system folder.
windows_dlls=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msimg32.dll msvcrt.dll
  ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll)
late_dlls="oleacc.dll oleaut32.dll shell32.dll"
# Resource types (winuser.h): RT_ICON 3, RT_GROUP_ICON 14, RT_VERSION 16, RT_MANIFEST 24.
resource_types="0x000003 0x00000e 0x000010 0x000018"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# utf16_pattern TEXT: a grep -P pattern for TEXT (ASCII) in UTF-16LE.
utf16_pattern() {
  local text=$1 pattern="" i
  for ((i = 0; i < ${#text}; i++)); do
    pattern+="\\x{$(printf '%02x' "'${text:i:1}")}\\x00"
  done
  echo "$pattern"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

archives=("$dist"/quorbel-*-win32.zip "$dist"/quorbel-*-win64.zip)
for zip in "${archives[@]}"; do
  [ -f "$zip" ] || { fail "no archive $zip"; continue; }
  base=$(basename "$zip" .zip)
  arch=${base##*-}
  version=${base#quorbel-}
  version=${version%-"$arch"}
  case $arch in
    win32) format=pei-i386 objdump=i686-w64-mingw32-objdump ;;
    win64) format=pei-x86-64 objdump=x86_64-w64-mingw32-objdump ;;
  esac

  listed=$(unzip -Z1 "$zip" | tr '\n' ' ')
  expected="$base/CZYTAJTO.txt $base/LEAME.txt $base/LEGGIMI.txt $base/LEIAME.txt $base/LICENSE $base/LIESMICH.txt $base/LISEZMOI.txt $base/README.txt $base/quorbel.exe "
  [ "$listed" = "$expected" ] || fail "$zip lists '$listed', expected '$expected'"

  unzip -q -d "$work/$arch" "$zip"
  exe=$work/$arch/$base/quorbel.exe
  [ -f "$exe" ] || continue
  headers=$("$objdump" -p "$exe")
  grep -q "file format $format\$" <<<"$headers" || fail "$base: quorbel.exe is not $format"

  imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
  [ -n "$imports" ] || fail "$base: quorbel.exe imports no DLL at all"
  echo "$base imports: $(tr '\n' ' ' <<<"$imports")"
  for dll in $imports; do
    [[ " ${windows_dlls[*]} " == *" $dll "* ]] || fail "$base: quorbel.exe needs $dll, which Windows does not have"
  done
  # These are loaded from the system folder at their first use, so that the
  # start maps none of them.
  for dll in $late_dlls; do
    [[ " $(tr '\n' ' ' <<<"$imports")" != *" $dll "* ]] ||
      fail "$base: quorbel.exe loads $dll at its start instead of at its first use"
    grep -qaP "$(utf16_pattern "$dll")" "$exe" ||
      fail "$base: quorbel.exe does not name $dll to load it at its first use"
  done

  # The resource types are the entries of the resource directory's first level.
  types=$(sed -n '/Resource Directory section/,$p' <<<"$headers" |
    sed -n 's/^[0-9a-f]\{3\}   Entry: ID: \(0x[0-9a-f]*\),.*/\1/p' | tr '\n' ' ')
  for type in $resource_types; do
    [[ " $types" == *" $type "* ]] || fail "$base: quorbel.exe lacks resource type $type (has: $types)"
  done
  if ! grep -qaP "$(utf16_pattern "Ver $version")" "$exe"; then
    fail "$base: quorbel.exe does not show the version $version"
  fi
  grep -qaF 'requestedExecutionLevel level="asInvoker"' "$exe" ||
    fail "$base: quorbel.exe's manifest does not ask to run at the invoking user's level"
  # A string of the version resource: its key, zeros up to a 4-byte boundary,
  # its value and a terminating zero.
  for key in FileVersion ProductVersion; do
    grep -qaP "$(utf16_pattern $key)(\x00\x00)+$(utf16_pattern "$version")\x00\x00" "$exe" ||
      fail "$base: quorbel.exe's version resource gives no $key $version"
  done
  for text in LICENSE README.txt; do
    if unzip -p "$zip" "$base/$text" | grep -qv $'\r$'; then
      fail "$base: $text has lines that do not end in CR LF"
    fi
  done

  msi=$dist/$base.msi
  if [ ! -f "$msi" ]; then
    fail "no package $msi"
    continue
  fi
  file_table=$(msiinfo export "$msi" File | tail -n +4 | cut -f3 | LC_ALL=C sort | tr -d '\r' | tr '\n' ' ')
  [ "$file_table" = "LICENSE quorbel.exe " ] || fail "$base.msi installs '$file_table', expected 'LICENSE quorbel.exe '"
  letter=${version##*[0-9]}
  build=0
  [ -z "$letter" ] || build=$(($(printf '%d' "'$letter") - 96))
  msi_version=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')
  [ "$msi_version" = "${version%"$letter"}.$build" ] ||
    fail "$base.msi has the version $msi_version, not that of $version"
  mkdir "$work/$arch-msi"
  (cd "$work/$arch-msi" && msiextract "$msi" >/dev/null)
  msiinfo extract "$msi" Icon.quorbel.ico >"$work/$arch.ico"
  python3 tests/release/check-icon.py "$work/$arch.ico" >"$work/$arch-icon.txt" ||
    fail "$base.msi's icon: $(grep FAIL "$work/$arch-icon.txt" | tr '\n' ' ')"
  for f in quorbel.exe LICENSE; do
    installed=$(find "$work/$arch-msi" -name "$f" -type f)
    cmp -s "$installed" "$work/$arch/$base/$f" || fail "$base.msi does not install the archive's $f"
  done
done

for f in "${archives[@]}" "${archives[@]/%.zip/.msi}"; do
  grep -q " ${f##*/}\$" "$dist/SHA256SUMS" || fail "$dist/SHA256SUMS does not list ${f##*/}"
done
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "$dist/SHA256SUMS does not match the archives and packages"

if [ "$failures" -ne 0 ]; then
  echo "release archives and packages: 0 passed, $failures failed"
  exit 1
fi
echo "release archives and packages: $((2 * ${#archives[@]})) passed, 0 failed"
