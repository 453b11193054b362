#!/usr/bin/env bash
# validate.sh desktop FILE | metainfo FILE
set -u
kind=$1 file=$2
case $kind in
  desktop)
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (desktop-file-utils)"; exit 77; }
    out=$(desktop-file-validate "$file" 2>&1); rc=$?
    echo "$out"
    # Hints are advice; errors and warnings fail.
    [ $rc -eq 0 ] && ! grep -qE '(error|warning):' <<<"$out" ;;
  metainfo)
    command -v appstreamcli >/dev/null || { echo "appstreamcli missing (appstream)"; exit 77; }
    appstreamcli validate --no-net --explain "$file" ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
