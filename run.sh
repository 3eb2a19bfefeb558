#!/usr/bin/env bash
# Installs what is missing, builds Orsolan and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-deps.sh
exec make run
