#!/usr/bin/env bash
# Runs a command on a virtual screen of its own, under a window manager, with the palette of a
# light, a dark or a high-contrast desktop (see scripts/lib/desktop.sh):
#   on-desktop.sh light|dark|high-contrast <command> [arguments]
set -euo pipefail

desktop=$1
shift
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/lib/harness.sh"
source "$scripts/lib/desktop.sh"

harness_begin
use_desktop "$desktop" "$harness_dir"
export KAZUYOMI_TEST_DESKTOP=$desktop QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
harness_desktop 1280x860x24
harness_wm

"$@"
