#!/usr/bin/env bash
# Builds quorbel.exe (the 32-bit Windows program) and starts it under Wine.
#
# With an X display in DISPLAY, the bar runs there until it is closed. Without
# one, the bar runs on a private virtual display: it is shown at every size
# preset in both orientations, a screenshot of each is saved under
# build/win32/screenshots/, their paths are printed, and the bar is stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh

echo "Building quorbel.exe ..."
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target quorbel quorbel_layout_host >/dev/null
exe=$root/build/win32/src/quorbel.exe

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEARCH=win32
  export WINEPREFIX=${WINEPREFIX:-$root/build/win32/wine/desktop32}
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (first start only; minutes where 32-bit code is emulated) ..."
    wine wineboot -i >/dev/null 2>&1
  fi
  echo "Starting $exe on display $DISPLAY"
  exec wine "$exe"
fi

state=$root/build/win32/showcase
shots=$root/build/win32/screenshots
env_script=$root/tests/e2e/env/e2e-env.sh
echo "No display: starting a private one (the first run creates the Wine prefixes, which takes minutes) ..."
bash "$env_script" start "$state" --win32 >/dev/null
tour=$(mktemp -d)
host=""
cleanup() {
  [ -n "$host" ] && kill "$host" 2>/dev/null
  bash "$env_script" stop "$state" >/dev/null 2>&1 || true
  rm -rf "$tour"
}
trap cleanup EXIT
# shellcheck disable=SC1091
. "$state/env.sh"
export DISPLAY WINEPREFIX=$QUORBEL_E2E_WINEPREFIX32

# wait_for FILE SECONDS: polls until FILE exists or SECONDS pass.
wait_for() {
  local deadline=$((SECONDS + $2))
  until [ -e "$1" ]; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$host" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
}

mkdir -p "$shots"
echo "Starting the bar ..."
wine "$root/build/win32/tests/e2e/quorbel_layout_host.exe" --tour "$tour" &
host=$!
step=1
limit=900
while [ $step -le 8 ]; do
  if ! wait_for "$tour/ready-$step" "$limit"; then
    echo "The bar did not show layout $step within $limit seconds." >&2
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
  step=$((step + 1))
  limit=120
done
wait "$host"
host=""
