#!/usr/bin/env bash
# Checks the Windows build (scripts/build-windows.sh) under Wine on Debian,
# in a fresh Wine prefix on a private X server: the command line, the same
# PDF as the Linux build from a folder of Big5 pages, the widget-free tests,
# the INI module against Windows' own profile functions, and the installer.
# Prints one line per check; exits non-zero when any failed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
windows=$top/scripts/windows
cache=${CENHE_MINGW_CACHE:-$HOME/.cache/cenhe/mingw}
out=${CENHE_WINDOWS_BUILD_DIR:-$top/build-windows}
host=${CENHE_BUILD_DIR:-$top/build}
oracle_files=${CENHE_ORACLE_FILES:-10000}

version=$(cat "$out/build/cenhe-version.txt")
folder=$out/岑禾-$version
installer=$out/岑禾-$version-安裝.exe
CENHE_EXTRA_PACKAGES="wine64 wine locales xvfb xauth poppler-utils xdotool imagemagick python3-fonttools" \
  CENHE_SETUP_TARGETS=cenhe "$top/scripts/setup.sh"
# Wine takes its code page from the locale: a Traditional Chinese Windows.
if ! locale -a | grep -qi '^zh_TW.utf-\?8$'; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "zh_TW.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME=$work/home LANG=zh_TW.UTF-8 LC_ALL=zh_TW.UTF-8
mkdir -p "$HOME"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp 2>/dev/null &
xvfb=$!
export DISPLAY=$display
wineboot -i >/dev/null 2>&1
wineserver -w

failed=0
pass() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; exit 1; }
# A failure after which the other checks still tell something.
failing() { echo "FAIL  $*"; failed=1; }
winpath() { winepath -w "$1" 2>/dev/null; }

# The command line, its Chinese lines through a pipe.
"$windows/run-under-wine.sh" "$folder/cenhe.exe" --version >"$work/version.txt" 2>&1 || true
grep -q "$version" "$work/version.txt" && pass "cenhe.exe --version: $(tr -d '\r' <"$work/version.txt")" ||
  fail "cenhe.exe --version printed: $(cat "$work/version.txt")"
"$windows/run-under-wine.sh" "$folder/cenhe.exe" --help >"$work/help.txt" 2>&1 || true
grep -q "用法：cenhe --pdf" "$work/help.txt" && pass "cenhe.exe --help: $(wc -l <"$work/help.txt") lines in Chinese" ||
  fail "cenhe.exe --help printed: $(cat "$work/help.txt")"

# A folder of pages as the predecessor wrote them: Big5, CRLF; long values
# condensed by 自動縮小.
pages=$work/頁面
"$windows/big5-folder.sh" "$pages"
for kind in 1 2; do
  "$host/cenhe" --pdf "$work/linux-$kind.pdf" --kind "$kind" "$pages" >/dev/null
  "$windows/run-under-wine.sh" "$folder/cenhe.exe" --pdf "$(winpath "$work/windows-$kind.pdf")" \
    --kind "$kind" "$(winpath "$pages")" >/dev/null
  compared=$("$windows/samewords.sh" "$work/linux-$kind.pdf" "$work/windows-$kind.pdf" 0.05) ||
    fail "kind $kind: the Windows PDF differs from the Linux one: $compared"
  ink=$("$windows/sameink.sh" "$work/linux-$kind.pdf" "$work/windows-$kind.pdf") ||
    fail "kind $kind: the Windows PDF inks differently from the Linux one: $ink"
  pdffonts "$work/windows-$kind.pdf" | awk 'NR > 2 && $(NF-4) != "yes" { exit 1 }' ||
    fail "kind $kind: a font is not embedded"
  pass "kind $kind --pdf of Big5 pages: same as Linux ($compared; $ink), fonts embedded: $(pdffonts "$work/windows-$kind.pdf" | awk 'NR > 2 { print $1 }' | sort -u | paste -sd ' ')"
done

# The widget-free tests, built for Windows.
winepath_list=
for dir in "$cache/qt/bin" "$cache/quazip/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib; do
  winepath_list+="$(winpath "$dir");"
done
export WINEPATH=$winepath_list
for tests in sheet lists composition document; do
  if summary=$(ctest --test-dir "$out/build/tests/$tests" -j"$(nproc)" --output-on-failure 2>&1); then
    pass "tests in $tests under Wine: $(echo "$summary" | grep 'tests passed')"
  else
    failing "tests in $tests under Wine: $(echo "$summary" | grep 'tests passed')"
    echo "$summary" | grep -a -A2 '^FAIL!' | cut -c1-200
  fi
done

# The INI module against GetPrivateProfileStringW/WritePrivateProfileStringW.
wine "$out/build/tests/sheet/profileoracle.exe" "$oracle_files" 1 >"$work/oracle.txt" 2>&1 ||
  { cat "$work/oracle.txt"; fail "the profile functions disagree with the INI module"; }
pass "profile oracle: $(grep "^files " "$work/oracle.txt")"
  sed -n "/^files /,$ p" "$work/oracle.txt" | tail -n +2
unset WINEPATH

# Fonts by the names Windows gives them: a sys.ini from a Chinese Windows
# names 標楷體 and 新細明體, one from an English Windows DFKai-SB and
# PMingLiU; both print in those faces. Installed into the prefix only now,
# after the tests, which expect no such face.
"$windows/windows-fonts.sh" "$WINEPREFIX/drive_c/windows/Fonts"
english=$work/英文字型名
cp -r "$pages" "$english"
iconv -f CP950 -t UTF-8 "$pages/sys.ini" | sed 's/標楷體/DFKai-SB/; s/新細明體/PMingLiU/' |
  iconv -f UTF-8 -t CP950 >"$english/sys.ini"
for names in chinese english; do
  data=$pages
  [ "$names" = english ] && data=$english
  "$windows/run-under-wine.sh" "$folder/cenhe.exe" --pdf "$(winpath "$work/$names.pdf")" --kind 2 \
    "$(winpath "$data")" >/dev/null
done
faces=$(pdffonts "$work/chinese.pdf" | awk 'NR > 2 { sub(/-0-400$/, "", $1); print $1 }' | LC_ALL=C sort | paste -sd ' ')
[ "$faces" = "新細明體 標楷體" ] || fail "a sys.ini naming 標楷體 and 新細明體 printed in: $faces"
ink=$("$windows/sameink.sh" "$work/chinese.pdf" "$work/english.pdf") ||
  fail "a sys.ini naming DFKai-SB and PMingLiU prints in other faces than 標楷體 and 新細明體: $ink"
pass "fonts by their Windows names: 標楷體 and 新細明體 print in those faces, DFKai-SB and PMingLiU alike ($ink)"

# The installer: silent, for all users; the program it installed starts and
# makes its data folder; the uninstaller leaves that folder.
wine "$installer" /S /AllUsers
wineserver -w
programs=$WINEPREFIX/drive_c/Program\ Files/岑禾
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/岑禾.lnk
[ -f "$programs/cenhe.exe" ] && [ -f "$menu" ] || fail "the installer left no program or no Start menu entry"
pass "installer /S /AllUsers: $(find "$programs" -type f | wc -l) files, Start menu entry"
documents=$(winepath -u "$(wine cmd /c echo %USERPROFILE% | tr -d '\r')")/Documents/岑禾
"$windows/start-window.sh" "$programs/cenhe.exe" "$out/installed.png"
[ -d "$documents" ] || fail "the installed program made no data folder at $documents"
pass "installed program started, its window shown ($out/installed.png), data folder 文件\\岑禾 made"
cp "$pages/姓名1.ini" "$documents/"
wine "$programs/解除安裝.exe" /S /AllUsers
wineserver -w
[ ! -e "$programs/cenhe.exe" ] && [ ! -e "$menu" ] || fail "the uninstaller left the program or its menu entry"
cmp -s "$pages/姓名1.ini" "$documents/姓名1.ini" || fail "the uninstaller removed the data folder"
pass "uninstaller removed the program and kept the data folder"
exit "$failed"
