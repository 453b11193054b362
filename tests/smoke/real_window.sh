#!/usr/bin/env bash
# Starts the real program in a real X window, waits for the main menu,
# presses 終了 and expects a clean exit.  Screenshots of the splash and the
# menu are left in $SHOT_DIR (default: the current folder).
set -u
program=$1
folder=$2
shots=${SHOT_DIR:-$PWD}

cd "$folder" || exit 1
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

find_window() {  # find_window TITLE-PART SECONDS
  local end=$((SECONDS + $2)) w=""
  while [ $SECONDS -lt $end ]; do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

splash=$(find_window '^NEKA$' 20) || { echo "splash window did not appear"; exit 1; }
sleep 0.5
import -window root "$shots/smoke-splash.png" 2>/dev/null || true

menu=$(find_window 'メニュー' 20) || { echo "menu window did not appear"; exit 1; }
sleep 0.5
import -window root "$shots/smoke-menu.png" 2>/dev/null || true

# 終了 is the seventh button; Tab from 新規作成 reaches it after five steps.
xdotool windowfocus --sync "$menu" 2>/dev/null || true
xdotool key --window "$menu" Tab Tab Tab Tab Tab space
for _ in $(seq 1 50); do
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    rc=$?
    trap - EXIT
    [ $rc -eq 0 ] && { echo "clean exit"; exit 0; }
    echo "program exited with $rc"; exit 1
  fi
  sleep 0.1
done
echo "program still running after 終了"
exit 1
