#!/usr/bin/env bash
# Writes a folder as the Windows predecessor leaves it: settings and pages
# in Big5 (CP950) with CRLF line ends, names whose Big5 bytes hold a
# backslash (許功蓋), a kind 1 page and a kind 2 page. 自動縮小 is on, so the
# long name and the long addresses print condensed.
# Usage: big5-folder.sh <folder>
set -euo pipefail
folder=$1
mkdir -p "$folder"
big5() { sed 's/$/\r/' | iconv -f UTF-8 -t CP950 >"$folder/$1"; }

big5 sys.ini <<'INI'
[info]
Mode=1
[M1font1]
font=標楷體
color=0
size=22
autoshrink=1
[M2font1]
font=標楷體
color=255
size=14
autoshrink=1
[M2font2]
font=標楷體
color=0
size=7
[M2font3]
font=新細明體
color=0
size=6
[標籤]
TOPMARGIN=3
LEFTMARGIN=2
INI

names=(陳美玲 林志明 許功蓋 張雅婷 王小明 黃淑芬 李建宏 吳佩珊 蔡宗翰 阿不都熱合曼買買提明)
{
  for cell in $(seq 1 70); do
    printf '[%d]\n0=%s\n1=\n2=\n3=\n' "$cell" "${names[cell % 10]}"
  done
} | big5 姓名1.ini
streets=(台北市中正區重慶南路一段 新北市板橋區文化路二段三百二十巷七弄 高雄市三民區建國二路)
{
  for cell in $(seq 1 20); do
    printf '[%d]\n0=%s\n1=民國%d年%d月%d日 吉時\n2=%s%d號\n3=\n' \
      "$cell" "${names[cell % 10]}" $((40 + cell)) $((cell % 12 + 1)) $((cell + 5)) \
      "${streets[cell % 3]}" "$cell"
  done
} | big5 地址1.ini
