#!/usr/bin/env bash
# Compares the words of two PDFs: the same words on the same pages, every
# corner within the tolerance given in millimetres. Prints the worst
# difference; exits 1 on any word out of place.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tolerance_mm=$3
paste -d '\n' <("$here/pdfwords.sh" "$1") <("$here/pdfwords.sh" "$2") | awk -v mm="$tolerance_mm" '
  NR % 2 == 1 { split($0, a, " "); first = $0; next }
  {
    split($0, b, " "); words++
    if (a[1] != b[1] || a[6] != b[6]) { print "different word: " first " / " $0; bad++; next }
    for (i = 2; i <= 5; i++) {
      d = (a[i] - b[i]) * 25.4 / 72; if (d < 0) d = -d
      if (d > worst) worst = d
      if (d > mm) { print "out of place: " first " / " $0; bad++; break }
    }
  }
  END {
    printf "%d words, largest difference %.4f mm\n", words, worst
    exit (bad > 0 || words == 0)
  }'
[ "$("$here/pdfwords.sh" "$1" | wc -l)" = "$("$here/pdfwords.sh" "$2" | wc -l)" ] ||
  { echo "the PDFs hold different numbers of words"; exit 1; }
