#!/usr/bin/env bash
# Cross-builds 岑禾 for 64-bit Windows on Debian 12: Qt base and QuaZip for
# mingw-w64 once into a cache (~/.cache/cenhe/mingw, or $CENHE_MINGW_CACHE),
# then the program and its tests, a folder that runs as it is, a portable
# .zip of it and the installer, all in build-windows/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
windows=$top/scripts/windows
cache=${CENHE_MINGW_CACHE:-$HOME/.cache/cenhe/mingw}
out=${CENHE_WINDOWS_BUILD_DIR:-$top/build-windows}

# The host build first: it draws the icons the Windows build embeds.
CENHE_EXTRA_PACKAGES="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 wine libwine-dev
  nsis dpkg-dev ninja-build git zip unzip xvfb xauth poppler-utils" \
  CENHE_SETUP_TARGETS=make_icons "$top/scripts/setup.sh"
"$windows/enable-sources.sh"
"$windows/build-qt.sh" "$cache/qt" "$cache/qt-build"
"$windows/build-quazip.sh" "$cache/quazip" "$cache/quazip-build" "$cache/qt"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CENHE_MINGW_PREFIX="$cache/qt;$cache/quazip"
cmake -S "$top" -B "$out/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows/mingw-toolchain.cmake" \
  -DCMAKE_PREFIX_PATH="$cache/quazip" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DCENHE_MAKE_ICONS="${CENHE_BUILD_DIR:-$top/build}/resources/make_icons" \
  "${launcher[@]}" >/dev/null
cmake --build "$out/build" --parallel "$(nproc)"

version=$(cat "$out/build/cenhe-version.txt")
folder=$out/岑禾-$version
"$windows/lay-out.sh" "$out/build" "$folder" "$cache/qt" "$cache/quazip"
(cd "$out" && rm -f "岑禾-$version.zip" && zip -qr "岑禾-$version.zip" "岑禾-$version")

# The uninstaller removes exactly the files laid out, deepest folder last.
filelist=$out/uninstall-files.nsh
(
  cd "$folder"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$filelist"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" \
  -DFILELIST="$filelist" -DOUTFILE="$out/岑禾-$version-安裝.exe" "$windows/cenhe-setup.nsi"
echo "build-windows: $out/岑禾-$version-安裝.exe and $out/岑禾-$version.zip"
