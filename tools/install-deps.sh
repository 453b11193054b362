#!/usr/bin/env bash
# Installs what NEKA needs to build, run and test on Debian 12 (as root, or
# through sudo otherwise).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libicu-dev fonts-ipafont
          xvfb xauth xdotool imagemagick poppler-utils libbenchmark-dev
          desktop-file-utils appstream dpkg-dev clang)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
