#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Huebix in Release (installing missing Debian packages first) and starts it. Only
# the program and its help file are built; scripts/test.sh builds the tests and the rest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
huebix_install_packages
huebix_build_program Release
exec "$HUEBIX_BUILD/bin/huebix" "$@"
