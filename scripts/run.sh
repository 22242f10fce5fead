#!/usr/bin/env bash
# Installs what is missing, builds, makes the default installation in
# build/bin/db (both surveys, sample reference data) when there is none,
# and shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ ! -f build/bin/db/vex.db ]; then
  build/bin/vexctl install --dir build/bin
fi
build/bin/vexctl info --dir build/bin
