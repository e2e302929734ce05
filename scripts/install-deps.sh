#!/usr/bin/env bash
# Installs the Debian packages VELMORA needs, as root or through sudo:
#   scripts/install-deps.sh game    what the game needs to build and run
#   scripts/install-deps.sh tests   that, and what its tests need besides
# Does nothing when they are all there already: no apt-get, no sudo, no network.
# Every name is a real package, never a virtual one (dpkg never shows a
# virtual package installed, and it would be asked for at every start).
set -euo pipefail
game=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev qt6-qpa-plugins qt6-wayland
  libfluidsynth-dev libopus-dev libpulse-dev libasound2-dev libxcb1-dev libx11-dev libwayland-dev libsdl2-dev libdbus-1-dev
  fluid-soundfont-gm fonts-ipafont-gothic fonts-liberation
)
tests=(
  timgm6mb-soundfont pulseaudio pulseaudio-utils libasound2-plugins pipewire pipewire-pulse wireplumber dbus-daemon
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick openbox strace weston mutter
  desktop-file-utils appstream dpkg-dev file lintian man-db
)
case "${1:-}" in
  game) packages=("${game[@]}") ;;
  tests) packages=("${game[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 game|tests" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
