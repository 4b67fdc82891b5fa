#!/usr/bin/env bash
# Takes a picture of the running editor under a virtual display (how docs/editor.png was made).
#   scripts/screenshot.sh ROM.nes OUT.png [SETTINGS.reg]
# SETTINGS.reg, when given, is the settings file the editor starts from (window placements,
# view options); otherwise it starts from the first-run layout.
# Needs the Release build and the Debian packages xvfb, x11-apps (xwd) and netpbm.
set -euo pipefail
cd "$(dirname "$0")/.."
rom=$(realpath "$1")
out=$2
for tool in xvfb-run xwd xwdtopnm pnmcut pnmtopng; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (apt-get install xvfb x11-apps netpbm)" >&2; exit 1; }
done
# Settings of its own: the first-run layout, or the given settings file.
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
if [ $# -ge 3 ]; then
  mkdir -p "$XDG_CONFIG_HOME/Brickwright_Ex"
  cp "$3" "$XDG_CONFIG_HOME/Brickwright_Ex/settings.reg"
fi
raw=$(mktemp --suffix=.xwd)
# The frame takes three quarters of the 1440 x 960 screen: 1080 x 720 at the top left.
xvfb-run -a -s "-screen 0 1440x960x24" sh -c \
  "build/release/src/brickwright '$rom' & pid=\$!; sleep 4; xwd -root -silent > '$raw'; kill \$pid"
xwdtopnm "$raw" 2>/dev/null | pnmcut -left 0 -top 0 -width 1080 -height 720 | pnmtopng > "$out"
rm -rf "$raw" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
echo "screenshot.sh: wrote $out"
