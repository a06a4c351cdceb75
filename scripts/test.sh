#!/usr/bin/env bash
# Builds Huebix and runs every test under a virtual X server, so no display is needed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
huebix_install_packages
huebix_build Release
cd "$HUEBIX_BUILD"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
