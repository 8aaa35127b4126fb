#!/usr/bin/env bash
# packaging/check-package.sh [BUILD_DIR]: builds the Debian package in BUILD_DIR (build/ by
# default), installs it with apt-get as a user would, checks that each installed program starts
# and tells the version, and removes the package again. Run as root; any failure stops it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")

cmake --build "$build_dir" -j2 --target package
deb="$build_dir/picturecraft_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package: no package $deb" >&2; exit 1; }

remove() { DEBIAN_FRONTEND=noninteractive apt-get remove -y picturecraft >/dev/null; }
DEBIAN_FRONTEND=noninteractive timeout 300 apt-get install -y "$deb"
trap remove EXIT

# The installed files, not the build's: run from / with the build's folders off the path.
cd /
check_version() {
  local program=$1 expected="$1 $version"
  local told status=0
  told=$(QT_QPA_PLATFORM=offscreen timeout 20 "/usr/bin/$program" --version) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "check-package: '/usr/bin/$program --version' failed with exit code $status" >&2
    exit 1
  fi
  if [ "$told" != "$expected" ]; then
    echo "check-package: '/usr/bin/$program --version' told '$told', not '$expected'" >&2
    exit 1
  fi
  echo "check-package: $told"
}
for program in picturecraft whirlfold cubefold twinlens; do
  check_version "$program"
done

# --align auto opens the alignment module from the installed module folder.
photograph="$root/testdata/pictures/astronaut-320x240.jpg"
aligned=$(mktemp --suffix=.bmp)
told=$(timeout 20 /usr/bin/picturecraft twinlens --align auto -o "$aligned" "$photograph" \
  "$photograph" 2>&1) || { echo "check-package: --align auto failed: $told" >&2; exit 1; }
rm -f "$aligned"
[ "$told" = "shift=0,0
depth=0.0% colour=kept crop=640×480" ] || { echo "check-package: --align auto told '$told'" >&2; exit 1; }
echo "check-package: --align auto" $told
