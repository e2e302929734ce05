#!/usr/bin/env bash
# Installs the Debian packages VELMORA needs to build, run and test; does
# nothing when they are all there already.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6-dev libgl-dev
  libfluidsynth-dev libopus-dev libpulse-dev libasound2-dev libxcb1-dev libx11-dev libwayland-dev libsdl2-dev fluid-soundfont-gm timgm6mb-soundfont
  pulseaudio pulseaudio-utils libasound2-plugins pipewire pipewire-pulse wireplumber dbus-daemon
  fonts-ipafont-gothic fonts-liberation
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick openbox strace weston mutter qt6-wayland
  desktop-file-utils appstream dpkg-dev file qt6-qpa-plugins
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
