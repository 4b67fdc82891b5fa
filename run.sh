#!/usr/bin/env bash
# Installs what is missing, builds the Release build and starts the editor.
#   ./run.sh [ROM.nes]
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [[ -x build/release/src/brickwright ]]; then
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "        Start the editor under a virtual display instead: xvfb-run ./run.sh ${1:-}" >&2
    exit 1
  fi
  exec build/release/src/brickwright "$@"
fi

# Until the desktop editor is built, show what the command-line tool sees in the image.
echo "The editor window comes with the desktop shell; here is what brickwright-cli sees."
if [[ $# -ge 1 ]]; then
  exec build/release/cli/brickwright-cli info "$1"
fi
exec build/release/cli/brickwright-cli --help
