#!/usr/bin/env bash
# Installs what is missing, builds, makes the default installation in
# build/bin/db (both surveys, sample reference data) when there is none,
# and starts vexcom on it. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ ! -f build/bin/db/vex.db ]; then
  build/bin/vexctl install --dir build/bin
fi
build/bin/vexctl info --dir build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1366x768x24" build/bin/vexcom
fi
exec build/bin/vexcom
