#!/usr/bin/env bash
# Builds Quorbel for Windows and starts it under Wine.
#
# The product is the 32-bit quorbel.exe. Where this machine runs 32-bit x86
# code only through an emulator (qemu), every 32-bit program start takes
# about a minute, so the 64-bit build of the same sources is shown instead;
# QUORBEL_WIN32=1 shows the 32-bit program all the same.
#
# With an X display in DISPLAY, the bar runs there until it is closed. Without
# one, it runs on a private virtual display: the bar is shown at every size
# preset in both orientations and the About window in French, Italian,
# Spanish, English, German, Polish, Brazilian Portuguese and European
# Portuguese; a screenshot of each is saved under build/<preset>/screenshots/
# (about-fr.png ... about-pl.png, the two Portuguese as about-pt_BR.png and
# about-pt_PT.png), their paths are printed, and everything started is
# stopped.
#
# The Wine prefix comes from the per-user cache of cmake/wine-prefix.sh: it is
# created on the first start on a machine (minutes) and copied afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh

i386=$(bash cmake/i386-kind.sh)
case $i386 in
  native) how="32-bit code runs natively here" ;;
  emulated) how="32-bit code runs only through qemu here" ;;
  *) how="32-bit code does not run here" ;;
esac
if [ "${QUORBEL_WIN32:-0}" = 1 ] || [ "$i386" = native ]; then
  preset=win32
  echo "$how: showing the 32-bit quorbel.exe."
else
  preset=win64
  echo "$how: showing the 64-bit build of the same sources (QUORBEL_WIN32=1 shows the 32-bit quorbel.exe)."
fi
# 32-bit programs run in the 64-bit prefix, as on 64-bit Windows.
if [ "$preset" = win32 ]; then
  loader=/usr/lib/wine/wine
else
  loader=/usr/lib/wine/wine64
fi
build=$root/build/$preset

echo "Building quorbel.exe ($preset) ..."
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target quorbel quorbel_layout_host >/dev/null
exe=$build/src/quorbel.exe

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINESERVER=/usr/lib/wine/wineserver64

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEPREFIX=$build/wine/desktop64
  bash cmake/wine-prefix.sh copy win64 "$WINEPREFIX"
  echo "Starting $exe on display $DISPLAY"
  exec "$loader" "$exe"
fi

state=$build/showcase
shots=$build/screenshots
env_script=$root/tests/e2e/env/e2e-env.sh
echo "No display: starting a private one ..."
bash "$env_script" start "$state" >/dev/null
work=$(mktemp -d)
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  bash "$env_script" stop "$state" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck disable=SC1091
. "$state/env.sh"
export DISPLAY WINEPREFIX=$QUORBEL_E2E_WINEPREFIX64

# poll SECONDS COMMAND...: runs COMMAND until it succeeds, while the program
# started last still runs, for SECONDS at most.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$program" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
}

mkdir -p "$shots"
rm -f "$shots"/*.png

echo "Showing the bar ..."
tour=$work/tour
mkdir "$tour"
"$loader" "$build/tests/e2e/quorbel_layout_host.exe" --tour "$tour" &
program=$!
for step in 1 2 3 4 5 6 7 8; do
  if ! poll 600 test -e "$tour/ready-$step"; then
    echo "The bar did not show layout $step." >&2
    exit 1
  fi
  # The host writes a Windows text line, ending in CR LF.
  read -r size orientation left top width height < <(tr -d '\r' <"$tour/ready-$step")
  name=$([ "$orientation" = v ] && echo vertical || echo horizontal)
  shot=$shots/bar-$size-$name.png
  # A margin of 8 pixels shows the frame and what lies around the bar.
  import -window root -crop "$((width + 16))x$((height + 16))+$((left - 8))+$((top - 8))" \
    +repage "$shot"
  echo "$shot"
  touch "$tour/next-$step"
done
wait "$program"
program=""

# about_window: the id of quorbel.exe's visible window, the About window
# that it shows alone at start.
about_window() {
  xdotool search --onlyvisible --classname quorbel.exe 2>/dev/null | head -n 1
}

shows_about_window() { [ -n "$(about_window)" ]; }

# no_window_left SECONDS: waits until no window of quorbel.exe is on screen:
# the window of a program just ended stays there for a moment.
no_window_left() {
  local deadline=$((SECONDS + $1))
  while shows_about_window; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# settled WINDOW SHOT: takes a screenshot of WINDOW into SHOT and succeeds once
# it is the same as the one taken before: the window has finished painting.
settled() {
  # import asks for a click on a window when given none.
  [ -n "$1" ] || return 1
  import -window "$1" "$2.new.png" 2>/dev/null || return 1
  if [ -e "$2" ] && cmp -s <(convert "$2" rgb:-) <(convert "$2.new.png" rgb:-); then
    rm -f "$2.new.png"
    return 0
  fi
  mv "$2.new.png" "$2"
  return 1
}

for locale in fr_FR it_IT es_ES en_US de_DE pl_PL pt_BR pt_PT; do
  echo "Showing the About window in $locale ..."
  # LANGUAGE would outrank LC_ALL for the language Wine gives the program.
  env -u LANGUAGE LC_ALL="$locale.UTF-8" "$loader" "$exe" &
  program=$!
  if ! poll 300 shows_about_window; then
    if kill -0 "$program" 2>/dev/null; then
      echo "quorbel.exe did not show its About window in $locale within 300 seconds." >&2
    else
      wait "$program" && status=0 || status=$?
      echo "quorbel.exe ended with status $status before it showed its About window in $locale." >&2
    fi
    exit 1
  fi
  # Named for the language, or for the whole locale where two share it.
  case $locale in
    pt_*) shot=$shots/about-$locale.png ;;
    *) shot=$shots/about-${locale%_*}.png ;;
  esac
  rm -f "$shot"
  window=$(about_window)
  if ! poll 60 settled "$window" "$shot"; then
    echo "The About window in $locale did not finish painting." >&2
    exit 1
  fi
  echo "$shot"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
  if ! no_window_left 60; then
    echo "The About window in $locale stayed on screen after quorbel.exe ended." >&2
    exit 1
  fi
done
