#!/usr/bin/env bash
# Takes a picture of the running editor under a virtual display (how docs/editor.png was made).
#   scripts/screenshot.sh ROM.nes OUT.png
# The editor starts as on a first start, with settings of its own: no stored placements.
# Needs the Release build and the Debian packages xvfb, x11-apps (xwd) and netpbm.
set -euo pipefail
cd "$(dirname "$0")/.."
rom=$(realpath "$1")
out=$2
for tool in xvfb-run xwd xwdtopnm pnmcut pnmtopng; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (apt-get install xvfb x11-apps netpbm)" >&2; exit 1; }
done
# Settings of its own, none stored: the first start's layout.
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
raw=$(mktemp --suffix=.xwd)
# The frame takes nine tenths of the 1440 x 960 screen, centred: 1296 x 864 at (72, 48).
xvfb-run -a -s "-screen 0 1440x960x24" sh -c \
  "build/release/src/brickwright '$rom' & pid=\$!; sleep 4; xwd -root -silent > '$raw'; kill \$pid"
xwdtopnm "$raw" 2>/dev/null | pnmcut -left 72 -top 48 -width 1296 -height 864 | pnmtopng > "$out"
rm -rf "$raw" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
echo "screenshot.sh: wrote $out"
