#!/usr/bin/env bash
# Installs what building, running and testing Tarvo needs on Debian 12, and makes the comma locales
# the tests run the program in (it_IT.UTF-8, de_DE.UTF-8).
# Quick when everything is already there: it asks dpkg and the C library first and only calls
# apt-get and localedef for what is missing.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format-14 mold
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-image-formats-plugins qt6-qpa-plugins qt6-translations-l10n
  libgl-dev libcurl4-openssl-dev libssl-dev libgif-dev libxcb1-dev libxcb-randr0-dev libqrencode-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ngspice xvfb xauth openbox poppler-utils zbar-tools python3 openssl xdg-utils shared-mime-info file
  fonts-liberation2 fonts-dejavu locales
)
# Locales whose decimal separator is a comma: a program started in one must read, write and show
# its numbers whole, and the tests switch into them.
locales=(it_IT de_DE)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

# locale -a lists the made locales as it_IT.utf8 whatever spelling made them.
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "$l.utf8" || missing_locales+=("$l")
done

[[ ${#missing[@]} -eq 0 && ${#missing_locales[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Tarvo needs these Debian packages and locales. Install and make them with:" >&2
  [[ ${#missing[@]} -eq 0 ]] || echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  for l in "${missing_locales[@]}"; do
    echo "  sudo localedef -i $l -f UTF-8 $l.UTF-8" >&2
  done
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
