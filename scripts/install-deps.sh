#!/usr/bin/env bash
# Installs what building and testing Quorbel needs, when it is missing: the
# Debian packages, the glibc locales the tests run programs in (Wine takes a
# program's user locale from its Unix locale), and, on a kernel that cannot
# execute 32-bit x86 code, qemu-i386 as the binfmt_misc handler for i386 ELF
# files so that 32-bit Wine runs. Works as root or through sudo. Prints one
# sentence and exits non-zero when something cannot be installed.
set -euo pipefail

packages=(
  cmake g++ make googletest libbenchmark-dev clang-format
  clang libclang-rt-14-dev valgrind
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  wine wine64 wine32:i386 qemu-user
  xvfb xdotool openbox imagemagick x11-utils xclip
  locales fonts-dejavu-core
  unicode-cldr-core
  wixl msitools gir1.2-libmsi-1.0 python3-gi python3-jsonschema python3-yaml
)
locales=(fr_FR.UTF-8 it_IT.UTF-8 es_ES.UTF-8 de_DE.UTF-8 pl_PL.UTF-8 pt_PT.UTF-8 pt_BR.UTF-8 en_US.UTF-8 ru_RU.UTF-8)
wine32_loader=/usr/lib/wine/wine
binfmt_dir=/proc/sys/fs/binfmt_misc
qemu_i386_rule=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:OCF'

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

# locale -a spells fr_FR.UTF-8 as fr_FR.utf8.
installed_locales=$(locale -a 2>/dev/null || true)
missing_locales=()
for l in "${locales[@]}"; do
  grep -qxF "${l%.UTF-8}.utf8" <<<"$installed_locales" || missing_locales+=("$l")
done

runs_i386() { "$wine32_loader" --version >/dev/null 2>&1; }

needs_binfmt=false
[ -x "$wine32_loader" ] && ! runs_i386 && needs_binfmt=true

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && ! $needs_binfmt; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Quorbel needs root or sudo to install what is missing (packages: ${missing[*]:-none}; locales: ${missing_locales[*]:-none}; 32-bit execution: $needs_binfmt)." >&2
  exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() {
  echo "$1; the last message was: $(tail -n 1 "$log")" >&2
  exit 1
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386 >>"$log" 2>&1 ||
      fail "Could not enable the i386 architecture for wine32"
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update >>"$log" 2>&1 ||
    fail "Could not update the package lists to install ${missing[*]}"
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
    fail "Could not install the packages Quorbel needs (${missing[*]})"
fi

if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}" >&2
  for l in "${missing_locales[@]}"; do
    # Enables the line "fr_FR.UTF-8 UTF-8" of /etc/locale.gen, or adds it.
    if grep -qE "^# *${l//./\\.} UTF-8\$" /etc/locale.gen 2>/dev/null; then
      "${sudo[@]}" sed -i -E "s/^# *(${l//./\\.} UTF-8)\$/\\1/" /etc/locale.gen >>"$log" 2>&1 ||
        fail "Could not enable the locale $l in /etc/locale.gen"
    elif ! grep -qxF "$l UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >>"$log" 2>&1 ||
        fail "Could not add the locale $l to /etc/locale.gen"
    fi
  done
  "${sudo[@]}" locale-gen >>"$log" 2>&1 ||
    fail "Could not generate the locales ${missing_locales[*]}"
fi

# Checked again: the packages just installed may have brought wine32 along.
if [ -x "$wine32_loader" ] && ! runs_i386; then
  echo "This kernel does not run 32-bit x86 programs; registering qemu-i386 for them" >&2
  if [ ! -e "$binfmt_dir/register" ]; then
    "${sudo[@]}" mount -t binfmt_misc binfmt_misc "$binfmt_dir" >>"$log" 2>&1 ||
      fail "Could not mount binfmt_misc to register qemu-i386 for 32-bit Wine"
  fi
  if [ -e "$binfmt_dir/qemu-i386" ]; then
    echo 1 | "${sudo[@]}" tee "$binfmt_dir/qemu-i386" >>"$log" 2>&1 ||
      fail "Could not enable the qemu-i386 binfmt_misc entry for 32-bit Wine"
  else
    echo "$qemu_i386_rule" | "${sudo[@]}" tee "$binfmt_dir/register" >>"$log" 2>&1 ||
      fail "Could not register qemu-i386 with binfmt_misc for 32-bit Wine"
  fi
  runs_i386 || fail "32-bit Wine still does not start after registering qemu-i386"
fi
