#!/usr/bin/env bash
# Set up, build and run the whole test suite headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quotaro_install_missing
quotaro_build
cd "$QUOTARO_BUILD"
# Most tests use Qt's offscreen platform; the few that need a real window get
# the X server that xvfb-run provides.
QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
