#!/usr/bin/env bash
# Compares the ink of two PDFs page by page, both rendered at 150 dpi in
# grey: words in the same places can still be drawn differently (glyphs at
# another width run over each other). Prints the dots that differ; exits 1
# when on any page more than one dot in 10,000 does.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pdftoppm -r 150 -gray -png "$1" "$work/a"
pdftoppm -r 150 -gray -png "$2" "$work/b"
[ "$(ls "$work"/a-*.png | wc -l)" = "$(ls "$work"/b-*.png | wc -l)" ] ||
  { echo "the PDFs hold different numbers of pages"; exit 1; }
worst=0 bad=0
for a in "$work"/a-*.png; do
  b=$work/b-${a##*/a-}
  # compare prints the count on stderr and exits 1 when images differ.
  differing=$(compare -metric AE -fuzz 20% "$a" "$b" null: 2>&1) || true
  [[ $differing =~ ^[0-9]+$ ]] || { echo "compare failed: $differing"; exit 1; }
  dots=$(identify -format '%w*%h' "$a"); dots=$((dots))
  ((differing > worst)) && worst=$differing
  ((differing * 10000 > dots)) && bad=1
done
echo "$worst of $dots dots differ on the worst page"
exit "$bad"
