#!/usr/bin/env bash
# The performance bench: bench/run.sh [--smoke]
#
# Builds what it measures (the 64-bit build under build/win64, the 32-bit
# product under build/win32 for its size, the native micro-benchmarks under
# build/bench-native), starts its own virtual display, openbox and
# wineserver (tests/e2e/env/e2e-env.sh, state under build/bench/env), and
# prints one table: every figure of quorbel.exe beside the same figure of
# Wine's Notepad and of bare_window.exe, a bare Win32 window with the bar's
# 400 ms timer, all measured in this run, with their ratios.
#
#   start-up   process creation to the first window visible (polled every
#              millisecond by startup_probe.exe); for quorbel.exe that is the
#              About window, then a click on it and the bar visible; the
#              median of alternating rounds (15, 1 with --smoke); each round
#              also starts quorbel.exe with our stand-in for Word's
#              automation server (fake_word_server.exe) registered for
#              "Word.Application" without a version in the registry, once
#              answering after 2 s and once never, each server ended after
#              its start; and once with the same registry steps for a name
#              the bar never reads, the figure those two are held against;
#              and bare_controls_window.exe, the bare window with the bar's
#              manifest and its common controls initialised, and
#              shaped_window.exe, that window with the shape of the bar's
#              start besides: an owner window and a window of the About
#              window's size showing the About text in an edit box
#   memory     anonymous resident memory (RssAnon) and private memory
#              (Private_Clean + Private_Dirty of smaps_rollup) of the Wine
#              process, 2 s after the bar, Notepad and the bare window are up
#   idle CPU   user + system time of the same processes while the three idle
#              side by side (120 s, 3 s with --smoke)
#   insertion  insertion_bench.exe: the bar's code in-process, the median time
#              from the click timer's handler being called to the last
#              message, focus change or input event it sent returning
#              (200 firings each, 5 with --smoke), and below the table
#              the median time before and in each call of the sequence
#   32-bit     where this machine runs 32-bit code natively, the same
#              start-up rows for the 32-bit product and a 32-bit bare window
#              (each round starts them too); where it is emulated they are
#              not taken, and the table says so
#   size       quorbel.exe of both builds, as built and stripped
#   micro      Google Benchmark, CPU time per call, optimised native build
#
# The figures are printed, never judged: the bench fails only when it cannot
# take a figure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

smoke=false
case ${1:-} in
  --smoke) smoke=true ;;
  "") ;;
  *)
    echo "usage: $0 [--smoke]" >&2
    exit 64
    ;;
esac
if $smoke; then
  starts=1 idle_seconds=3 firings=5 micro_time=0.01
else
  starts=15 idle_seconds=120 firings=200 micro_time=0.5
fi

readonly wine64=/usr/lib/wine/wine64
readonly env_script=$root/tests/e2e/env/e2e-env.sh
readonly state=$root/build/bench/env
work=$(mktemp -d)

log() { echo "bench: $*" >&2; }
die() {
  log "$*"
  exit 1
}

build() {
  log "building"
  {
    cmake --preset win64 &&
      cmake --build build/win64 -j2 --target quorbel bare_window startup_probe insertion_bench \
        fake_word_server desktop_keeper bare_controls_window shaped_window &&
      cmake --preset win32 &&
      cmake --build build/win32 -j2 --target quorbel bare_window &&
      cmake -S . -B build/bench-native -DCMAKE_BUILD_TYPE=Release &&
      cmake --build build/bench-native -j2 --target quorbel_micro_bench
  } >"$work/build.log" 2>&1 || {
    tail -n 20 "$work/build.log" >&2
    die "the build failed"
  }
}

cleanup() {
  [ -e "$work/stop" ] || touch "$work/stop"
  touch "$work/keeper-stop"
  # The probes end their programs once the stop file is there.
  wait 2>/dev/null || true
  bash "$env_script" stop "$state" || true
  rm -rf "$work"
}

windows_path() { echo "Z:${1//\//\\}"; }

# The Unix process of the running Windows program whose path ends in NAME,
# in this bench's prefix.
unix_pid() {
  local name=$1 proc arg0
  for proc in /proc/[0-9]*; do
    arg0=$({ tr '\0' '\n' <"$proc/cmdline"; } 2>/dev/null | head -n 1) || continue
    [[ ${arg0,,} == "${name,,}" || ${arg0,,} == *"\\${name,,}" ]] || continue
    { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "${proc#/proc/}"
    return 0
  done
  return 1
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

# value FILE KEY: the number after KEY on its line of FILE.
# Wine's console ends the programs' lines in CR LF.
value() { awk -v k="$2" '{ sub(/\r$/, "") } $1 == k { print $2 }' "$1"; }

declare -A program=(
  [quorbel]=$(windows_path "$root/build/win64/src/quorbel.exe")
  [notepad]=notepad.exe
  [bare]=$(windows_path "$root/build/win64/bench/bare_window.exe")
  [barecc]=$(windows_path "$root/build/win64/bench/bare_controls_window.exe")
  [shaped]=$(windows_path "$root/build/win64/bench/shaped_window.exe")
  [quorbel32]=$(windows_path "$root/build/win32/src/quorbel.exe")
  [bare32]=$(windows_path "$root/build/win32/bench/bare_window.exe")
)
declare -A kind=([quorbel]=quorbel [notepad]=window [bare]=window [barecc]=window [shaped]=window [quorbel32]=quorbel
  [bare32]=window)
# The 32-bit programs run in the same prefix, through Wine's WoW64. Under
# qemu their figures would be the emulator's, so they are taken only where
# 32-bit code runs natively.
i386=$(bash "$root/cmake/i386-kind.sh")
readonly i386
programs32=()
[ "$i386" = native ] && programs32=(quorbel32 bare32)
declare -A exe=([quorbel]=quorbel.exe [notepad]=notepad.exe [bare]=bare_window.exe)
readonly probe=$root/build/win64/bench/startup_probe.exe

# Wine's desktop is held up for the whole run, as Windows' is (see
# tests/e2e/support/desktop_keeper.cpp): otherwise a start after a pause of a
# second, such as the registration of the Word stand-in, pays for the
# desktop's start.
hold_desktop() {
  "$wine64" "$root/build/win64/tests/e2e/desktop_keeper.exe" "$(windows_path "$work/keeper-stop")" \
    >"$work/keeper.out" 2>/dev/null &
  local deadline=$((SECONDS + 60))
  until grep -qs '^desktop_ready' "$work/keeper.out"; do
    grep -q '^error' "$work/keeper.out" && die "the desktop did not start: $(cat "$work/keeper.out")"
    [ "$SECONDS" -lt "$deadline" ] || die "the desktop did not start within a minute"
    sleep 0.1
  done
}

# start_once NAME OUT: one start, the program ended at once.
start_once() {
  "$wine64" "$probe" "${kind[$1]}" "${program[$1]}" >"$2" 2>/dev/null ||
    die "$1 did not start: $(cat "$2")"
}

# One round starts each program once: quorbel.exe, Notepad, the two bare
# windows and quorbel.exe with the stand-in Word server answering after 2 s
# and never (registered for that start only), and once after the same
# registry steps for a name that is not Word's ("word-none"): the Word rows
# are held against that start, which the same reg.exe runs precede; the
# rounds alternate their order, so every row meets the same machine.
measure_startup() {
  local round name order
  log "start-up: $starts alternating rounds"
  for ((round = 0; round < starts; round++)); do
    order=(quorbel notepad bare barecc shaped word-none word-2000 word-never "${programs32[@]}")
    ((round % 2 == 1)) &&
      order=("${programs32[@]}" word-never word-2000 word-none shaped barecc bare notepad quorbel)
    for name in "${order[@]}"; do
      case $name in
        word-*)
          register_word "${name#word-}"
          start_once quorbel "$work/start.out"
          unregister_word "${name#word-}"
          value "$work/start.out" visible_ms >>"$work/visible-$name"
          value "$work/start.out" bar_after_click_ms >>"$work/click-$name"
          ;;
        *)
          start_once "$name" "$work/start.out"
          value "$work/start.out" visible_ms >>"$work/visible-$name"
          if [ "${kind[$name]}" = quorbel ]; then
            value "$work/start.out" bar_after_click_ms >>"$work/bar-after-click-$name"
          fi
          ;;
      esac
    done
  done
}

readonly word_clsid='{6D1E3B0A-52C4-4F7B-9E2A-0C8B5D7A4E13}'

# A name the bar never reads, for the start with the same registry steps.
readonly unread_progid=Quorbel.BenchUnread

# word_progid DELAY|none: the name the stand-in is registered for.
word_progid() {
  if [ "$1" = none ]; then echo "$unread_progid"; else echo Word.Application; fi
}

# register_word DELAY|none: the stand-in server, answering after DELAY, for
# "Word.Application", or for a name the bar never reads (answering at once);
# unregister_word DELAY|none removes it and ends its servers.
register_word() {
  local server progid delay=$1
  progid=$(word_progid "$1")
  [ "$1" = none ] && delay=0
  server=$(windows_path "$root/build/win64/tests/e2e/fake_word_server.exe")
  # reg.exe has been seen to fail now and then between the starts: it is
  # tried again before the bench gives up, and then says what it answered.
  for _ in 1 2 3; do
    "$wine64" reg add "HKCR\\$progid\CLSID" /ve /d "$word_clsid" /f >"$work/reg.out" 2>&1 &&
      "$wine64" reg add "HKCR\CLSID\\$word_clsid\LocalServer32" /ve \
        /d "\"$server\" 9.0 $(windows_path "$work/word.log") $delay" /f >>"$work/reg.out" 2>&1 &&
      return 0
    sleep 1
  done
  die "cannot register the stand-in Word server: $(tr -d '\r' <"$work/reg.out")"
}
end_word_servers() {
  local pid
  while pid=$(unix_pid fake_word_server.exe); do
    kill -9 "$pid" 2>/dev/null || true
    while [ -e "/proc/$pid" ]; do sleep 0.05; done
  done
}
unregister_word() {
  "$wine64" reg delete "HKCR\\$(word_progid "$1")" /f >/dev/null 2>&1 || true
  "$wine64" reg delete "HKCR\CLSID\\$word_clsid" /f >/dev/null 2>&1 || true
  end_word_servers
}

# Memory and CPU of the three programs running side by side.
measure_idle() {
  local name pid
  declare -A pids=()
  local probes=()
  log "memory and idle CPU: ${idle_seconds} s"
  rm -f "$work/stop"
  for name in quorbel notepad bare; do
    "$wine64" "$probe" "${kind[$name]}" "${program[$name]}" "$(windows_path "$work/stop")" \
      >"$work/idle-$name.out" 2>/dev/null &
    probes+=($!)
  done
  for name in quorbel notepad bare; do
    local deadline=$((SECONDS + 120))
    until grep -qs '^pid ' "$work/idle-$name.out"; do
      grep -qs '^error' "$work/idle-$name.out" && die "$name: $(cat "$work/idle-$name.out")"
      [ "$SECONDS" -lt "$deadline" ] || die "$name did not start for the idle run"
      sleep 0.1
    done
    pids[$name]=$(unix_pid "${exe[$name]}") || die "no Unix process of $name"
  done
  sleep 2
  for name in quorbel notepad bare; do
    pid=${pids[$name]}
    awk '$1 == "RssAnon:" { print $2 }' "/proc/$pid/status" >"$work/anon-$name"
    awk '$1 == "Private_Clean:" || $1 == "Private_Dirty:" { s += $2 } END { print s }' \
      "/proc/$pid/smaps_rollup" >"$work/private-$name"
    awk '{ print $14 + $15 }' "/proc/$pid/stat" >"$work/cpu0-$name"
  done
  sleep "$idle_seconds"
  for name in quorbel notepad bare; do
    awk '{ print $14 + $15 }' "/proc/${pids[$name]}/stat" >"$work/cpu1-$name"
  done
  touch "$work/stop"
  wait "${probes[@]}"
}

measure_insertion() {
  log "insertion: $firings firings each"
  "$wine64" "$root/build/win64/bench/insertion_bench.exe" "$firings" >"$work/insertion.out" \
    2>/dev/null || die "the insertion bench failed: $(cat "$work/insertion.out")"
}

measure_micro() {
  log "micro-benchmarks"
  build/bench-native/bench/quorbel_micro_bench --benchmark_min_time="$micro_time" \
    --benchmark_format=csv 2>/dev/null >"$work/micro.csv" || die "the micro-benchmarks failed"
}

# ratio A B: A / B with two decimals, or a dash.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else printf "-" }'; }

row() {
  local figure=$1 q=$2 n=${3:-} b=${4:-}
  local rn=- rb=-
  [ -n "$n" ] && rn=$(ratio "$q" "$n")
  [ -n "$b" ] && rb=$(ratio "$q" "$b")
  printf '| %s | %s | %s | %s | %s | %s |\n' "$figure" "$q" "${n:--}" "${b:--}" "$rn" "$rb"
}

fmt() { awk -v v="$1" -v d="$2" 'BEGIN { if (v == "") print ""; else printf "%.*f", d, v }'; }

micro_ns() { awk -F, -v n="\"$1\"" '$1 == n { printf "%.0f", $4 }' "$work/micro.csv"; }

size_row() {
  local build=$1 strip=$2 file=$root/build/$1/src/quorbel.exe
  "$strip" -o "$work/stripped.exe" "$file"
  row "quorbel.exe $build, bytes as built / stripped" \
    "$(stat -c %s "$file") / $(stat -c %s "$work/stripped.exe")"
}

print_table() {
  local name
  declare -A visible anon private cpu
  for name in quorbel notepad bare; do
    visible[$name]=$(median <"$work/visible-$name")
    anon[$name]=$(fmt "$(awk '{ print $1 / 1024 }' "$work/anon-$name")" 2)
    private[$name]=$(fmt "$(awk '{ print $1 / 1024 }' "$work/private-$name")" 2)
    cpu[$name]=$(awk -v t="$(getconf CLK_TCK)" -v a="$(cat "$work/cpu0-$name")" \
      -v b="$(cat "$work/cpu1-$name")" 'BEGIN { printf "%.0f", (b - a) * 1000 / t }')
  done
  local click about bar
  click=$(median <"$work/bar-after-click-quorbel")
  about=${visible[quorbel]}
  bar=$(awk -v a="$about" -v c="$click" 'BEGIN { print a + c }')
  echo
  echo "| figure | Quorbel | Notepad | bare window | ÷ Notepad | ÷ bare |"
  echo "|---|---|---|---|---|---|"
  row "start to first window visible, ms (Quorbel: About)" "$(fmt "$about" 0)" \
    "$(fmt "${visible[notepad]}" 0)" "$(fmt "${visible[bare]}" 0)"
  row "start to bar visible after the click, ms" "$(fmt "$bar" 0)" \
    "$(fmt "${visible[notepad]}" 0)" "$(fmt "${visible[bare]}" 0)"
  row "click on the About window to bar visible, ms" "$(fmt "$click" 0)"
  row "start to About, ms (bare window: with the bar's manifest and common controls)" \
    "$(fmt "$about" 0)" "$(fmt "${visible[notepad]}" 0)" \
    "$(fmt "$(median <"$work/visible-barecc")" 0)"
  row "start to About, ms (bare window: also an owner window and the About text in an edit box)" \
    "$(fmt "$about" 0)" "$(fmt "${visible[notepad]}" 0)" \
    "$(fmt "$(median <"$work/visible-shaped")" 0)"
  local delay wabout wclick when
  declare -A wordabout wordbar
  for delay in none 2000 never; do
    wabout=$(median <"$work/visible-word-$delay")
    wclick=$(median <"$work/click-word-$delay")
    wordabout[$delay]=$wabout
    wordbar[$delay]=$(awk -v a="$wabout" -v c="$wclick" 'BEGIN { print a + c }')
    case $delay in
      none) when="no Word server, the same registry steps" ;;
      2000) when="Word server answering after 2 s" ;;
      never) when="Word server never answering" ;;
    esac
    row "start to About, $when, ms" "$(fmt "$wabout" 0)" \
      "$(fmt "${visible[notepad]}" 0)" "$(fmt "${visible[bare]}" 0)"
    row "start to bar, $when, ms" "$(fmt "${wordbar[$delay]}" 0)" \
      "$(fmt "${visible[notepad]}" 0)" "$(fmt "${visible[bare]}" 0)"
  done
  if [ ${#programs32[@]} -gt 0 ]; then
    local about32 click32 bare32
    about32=$(median <"$work/visible-quorbel32")
    click32=$(median <"$work/bar-after-click-quorbel32")
    bare32=$(median <"$work/visible-bare32")
    row "32-bit: start to About, ms (bare window: 32-bit)" "$(fmt "$about32" 0)" \
      "$(fmt "${visible[notepad]}" 0)" "$(fmt "$bare32" 0)"
    row "32-bit: start to bar visible after the click, ms" \
      "$(fmt "$(awk -v a="$about32" -v c="$click32" 'BEGIN { print a + c }')" 0)" \
      "$(fmt "${visible[notepad]}" 0)" "$(fmt "$bare32" 0)"
    row "32-bit: click on the About window to bar visible, ms" "$(fmt "$click32" 0)"
  else
    row "32-bit start-up, ms" "not taken: 32-bit code does not run natively here ($i386)"
  fi
  row "anonymous resident memory, MiB" "${anon[quorbel]}" "${anon[notepad]}" "${anon[bare]}"
  row "private memory, MiB" "${private[quorbel]}" "${private[notepad]}" "${private[bare]}"
  row "CPU time over ${idle_seconds} s idle, ms" "${cpu[quorbel]}" "${cpu[notepad]}" "${cpu[bare]}"
  row "insertion into Notepad, ms" "$(fmt "$(value "$work/insertion.out" notepad_ms)" 2)"
  row "insertion as an Alt code, target focused, ms" "$(fmt "$(value "$work/insertion.out" altcode_ms)" 2)"
  row "bring-forward, ms" "$(fmt "$(value "$work/insertion.out" bring_ms)" 2)"
  size_row win32 i686-w64-mingw32-strip
  size_row win64 x86_64-w64-mingw32-strip
  row "creation sequence (headless), ns" "$(micro_ns CreationSequence)"
  row "layout switch (headless), ns" "$(micro_ns LayoutSwitch)"
  row "size step (headless), ns" "$(micro_ns SizeStep)"
  row "GetData, ns" "$(micro_ns GetData)"
  echo
  echo "starts: $starts each; idle: ${idle_seconds} s; insertion: $firings firings; $(date -u '+%F %H:%M UTC')"
  echo
  echo "With a Word server, as a ratio of the start after the same registry steps without one:"
  for delay in 2000 never; do
    when="answering after 2 s"
    [ "$delay" = never ] && when="never answering"
    printf '  %-20s start to About %s, start to bar %s\n' "$when:" \
      "$(ratio "${wordabout[$delay]}" "${wordabout[none]}")" \
      "$(ratio "${wordbar[$delay]}" "${wordbar[none]}")"
  done
  echo
  echo "Where an insertion's time goes: each call to or about another window, in order,"
  echo "with the median milliseconds before it (the bar's own work and the messages"
  echo "it handles meanwhile) and in it; \"..\" marks a call made inside the one above."
  echo
  awk '{ sub(/\r$/, "") } $1 ~ /_profile$/ { sub(/_profile$/, "", $1); printf "  %-8s %s. %-20s before %8s  in %8s\n", $1, $2, $3, $5, $7 }' \
    "$work/insertion.out"
}

build
trap cleanup EXIT
bash "$env_script" start "$state" >/dev/null 2>&1 || die "the display and Wine did not start"
# shellcheck source=/dev/null
. "$state/env.sh"
export WINEPREFIX=$QUORBEL_E2E_WINEPREFIX64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
hold_desktop
measure_startup
measure_idle
measure_insertion
measure_micro
print_table
