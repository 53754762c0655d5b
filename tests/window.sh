#!/usr/bin/env bash
# The real window on a small and a large screen: where it first opens, that it comes back where the player left it,
# and that a stored place which can no longer be reached, or is damaged, gives way to the default. Takes the build
# folder. There is no window manager on those two screens, so the usable area is the whole screen. On two more,
# openbox and then fluxbox frame the window, which has to come back where it was, maximised or full screen if it
# was, and keep its place from before for when it is restored.
set -euo pipefail
game=$1/bin/measure-twice
fail() {
  echo "$1" >&2
  exit 1
}

if [ $# = 1 ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  # An X server left with no client starts afresh, and refuses the next run's connection meanwhile.
  xvfb-run -a -s "-screen 0 2560x1440x24 -noreset" "$0" "$1" large "$scratch"
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$1" small "$scratch"
  for manager in openbox fluxbox; do
    xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$(dirname "$0")/managed" $manager "$0" "$1" $manager "$scratch"
  done
  exit
fi
scratch=$3
log=$scratch/log
export XDG_DATA_HOME=$scratch/home
case $2 in openbox | fluxbox) XDG_DATA_HOME=$scratch/$2 ;; esac

# Starts the game and waits for its window; `place` gives the inside as "X Y WIDTH HEIGHT", and `close` ends it as
# a player would. Under a window manager xdotool's place is off by the frame, so xwininfo is asked.
open() {
  "$game" "$@" 2>>"$log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name "Measure Twice" | head -1) || fail "no window: $(tail "$log")"
  sleep 1
}
place() { xwininfo -id "$window" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | xargs; }
close() {
  sleep 1.5 # the preferences reach the disk within a second
  kill -TERM "$pid"
  wait "$pid" || fail "it did not close cleanly: $(tail "$log")"
}
# expectPlace "X Y WIDTH HEIGHT" WHY [OPTION]...
expectPlace() {
  open "${@:3}"
  [ "$(place)" = "$1" ] || fail "$2: the window was at $(place), not $1"
  close
}
store() { printf '%s\n' "$1" >"$(find "$XDG_DATA_HOME" -name preferences.json)"; }
storePlace() { # X Y WIDTH HEIGHT
  store "{\"WindowX\": {\"int\": $1}, \"WindowY\": {\"int\": $2}, \"WindowWidth\": {\"int\": $3}, \"WindowHeight\": {\"int\": $4}}"
}

# What the window manager says of the window: "maximised", "full screen" or "normal".
state() {
  case $(xprop -id "$window" _NET_WM_STATE) in
    *FULLSCREEN*) echo "full screen" ;;
    *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) echo maximised ;;
    *) echo normal ;;
  esac
}
# expectState STATE ["X Y WIDTH HEIGHT"] WHY: waits a while for the window manager to get there.
expectState() {
  local expected=${3:+$2} why=${3:-$2}
  for _ in $(seq 50); do
    [ "$(state)" = "$1" ] && [ -z "$expected" -o "$(place)" = "$expected" ] && return
    sleep 0.1
  done
  fail "$why: the window was $(state) at $(place), not $1${expected:+ at $expected}"
}
both=add,maximized_vert,maximized_horz

if [ "$2" = large ]; then
  expectPlace "128 72 2304 1296" "at first on 2560x1440"
  open
  xdotool windowsize "$window" 1600 900 windowmove "$window" 900 500
  close
  expectPlace "900 500 1600 900" "after a restart"
  expectPlace "0 0 2560 1440" "with --fullscreen" --fullscreen
  expectPlace "900 500 1600 900" "after a run with --fullscreen"
  store '{"WindowX": {"int": 0}, "WindowY": {"int": 0}, "WindowWidth": {"int": 1280}, "WindowHeight": {"int": 720},
          "WindowFullscreen": {"int": 1}}'
  expectPlace "0 0 2560 1440" "full screen"
  store '{"WindowX": {"int": 900}, "WindowY": {"int": 500}, "WindowWidth": {"int": 1600}, "WindowHeight": {"int": 900}}'
elif [ "$2" = small ]; then
  expectPlace "56 127 912 513" "with a place from a larger screen"
  for damaged in '{"WindowX": {"int": 2000}, "WindowY": {"int": 100}, "WindowWidth": {"int": 800}, "WindowHeight": {"int": 450}}' \
    '{"WindowX": {"int": 10}, "WindowY": {"int": 10}, "WindowWidth": {"float": 800}, "WindowHeight": {"int": 450}}' \
    '{"WindowX": {"int": 10}, "WindowY": {"int": 10}, "WindowWidth": {"int": 100}, "WindowHeight": {"int": 50}}' \
    '{"WindowX": {"int": 10}, "WindowY": "no'; do
    store "$damaged"
    expectPlace "56 127 912 513" "with $damaged"
  done
  grep -q "The preferences are damaged" "$log" || fail "no word of the damaged preferences"
else
  # Its frame goes where it is moved, so the inside lands off by the frame's size.
  open
  xdotool windowsize "$window" 1280 720 windowmove "$window" 200 150
  sleep 0.5
  left=$(place)
  close
  for restart in 1 2 3; do expectPlace "$left" "after restart $restart under a window manager"; done

  open
  wmctrl -r "Measure Twice" -b $both
  expectState maximised "maximised"
  close
  open
  expectState maximised "after a restart maximised"
  wmctrl -r "Measure Twice" -b remove,maximized_vert,maximized_horz
  expectState normal "$left" "restored after a restart maximised"
  wmctrl -r "Measure Twice" -b toggle,fullscreen
  expectState "full screen" "0 0 1920 1080" "full screen through the window manager"
  wmctrl -r "Measure Twice" -b toggle,fullscreen
  expectState normal "$left" "out of full screen through the window manager"
  wmctrl -r "Measure Twice" -b toggle,fullscreen
  expectState "full screen" "full screen again"
  close
  open
  expectState "full screen" "0 0 1920 1080" "after a restart full screen"
  wmctrl -r "Measure Twice" -b toggle,fullscreen
  expectState normal "$left" "out of full screen after a restart"
  close
  expectPlace "$left" "after leaving full screen"

  # Half off the right edge, as after a display shrank, its title is still in reach; with the top off every
  # display, or more than half of it off, it is not. fluxbox keeps the bottom 20 pixels for its toolbar, which
  # leaves a smaller usable area for the default.
  case $2 in
    openbox) default="96 54 1728 972" ;;
    fluxbox) default="112 53 1696 954" ;;
  esac
  for stored in "1400 200 1000 562:1400 200 1000 562" "200 -300 1280 720:$default" "1500 200 1280 720:$default"; do
    storePlace ${stored%:*}
    expectPlace "${stored#*:}" "stored at ${stored%:*}"
  done
fi
! grep '^error:' "$log" || fail "it logged errors"
