#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fuzz stage (clang,
# its sanitizer and libFuzzer runtimes, llvm-symbolizer) and the run command need.
# Idempotent and quiet when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev
  qt6-translations-l10n
  libsqlite3-dev sqlite3
  zlib1g-dev libzip-dev zipcmp zipmerge ziptool unzip libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest
  clang libclang-rt-dev llvm
  poppler-utils xvfb xauth
  python3
  fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
