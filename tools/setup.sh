#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), then configures and builds build/.
# Sourced by ./run and ./test; safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev                           # Widgets, Gui, PrintSupport, Test
  libgtest-dev libgmock-dev
  libbenchmark-dev                       # the benchmarks (-DPICTURECRAFT_BENCHMARKS=ON), optional
  fonts-ipafont-gothic                   # every user-facing text is Japanese
  qt6-translations-l10n                  # Qt's own buttons and dialogs in Japanese
  qt6-image-formats-plugins              # WebP and TIFF pictures
  libheif-dev                            # HEIC/HEIF pictures (its encoder makes the tests' samples)
  libtiff-dev                            # 16-bit TIFFs and BigTIFFs, and telling TIFF kinds apart
  libgif-dev                             # Twinlens's wiggle GIF is written with giflib
  python3-pil                            # the tests read MPO and GIF files back with Pillow
  poppler-utils                          # the print tests read back their PDF pages
  libcairo2-dev                          # the sharp PDF (page/sharpdocument.cpp)
  librsvg2-bin                           # the tests render the cutting machine's SVG
  dpkg-dev                               # dpkg-shlibdeps, for the Debian package's dependencies
  libopencv-core-dev libopencv-imgproc-dev  # the alignment module measures a stereo pair
  libopencv-features2d-dev libopencv-calib3d-dev  # ... matching features, straightening it
  desktop-file-utils appstream           # the install test validates the desktop entries
  clang libclang-rt-dev                  # tools/fuzz.sh: libFuzzer and the sanitizers
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${PICTURECRAFT_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja ${PICTURECRAFT_CMAKE_ARGS:-}
cmake --build "$build_dir" -j2
