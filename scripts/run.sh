#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Huebix in Release (installing missing Debian packages first) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
huebix_install_packages
huebix_build Release
exec "$HUEBIX_BUILD/bin/huebix" "$@"
