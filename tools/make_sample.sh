#!/bin/sh
# Builds sample/kanji.nek from sample/questions.csv and checks the result.
#   tools/make_sample.sh [PATH/TO/neka-tool]
set -eu
tool=${1:-build/neka-tool}
root=$(cd "$(dirname "$0")/.." && pwd)
"$tool" import "$root/sample/questions.csv" "$root/sample/kanji.nek"
"$tool" check "$root/sample/kanji.nek"
