#!/usr/bin/env bash
# Lays out a folder that runs as it is on Windows: cenhe.exe, its icon, the
# Qt plugins it loads, Qt's Traditional Chinese translation, and every DLL
# these need that Windows itself does not have, found by reading their
# import tables (so a library added later is not forgotten).
# Usage: lay-out.sh <build folder> <out folder> <Qt prefix> <QuaZip prefix>
set -euo pipefail
build=$1
out=$2
qt=$3
quazip=$4
search=("$qt/bin" "$quazip/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

rm -rf "$out"
cmake --install "$build" --prefix "$out" >/dev/null
for plugin in platforms/qwindows \
  styles/qwindowsvistastyle imageformats/qico; do
  mkdir -p "$out/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin.dll" "$out/$plugin.dll"
done
mkdir -p "$out/translations"
cp /usr/share/qt6/translations/qtbase_zh_TW.qm "$out/translations/"
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' >"$out/qt.conf"

imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

# Copies what the binaries import, then what those import, until nothing is
# missing; names found in none of the search folders are Windows' own.
pending=("$out/cenhe.exe" "$out"/*/*.dll)
while ((${#pending[@]})); do
  binary=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(imports "$binary"); do
    [ -e "$out/$dll" ] && continue
    for dir in "${search[@]}"; do
      if [ -e "$dir/$dll" ]; then
        cp "$dir/$dll" "$out/"
        pending+=("$out/$dll")
        break
      fi
    done
  done
done
