#!/usr/bin/env bash
# Builds QuaZip (the zip reader behind .xlsx lists) for 64-bit Windows
# against the Qt in the cache. Upstream's 1.7.2: Debian's 1.4 needs Qt's
# Core5Compat for its text codecs, which this program never uses.
# Reused while this recipe and the Qt under it are unchanged.
# Usage: build-quazip.sh <prefix> <scratch folder> <Qt prefix>
# CENHE_QUAZIP_GIT names where to clone from (a mirror when GitHub is out
# of reach).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$1
scratch=$2
qt=$3
source_git=${CENHE_QUAZIP_GIT:-https://github.com/stachenov/quazip.git}
recipe=$(cat "$here/build-quazip.sh" "$here/mingw-toolchain.cmake" "$qt/.recipe" | sha256sum | cut -c1-16)
if [ "$(cat "$prefix/.recipe" 2>/dev/null)" = "$recipe" ]; then
  echo "build-quazip: QuaZip for Windows is in $prefix" >&2
  exit 0
fi

rm -rf "$prefix" "$scratch"
mkdir -p "$scratch"
git clone -q --depth 1 -b v1.7.2 "$source_git" "$scratch/src"
CENHE_MINGW_PREFIX="$qt" cmake -S "$scratch/src" -B "$scratch/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=ON -DQUAZIP_QT_MAJOR_VERSION=6 \
  -DQUAZIP_ENABLE_QTEXTCODEC=OFF -DQUAZIP_BZIP2=OFF -DQUAZIP_FETCH_LIBS=OFF \
  -DQUAZIP_ENABLE_TESTS=OFF >"$scratch/configure.log"
cmake --build "$scratch/build" --parallel "$(nproc)"
cmake --install "$scratch/build" >/dev/null
# 1.7.2's package file asks for Core5Compat whatever the build used.
sed -i 's/COMPONENTS Core Core5Compat)/COMPONENTS Core)/' "$prefix"/lib/cmake/QuaZip-Qt6-*/QuaZip-Qt6Config.cmake
echo "$recipe" >"$prefix/.recipe"
rm -rf "$scratch"
