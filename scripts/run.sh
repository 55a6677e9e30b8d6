#!/usr/bin/env bash
# Set up, build and start the trainer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quotaro_install_missing
quotaro_build
exec "$QUOTARO_BUILD/app/quotaro"
