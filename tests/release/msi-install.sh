#!/usr/bin/env bash
# Installs the Windows Installer packages of DIST (default dist/) with Wine's
# msiexec, in a Wine prefix and on a virtual display of their own
# (build/win64/msi-env, tests/e2e/env/e2e-env.sh), silently, and checks each
# step against what Windows users and administrators expect:
#
#   per user, no administrator rights (for win64, and win32 where 32-bit code
#   runs natively or QUORBEL_WIN32_TESTS=1):
#     msiexec /i PACKAGE /qn STARTWITHWINDOWS=1 exits with 0; quorbel.exe and
#     LICENSE are in %LOCALAPPDATA%\Programs\Quorbel, the Start-menu shortcut
#     "Quorbel - Russian" is there, the list of installed programs holds one
#     entry of the package's version and publisher, and the Run value is the
#     one the bar's menu item writes; the installed program types я into
#     Notepad (tests/e2e/smoke); with the bar running, a newer package
#     replaces it, the older one refuses, and the removal ends the bar
#     (win64: tests/e2e/install/InstalledBarTest.cpp); msiexec /x ... /qn
#     REMOVESETTINGS=1 exits with 0 and leaves no file and no registry entry
#     that names the program or its product or upgrade codes;
#   for all users (ALLUSERS=1, win64): the program under Program Files, the
#     shortcut in the common Start menu, the same entry; removed the same way;
#   a damaged package, or a folder without write rights: msiexec fails and
#     installs nothing.
#
# The registry is listed before and after with regedit /E; the files of the
# prefix's drive C: with find. Needs the win64 build's e2e programs (built
# here when missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
dist=$(cd "${1:-dist}" && pwd)

failures=0
passes=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() {
  echo "ok: $*"
  passes=$((passes + 1))
}

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target product_smoke_test drop_spy installed_bar_test -j "$(nproc)" \
  >/dev/null
drivers=$root/build/win64/tests/e2e

state=$root/build/win64/msi-env
bash tests/e2e/env/e2e-env.sh start "$state" >/dev/null
trap 'bash "$root/tests/e2e/env/e2e-env.sh" stop "$state" >/dev/null' EXIT
# shellcheck source=/dev/null
. "$state/env.sh"
export WINEPREFIX=$QUORBEL_E2E_WINEPREFIX64 QUORBEL_E2E_ENV=$state/env.sh
wine=/usr/lib/wine/wine64
# As cmake/wine-run.sh runs programs: quiet, no Mono or Gecko prompt, and no
# menu entries on the Linux desktop for the shortcuts the packages make.
export WINESERVER=/usr/lib/wine/wineserver64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
drive_c=$WINEPREFIX/drive_c
work=$(mktemp -d)
trap 'rm -rf "$work"; bash "$root/tests/e2e/env/e2e-env.sh" stop "$state" >/dev/null' EXIT

windows_path() { echo "Z:${1//\//\\}"; }
msiexec() { "$wine" msiexec "$@" >/dev/null 2>&1; }
property() { msiinfo export "$1" Property | sed -n "s/^$2\t//p" | tr -d '\r'; }
# The packed form of a GUID under which Windows Installer files products.
packed() {
  local g=${1//[\{\}-]/} out="" i
  out=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}
# The registry lines that name the program, its product or upgrade code. An
# export that fails, or that does not hold the machine's keys and the user's
# (HKEY_USERS\<the user's SID>), ends the run: a comparison with it would
# find nothing whatever was left behind.
registry_traces() {
  local export=$work/registry.reg listing=$work/registry.txt
  rm -f "$export" "$listing"
  if ! "$wine" regedit /E "$(windows_path "$export")" >/dev/null 2>&1 ||
    ! iconv -f UTF-16LE -t UTF-8 "$export" 2>/dev/null | tr -d '\r' >"$listing" ||
    ! grep -qi '^\[HKEY_LOCAL_MACHINE\\SOFTWARE' "$listing" ||
    ! grep -qi '^\[HKEY_USERS\\S-1-5-21-[0-9-]*\\Software' "$listing"; then
    echo "FAIL: regedit /E gave no export of the registry to compare ($export)" >&2
    exit 1
  fi
  grep -iE "quorbel|$product_code|$(packed "$product_code")|$(packed "$upgrade_code")" "$listing" ||
    [ $? -eq 1 ]
}
reg_value() { "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
# reg_type KEY NAME: the type of a registry value (REG_SZ ...), empty when absent.
reg_type() { "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *\(REG_[A-Z_]*\).*/\1/p"; }

# uninstall_entry CODE: the entry of the list of installed programs, as
# VALUE=DATA lines, none where there is no entry. A 32-bit package's entry is
# in the registry's 32-bit view (Wow6432Node), as on 64-bit Windows.
registry_view=/reg:64
uninstall_entry() {
  { "$wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" \
    "$registry_view" 2>/dev/null || true; } |
    tr -d '\r' | sed -n 's/^ *\([A-Za-z]*\) *REG_[A-Z_]* *\(.*\)$/\1=\2/p'
}

# newer_package MSI OUT VERSION: the same program in a package of a later
# version, made from MSI's own contents with build-msi.sh.
newer_package() {
  local stage=$work/newer-stage arch=$4
  rm -rf "$stage" && mkdir -p "$stage"
  (cd "$stage" && msiextract "$1" >/dev/null)
  find "$stage" -name quorbel.exe -exec mv {} "$stage/quorbel.exe" \;
  find "$stage" -name LICENSE -exec mv {} "$stage/LICENSE" \;
  (cd "$stage" && msiinfo extract "$1" Icon.quorbel.ico >quorbel.ico &&
    msiinfo extract "$1" Binary.BarHandover >bar_handover.exe)
  SOURCE_DATE_EPOCH=0 bash packaging/msi/build-msi.sh "$arch" "$3" "$stage" "$2"
}

# later_version VERSION: the version after VERSION: 1.4f gives 1.4g, 1.4 gives 1.4a.
later_version() {
  local letter=${1##*[0-9]}
  if [ -z "$letter" ]; then
    echo "${1}a"
  else
    echo "${1%"$letter"}$(printf "\\$(printf %03o $(($(printf %d "'$letter") + 1)))")"
  fi
}

# package_program MSI: the package's quorbel.exe, as $work/quorbel.exe, which
# check_installed compares with the installed one.
package_program() {
  (cd "$work" && rm -rf x && mkdir x && cd x && msiextract "$1" >/dev/null &&
    find . -name quorbel.exe -exec cp {} "$work/quorbel.exe" \;)
}

# check_installed LABEL MSI FOLDER START_MENU...: the files, the shortcut in
# one of the Start menus, and the entry after an installation.
check_installed() {
  local label=$1 msi=$2 folder=$3
  local start_menus=("${@:4}") failed=$failures
  local version
  version=$(property "$msi" ProductVersion)
  for f in quorbel.exe LICENSE; do
    [ -f "$folder/$f" ] || fail "$label: $folder/$f is not there"
  done
  cmp -s "$folder/quorbel.exe" "$work/quorbel.exe" || fail "$label: the installed quorbel.exe is not the package's"
  local shortcut=false
  for menu in "${start_menus[@]}"; do
    [ ! -f "$menu/Quorbel - Russian.lnk" ] || shortcut=true
  done
  $shortcut || fail "$label: no Start-menu shortcut in ${start_menus[*]}"
  local entry
  entry=$(uninstall_entry "$product_code")
  echo "$label: the entry $product_code in the list of installed programs:"
  sed 's/^/    /' <<<"$entry"
  grep -qx "DisplayName=Quorbel" <<<"$entry" || fail "$label: the entry has no name Quorbel"
  grep -qx "DisplayVersion=$version" <<<"$entry" || fail "$label: the entry has not the version $version"
  grep -qx "Publisher=Zeltovar" <<<"$entry" || fail "$label: the entry has not the publisher"
  grep -q "^Comments=.*MIT License" <<<"$entry" || fail "$label: the entry does not name the licence"
  grep -q "^UninstallString=.*/X$product_code" <<<"$entry" || fail "$label: the entry has no removal"
  [ "$failures" -ne "$failed" ] || pass "$label: files, shortcut and entry"
}

# The files of drive C:, but for the copies of bar_handover.exe that Wine's
# msiexec extracts for the custom actions into the temporary folder and leaves
# there.
files() { (cd "$drive_c" && find . -type f | grep -v '^\./users/[^/]*/Temp/msi[0-9a-f]*\.tmp$' | LC_ALL=C sort); }

check_removed() {
  local label=$1
  local left
  left=$(diff <(cat "$work/files-before") <(files) | sed -n 's/^> //p' || true)
  [ -z "$left" ] || fail "$label: files left after the removal: $left"
  registry_traces >"$work/registry-after"
  echo "$label: registry lines naming the program or its codes, before / after:" \
    "$(wc -l <"$work/registry-before") / $(wc -l <"$work/registry-after")"
  if ! diff "$work/registry-before" "$work/registry-after" >/dev/null; then
    fail "$label: the registry still holds: $(diff "$work/registry-before" "$work/registry-after" | sed -n 's/^> //p')"
  fi
  [ -n "$left" ] || pass "$label: removed without a trace"
}

# Wine names the Windows user after the Unix one.
user=$(id -un)
user_programs=$drive_c/users/$user/AppData/Local/Programs/Quorbel
user_start_menu="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
common_start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# Where 32-bit code runs only through qemu, every 32-bit program start (the
# custom actions of the 32-bit package run bar_handover.exe) takes minutes:
# the 32-bit package is installed there only with QUORBEL_WIN32_TESTS=1, as
# scripts/test.sh runs the 32-bit build's tests.
archs=(win64 win32)
if [ "$(bash cmake/i386-kind.sh)" = emulated ] && [ "${QUORBEL_WIN32_TESTS:-0}" != 1 ]; then
  archs=(win64)
  echo "32-bit code is emulated on this machine: only the 64-bit package is installed;" \
    "QUORBEL_WIN32_TESTS=1 installs the 32-bit one too."
fi

for arch in "${archs[@]}"; do
  registry_view=$([ "$arch" = win32 ] && echo /reg:32 || echo /reg:64)
  msi=$(ls "$dist"/quorbel-*-"$arch".msi)
  label=$(basename "$msi")
  product_code=$(property "$msi" ProductCode)
  upgrade_code=$(property "$msi" UpgradeCode)
  package_program "$msi"
  # The prefix is kept from run to run: a run that was cut short may have
  # left the package installed.
  msiexec /x "$(windows_path "$msi")" /qn || true
  files >"$work/files-before"
  registry_traces >"$work/registry-before"

  # A damaged copy: msiexec refuses it and nothing changes.
  cp "$msi" "$work/damaged.msi"
  printf '\xff\xff\xff\xff\xff\xff\xff\xff' | dd of="$work/damaged.msi" bs=1 seek=4096 conv=notrunc 2>/dev/null
  if msiexec /i "$(windows_path "$work/damaged.msi")" /qn; then
    fail "$label: a damaged package was installed"
  else
    pass "$label: a damaged package is refused"
  fi
  [ ! -e "$user_programs" ] || fail "$label: the damaged package left $user_programs"

  # A folder no one may write to (/proc, even for root): msiexec fails and
  # rolls back, with no entry and no file left.
  if msiexec /i "$(windows_path "$msi")" /qn 'INSTALLDIR=Z:\proc\Quorbel\'; then
    fail "$label: installed into a folder without write rights"
  elif [ -n "$(uninstall_entry "$product_code")" ] || [ -e "$user_start_menu/Quorbel - Russian.lnk" ]; then
    fail "$label: a failed installation left its entry or its shortcut"
  else
    pass "$label: an installation into a folder without write rights fails and leaves nothing"
  fi

  if msiexec /i "$(windows_path "$msi")" /qn STARTWITHWINDOWS=1; then
    pass "$label: msiexec /i /qn STARTWITHWINDOWS=1 exits with 0"
  else
    fail "$label: msiexec /i /qn exits with $?"
  fi
  check_installed "$label per user" "$msi" "$user_programs" "$user_start_menu"
  installed='C:\users\'"$user"'\AppData\Local\Programs\Quorbel\quorbel.exe'
  run_value=$(reg_value "$run_key" Quorbel)
  [ "$run_value" = "\"$installed\"" ] || fail "$label: the Run value is '$run_value', not \"$installed\""
  # The type the bar's menu item writes and reads as its own.
  run_type=$(reg_type "$run_key" Quorbel)
  [ "$run_type" = REG_SZ ] || fail "$label: the Run value is a '$run_type', not a REG_SZ"

  # The installed program types я into Notepad.
  if QUORBEL_E2E_PRODUCT=$installed QUORBEL_E2E_TIME_SCALE=$([ $arch = win32 ] && echo 20 || echo 1) \
    bash cmake/wine-run.sh 64 "$drivers/product_smoke_test.exe" >"$work/smoke.log" 2>&1; then
    pass "$label: the installed program types я into Notepad"
  else
    fail "$label: the installed program's smoke test: $(tail -n 20 "$work/smoke.log")"
  fi

  if [ "$arch" = win64 ]; then
    version=$(sed -n 's/^quorbel-\(.*\)-win64\.msi$/\1/p' <<<"$label")
    newer_version=$(later_version "$version")
    newer_package "$msi" "$work/newer.msi" "$newer_version" "$arch"
    if QUORBEL_E2E_PRODUCT=$installed QUORBEL_E2E_OLDER_MSI=$(windows_path "$msi") \
      QUORBEL_E2E_NEWER_MSI=$(windows_path "$work/newer.msi") \
      QUORBEL_E2E_NEWER_VERSION=$(property "$work/newer.msi" ProductVersion) \
      bash cmake/wine-run.sh 64 "$drivers/installed_bar_test.exe" >"$work/installed.log" 2>&1; then
      pass "$label: replaced by $newer_version while running, the bar started again; the older refused; removed while running"
    else
      fail "$label: the installed bar's test: $(tail -n 30 "$work/installed.log")"
    fi
    # Installed again for the removal below: the test removed the newer one.
    msiexec /i "$(windows_path "$msi")" /qn STARTWITHWINDOWS=1 || fail "$label: installing again failed"

    # A program in the bar's place that does not end when asked (Notepad):
    # the newer package refuses to replace it and leaves the older one whole.
    cp "$drive_c/windows/system32/notepad.exe" "$user_programs/quorbel.exe"
    "$wine" "$installed" >/dev/null 2>&1 &
    stuck=$!
    if msiexec /i "$(windows_path "$work/newer.msi")" /qn; then
      fail "$label: the newer package replaced a program that did not end"
    elif [ "$(uninstall_entry "$product_code" | sed -n 's/^DisplayVersion=//p')" != "$(property "$msi" ProductVersion)" ] ||
      ! cmp -s "$user_programs/quorbel.exe" "$drive_c/windows/system32/notepad.exe"; then
      fail "$label: the refused upgrade changed the installation"
    else
      pass "$label: an upgrade is refused while the program in the bar's place does not end"
    fi
    kill "$stuck" 2>/dev/null || true
    wait "$stuck" 2>/dev/null || true
  fi

  "$wine" reg add 'HKCU\Software\Quorbel' /v Size /t REG_DWORD /d 3 /f >/dev/null 2>&1
  if msiexec /x "$(windows_path "$msi")" /qn REMOVESETTINGS=1; then
    pass "$label: msiexec /x /qn REMOVESETTINGS=1 exits with 0"
  else
    fail "$label: msiexec /x /qn exits with $?"
  fi
  check_removed "$label per user"
done

# For all users, by an administrator.
registry_view=/reg:64
msi=$(ls "$dist"/quorbel-*-win64.msi)
label="$(basename "$msi") for all users"
product_code=$(property "$msi" ProductCode)
upgrade_code=$(property "$msi" UpgradeCode)
package_program "$msi"
files >"$work/files-before"
registry_traces >"$work/registry-before"
if msiexec /i "$(windows_path "$msi")" /qn ALLUSERS=1; then
  pass "$label: msiexec /i /qn ALLUSERS=1 exits with 0"
else
  fail "$label: msiexec /i /qn ALLUSERS=1 exits with $?"
fi
# Windows puts the shortcut into the common Start menu; Wine 8's msiexec into
# the installing user's.
check_installed "$label" "$msi" "$drive_c/Program Files/Quorbel" "$common_start_menu" "$user_start_menu"
[ ! -e "$user_programs" ] || fail "$label: installed into $user_programs too"
[ -z "$(reg_value "$run_key" Quorbel)" ] || fail "$label: a Run value without STARTWITHWINDOWS=1"
# Without REMOVESETTINGS=1 the bar's settings stay.
# Wine 8's msiexec removes a product installed for all users as one for the
# user unless ALLUSERS=1 is given again (Windows takes the context from the
# installed product).
"$wine" reg add 'HKCU\Software\Quorbel' /v Size /t REG_DWORD /d 3 /f >/dev/null 2>&1
# The Run value as the bar's menu item writes it, which the package does not
# own: the removal deletes it all the same.
"$wine" reg add "$run_key" /v Quorbel /t REG_SZ /d '"C:\Program Files\Quorbel\quorbel.exe"' /f \
  >/dev/null 2>&1
if msiexec /x "$(windows_path "$msi")" /qn ALLUSERS=1; then
  pass "$label: msiexec /x /qn ALLUSERS=1 exits with 0"
else
  fail "$label: msiexec /x /qn ALLUSERS=1 exits with $?"
fi
if [ -n "$(reg_value 'HKCU\Software\Quorbel' Size)" ]; then
  pass "$label: the settings stay without REMOVESETTINGS=1"
else
  fail "$label: the settings went without REMOVESETTINGS=1"
fi
"$wine" reg delete 'HKCU\Software\Quorbel' /f >/dev/null 2>&1
check_removed "$label"

if [ "$failures" -ne 0 ]; then
  echo "msi installation: $passes passed, $failures failed"
  exit 1
fi
echo "msi installation: $passes passed, 0 failed"
