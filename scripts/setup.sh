#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds Varnel into build/: the targets given (the
# program alone for the run command), or everything with the tests.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)

PACKAGES=(build-essential cmake ninja-build mold pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6sql6-mysql libgl1-mesa-dev qt6-qpa-plugins
  libcurl4-openssl-dev libxlsxwriter-dev libmariadb-dev ccache
  mariadb-server-core mariadb-client galera-4 mariadb-backup python3 python3-pyftpdlib openssl unzip fonts-dejavu-core
  librsvg2-bin desktop-file-utils appstream qt6-translations-l10n
  qt6-webengine-dev qt6-webchannel-dev libjs-leaflet
  libofx-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$ROOT/build" -j"$(nproc)" "${targets[@]}"
