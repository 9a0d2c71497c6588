#!/usr/bin/env bash
# Installs what building, running and testing Tarvo needs on Debian 12.
# Quick when everything is already there: it asks dpkg first and only calls apt-get for what is missing.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format-14 lld
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-image-formats-plugins qt6-qpa-plugins qt6-translations-l10n
  libgl-dev libcurl4-openssl-dev libssl-dev libgif-dev libxcb1-dev libqrencode-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ngspice xvfb xauth openbox poppler-utils zbar-tools python3 openssl xdg-utils shared-mime-info file
  fonts-liberation2 fonts-dejavu
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Tarvo needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
