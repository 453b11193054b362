#!/usr/bin/env bash
# deb_package.sh BUILD VERSION
# Builds the Debian package from the build folder and checks its name, its
# dependencies (from the shared libraries) and its files.
set -euo pipefail
build=$1 version=$2
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps missing (dpkg-dev)"; exit 77; }
command -v cpack >/dev/null || { echo "cpack missing"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/neka_"$version"_*.deb)
fail=0
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libicu libc6 qt6-qpa-plugins fonts-ipafont-gothic; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || { echo "wrong section"; fail=1; }
dpkg-deb -x "$deb" "$out/root"
for f in usr/bin/neka usr/bin/neka-tool usr/share/neka/seikaik.wav usr/share/neka/sample/kanji.nek \
         usr/share/applications/io.github.neka.Neka.desktop usr/share/icons/hicolor/scalable/apps/neka.svg \
         usr/share/metainfo/io.github.neka.Neka.metainfo.xml usr/share/man/man1/neka.1.gz; do
  [ -e "$out/root/$f" ] || { echo "package lacks $f"; fail=1; }
done
v=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$out/root/usr/bin/neka" --version) || fail=1
[ "$v" = "NEKA $version" ] || { echo "packaged neka --version said: $v"; fail=1; }
[ $fail -eq 0 ] && echo "package ok: $(basename "$deb")"
exit $fail
