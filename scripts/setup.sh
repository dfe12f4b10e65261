#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libglx-mesa0 libgl1-mesa-dri
  libassimp-dev libsndfile1-dev libsdl2-dev libaubio-dev libespeak-ng-dev
  libavcodec-dev libavformat-dev libswscale-dev libswresample-dev ffmpeg
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth fonts-liberation2 fonts-dejavu-core poppler-utils
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev desktop-file-utils appstream xdg-utils shared-mime-info
  dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
