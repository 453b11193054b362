#!/usr/bin/env bash
# install_layout.sh BUILD VERSION
# Installs the build into a temporary prefix, checks the GNU layout and runs
# the installed programs from another folder without a display.
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
need bin/neka
need bin/neka-tool
for w in seikaik matigai taihenk yokuk mousukosik; do need "share/neka/$w.wav"; done
need share/neka/sample/kanji.nek
need share/neka/sample/clrt.jpg
need share/applications/io.github.neka.Neka.desktop
need share/metainfo/io.github.neka.Neka.metainfo.xml
need share/icons/hicolor/scalable/apps/neka.svg
need share/icons/hicolor/48x48/apps/neka.png
need share/icons/hicolor/256x256/apps/neka.png
need share/man/man1/neka.1.gz
need share/man/man1/neka-tool.1.gz
[ -e "$prefix/lib/neka" ] && { echo "old one-folder layout still installed"; fail=1; }
[ -x "$prefix/bin/neka" ] || { echo "bin/neka not executable"; fail=1; }

# The manual pages format without warnings.
if command -v man >/dev/null; then
  for p in neka neka-tool; do
    warn=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$p.1.gz" 2>&1 >/dev/null || true)
    [ -z "$warn" ] || { echo "man $p: $warn"; fail=1; }
  done
fi

# --version and --help answer on the terminal with no display at all, run
# from a folder that is neither the build nor the install.
cd "$root"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@"; }
out=$(run "$prefix/bin/neka" --version) || { echo "neka --version failed"; fail=1; }
[ "$out" = "NEKA $version" ] || { echo "neka --version said: $out"; fail=1; }
out=$(run "$prefix/bin/neka" --help) || { echo "neka --help failed"; fail=1; }
grep -q -- '--version' <<<"$out" || { echo "neka --help said: $out"; fail=1; }
# An unknown option is refused (once the window system is up) with a message.
set +e
err=$(QT_QPA_PLATFORM=offscreen timeout 20 "$prefix/bin/neka" --no-such-option 2>&1 >/dev/null)
rc=$?
set -e
[ $rc -eq 1 ] && grep -q 'no-such-option' <<<"$err" || { echo "unknown option: rc=$rc: $err"; fail=1; }
run "$prefix/bin/neka-tool" --help >/dev/null || { echo "neka-tool --help failed"; fail=1; }
run "$prefix/bin/neka-tool" check "$prefix/share/neka/sample/kanji.nek" >/dev/null ||
  { echo "neka-tool check on the installed sample failed"; fail=1; }
[ $fail -eq 0 ] && echo "install layout ok"
exit $fail
