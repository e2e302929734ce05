#!/usr/bin/env bash
# Builds the Debian package from a release build of its own and checks what it
# holds and needs.
set -euo pipefail
source_dir=$1
build=$2
version=$3
out=$build
fail() { echo "$*"; exit 1; }

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_DEBIAN_LAYOUT=ON "${launcher[@]}" > /dev/null
cmake --build "$build" -j2 > "$out/build.log" || { tail -n 30 "$out/build.log"; exit 1; }
rm -f "$build"/velmora_*.deb
(cd "$build" && cpack -G DEB > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb="$build/velmora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $deb"

# What the package holds and needs.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6svg6 libfluidsynth3 qt6-qpa-plugins sf2-soundfont-gm fonts-ipafont-gothic fonts-liberation; do
  [[ "$depends" == *"$need"* ]] || fail "the package does not depend on $need"
done
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
if readelf -d "$contents/usr/lib/games/velmora/velmora" | grep -q 'libasan\|libubsan'; then
  fail "the package holds a sanitizer build"
fi

echo "built $deb"
