#!/usr/bin/env bash
# End-to-end: the intro fades in under a compositing manager, as on a
# desktop (only it draws the intro's opacity); tests/e2e/fade-samples.py
# watches the screen. Linux only.
#
#   fade.sh VELMORA_EXE SAMPLE.hof
set -euo pipefail
[[ $1 != *.exe ]] || { echo "FAIL: the fade is tested on Linux only" >&2; exit 1; }
# shellcheck source=driver.sh
. "$(dirname "$0")/driver.sh" "$1" "$2"

# Now and then the compositor does not come up on a display that has just
# started: one that has not registered within five seconds is started anew.
compositor_up=""
for attempt in 1 2 3; do
  xcompmgr >>"$work/xcompmgr.log" 2>&1 &
  compositor_pid=$!
  for _ in $(seq 100); do
    xdotool search --name '^xcompmgr$' >/dev/null 2>&1 && { compositor_up=yes; break 2; }
    kill -0 "$compositor_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "compositor attempt $attempt did not register" >>"$work/xcompmgr.log"
  kill "$compositor_pid" 2>/dev/null || true
done
[ -n "$compositor_up" ] || fail "the compositing manager did not start"

python3 "$(dirname "$0")/fade-samples.py" 60 >"$work/fade.log" 2>&1 &
sampler_pid=$!
wait_for 10 "the fade sampler" grep -q '^ready' "$work/fade.log"

start_program
wait "$sampler_pid" || fail "$(cat "$work/fade.log")"
cat "$work/fade.log"
wait_for_main_window >/dev/null
finish fade
