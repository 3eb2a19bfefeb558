#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orsolan need,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev
  libhunspell-dev hunspell-en-us  # spell-checking of the text areas, American English
  fontconfig fonts-urw-base35 fonts-liberation2
  xvfb  # the random-use test runs the window on a private X display
  locales  # the number-text test runs once more under a comma-decimal locale
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale for the number-text test; the test skips without one.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "Could not make the de_DE.UTF-8 locale; its test will skip."
fi
