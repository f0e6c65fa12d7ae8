#!/usr/bin/env bash
# Refreshes the pictures of README.md's section on scaled screens: the bar
# (cells of 24 pixels vertical, cells of 36 horizontal) and the About window
# at 100 %, 150 % and 200 %, as quorbel.exe shows them under Wine with the
# screen's LogPixels at 96, 144 and 192.
#
# It starts its own virtual display, large enough for the vertical bar at
# 200 % and for the horizontal one at preset 36 beside where it starts
# (QUORBEL_SHOTS_SCREEN, 3840x2160 unless set), with its own Wine
# prefix under build/<preset>/scaled-screenshots/, and stops what it started
# when it ends. For each density it starts quorbel.exe with no settings,
# takes the About window it shows at start, closes it with a click, and
# turns and resizes the bar with its keys (space and + twice make preset 36
# horizontal). Each picture is the screen cropped to the window's rectangle,
# which the e2e tests' inspector.exe reads from Windows.
# The 64-bit build is shown unless QUORBEL_WIN32=1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ "${QUORBEL_WIN32:-0}" = 1 ]; then
  preset=win32
  loader=/usr/lib/wine/wine
else
  preset=win64
  loader=/usr/lib/wine/wine64
fi
build=$root/build/$preset
echo "Building quorbel.exe ($preset) ..."
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target quorbel inspector >/dev/null
exe=$build/src/quorbel.exe
# Prints the windows of a program with their rectangles, as Windows has them.
inspector=$build/tests/e2e/inspector.exe

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINESERVER=/usr/lib/wine/wineserver64

state=$build/scaled-screenshots
env_script=$root/tests/e2e/env/e2e-env.sh
echo "Starting a virtual display of ${QUORBEL_SHOTS_SCREEN:-3840x2160} ..."
bash "$env_script" start "$state" "--screen=${QUORBEL_SHOTS_SCREEN:-3840x2160}" >/dev/null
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

# shown_window: the X window of quorbel.exe on screen; while the About
# window is up it is the only one.
shown_window() {
  xdotool search --onlyvisible --classname quorbel.exe 2>/dev/null | head -n 1
}

# showing_other WINDOW: whether quorbel.exe shows a window and it is not WINDOW.
showing_other() {
  local shown
  shown=$(shown_window)
  [ -n "$shown" ] && [ "$shown" != "$1" ]
}

# rect_of about|bar: the window rectangle Windows gives the About window or
# the bar, as "WIDTHxHEIGHT+LEFT+TOP" (fails while there is no such window).
rect_of() {
  local which=-v
  [ "$1" = about ] && which=
  # shellcheck disable=SC2086 # no word at all for the About window
  "$loader" "$inspector" --class QuorbelForm 2>/dev/null | tr -d '\r' | grep '^window ' |
    grep $which -F ' caption="About ' |
    sed -n 's/.* rect=\(-\?[0-9]*\),\(-\?[0-9]*\),\(-\?[0-9]*\),\(-\?[0-9]*\) .*/\1 \2 \3 \4/p' |
    head -n 1 | {
    read -r left top right bottom || exit 1
    echo "$((right - left))x$((bottom - top))+$left+$top"
  }
}

# measures WIDTH HEIGHT: whether the bar's window measures that much, within
# a pixel.
measures() {
  local width height
  IFS='x+' read -r width height _ < <(rect_of bar) || return 1
  [ $((width - $1)) -le 1 ] && [ $((width - $1)) -ge -1 ] &&
    [ $((height - $2)) -le 1 ] && [ $((height - $2)) -ge -1 ]
}

# settled RECT SHOT: crops the screen to RECT into SHOT and succeeds once it
# is the same as the crop taken before: the window has finished painting.
settled() {
  import -window root -crop "$1" +repage "$2.new.png" 2>/dev/null || return 1
  if [ -e "$2" ] && cmp -s <(convert "$2" rgb:-) <(convert "$2.new.png" rgb:-); then
    rm -f "$2.new.png"
    return 0
  fi
  mv "$2.new.png" "$2"
  return 1
}

# take about|bar NAME: waits until the window has finished painting and
# saves its rectangle of the screen as docs/images/NAME.png.
take() {
  local shot=$work/$2.png rect width height left top screen_width screen_height
  rect=$(rect_of "$1") || {
    echo "No window rectangle for $2." >&2
    exit 1
  }
  IFS='x+' read -r width height left top <<<"$rect"
  IFS=' ' read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((left + width)) -gt "$screen_width" ] ||
    [ $((top + height)) -gt "$screen_height" ]; then
    echo "$2 ($rect) does not lie on the screen of ${screen_width}x$screen_height." >&2
    exit 1
  fi
  rm -f "$shot"
  if ! poll 60 settled "$rect" "$shot"; then
    echo "$2 did not finish painting." >&2
    exit 1
  fi
  cp "$shot" "docs/images/$2.png"
  echo "docs/images/$2.png ($rect)"
}

# focused WINDOW: whether WINDOW has the X input focus; Wine takes it only
# once it has handled the window manager's offer.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# size_after KEY WIDTH HEIGHT: presses KEY on the bar and waits for its new size.
size_after() {
  xdotool key "$1"
  if ! poll 60 measures "$2" "$3"; then
    echo "After $1 the bar does not measure $2 x $3 at $dpi dpi but $(rect_of bar)." >&2
    exit 1
  fi
}

# scaled LENGTH: LENGTH at 96 dots per inch scaled to $dpi, halves up.
scaled() { echo $((($1 * dpi + 48) / 96)); }

mkdir -p docs/images
for dpi in 96 144 192; do
  percent=$((dpi * 100 / 96))
  echo "At $dpi dpi ($percent %) ..."
  # No settings: the bar starts at preset 24, vertical.
  "$loader" reg delete 'HKCU\Software\Quorbel' /f >/dev/null 2>&1 || true
  "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  env -u LANGUAGE LC_ALL=en_US.UTF-8 "$loader" "$exe" &
  program=$!
  if ! poll 300 showing_other none; then
    echo "quorbel.exe showed no About window at $dpi dpi." >&2
    exit 1
  fi
  about=$(shown_window)
  if ! poll 60 rect_of about >/dev/null; then
    echo "Windows names no About window of quorbel.exe at $dpi dpi." >&2
    exit 1
  fi
  take about "about-en-$percent"

  # A click beside the version line closes the About window; then the bar
  # is the one window.
  xdotool windowactivate --sync "$about" 2>/dev/null || true
  IFS='x+' read -r _ _ left top < <(rect_of about)
  xdotool mousemove "$((left + $(scaled 500)))" "$((top + $(scaled 60)))" click 1
  if ! poll 60 showing_other "$about"; then
    echo "The About window did not give way to the bar at $dpi dpi." >&2
    exit 1
  fi
  bar=$(shown_window)
  xdotool windowactivate --sync "$bar" 2>/dev/null || true
  if ! poll 30 focused "$bar"; then
    echo "The bar did not take the keyboard at $dpi dpi." >&2
    exit 1
  fi
  if ! poll 60 measures "$(scaled 56)" "$(scaled 552)"; then
    echo "The bar does not start at preset 24, vertical, at $dpi dpi: $(rect_of bar)." >&2
    exit 1
  fi
  take bar "bar-24-vertical-$percent"

  size_after space "$(scaled 552)" "$(scaled 56)"
  size_after plus "$(scaled 686)" "$(scaled 68)"
  size_after plus "$(scaled 820)" "$(scaled 80)"
  take bar "bar-36-horizontal-$percent"

  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
done
