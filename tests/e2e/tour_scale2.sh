#!/usr/bin/env bash
# The tour at Qt's scale factor 2, as on a high-density screen, on a screen
# large enough for the main window at twice its size: the same screens and
# checks, every size and place twice as many screen pixels. Its pictures go
# to tour-scale2/ in the build folder.
set -euo pipefail
export QT_SCALE_FACTOR=2 DISPLAY_SCREEN=1920x1440x24
scale=2
source "$(dirname "$0")/tour.sh"
