#!/usr/bin/env bash
# Builds Qt base for 64-bit Windows from Debian's source of the host's Qt
# version, installed into the folder given (the cache). Reused while this
# recipe is unchanged: the stamp in <prefix>/.recipe names it.
# Usage: build-qt.sh <prefix> <scratch folder>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$1
scratch=$2
recipe=$(cat "$here/build-qt.sh" "$here/mingw-toolchain.cmake" "$here/wintab-prefix.h" | sha256sum | cut -c1-16)
if [ "$(cat "$prefix/.recipe" 2>/dev/null)" = "$recipe" ]; then
  echo "build-qt: Qt for Windows is in $prefix" >&2
  exit 0
fi

rm -rf "$prefix" "$scratch"
mkdir -p "$scratch"
cd "$scratch"
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
echo "build-qt: fetching the source of qt6-base $version" >&2
apt-get source -qq "qt6-base=$version" >/dev/null
src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# The windows platform plugin includes wintab.h and pktdef.h from here.
wintab=$src/src/3rdparty/wintab
mkdir -p "$wintab"
for header in wintab pktdef; do
  cat "$here/wintab-prefix.h" "/usr/include/wine/wine/windows/$header.h" >"$wintab/$header.h"
done

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
bundled=()
for lib in zlib pcre2 freetype harfbuzz png jpeg doubleconversion; do
  bundled+=("-DFEATURE_system_$lib=OFF")
done
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
  "${bundled[@]}" "${launcher[@]}" >configure.log
cmake --build build --parallel "$(nproc)"
cmake --install build >/dev/null
echo "$recipe" >"$prefix/.recipe"
rm -rf "$scratch"
