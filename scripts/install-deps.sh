#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brickwright need.
# Shared by run.sh and test.sh; does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  # tool chain
  g++ cmake ninja-build pkg-config
  # tests, benchmarks, fuzzing (libFuzzer comes with clang's runtime)
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # 6502 assembler for the emulator's test programs and the code written into expanded images
  cc65
  # PNG output of the command-line tool and the emulator's screenshots; CRC-32 of state files and patches
  libpng-dev zlib1g-dev
  # SHA-1 for recognising the game's program before expanding an image
  nettle-dev
  # the desktop editor: Qt 6 Widgets, SDL2 for the joystick, a font for the Japanese interface
  qt6-base-dev libgl-dev libsdl2-dev fonts-ipafont-gothic
  # the English translation (lupdate, lrelease) and Qt's own Japanese texts
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # running the editor without a display
  xvfb xauth
)

missing=()
for package in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi
APT_OPTIONS=(-o DPkg::Lock::Timeout=300)
"${SUDO[@]}" apt-get "${APT_OPTIONS[@]}" update
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get "${APT_OPTIONS[@]}" install -y --no-install-recommends "${missing[@]}"
