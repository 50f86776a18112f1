#!/usr/bin/env bash
# Every word of a PDF, one per line: page, x and y of its corners in points,
# and the text, from pdftotext -bbox.
set -euo pipefail
pdftotext -bbox "$1" - | awk '
  /<page / { page++ }
  /<word / {
    match($0, /xMin="[^"]*" yMin="[^"]*" xMax="[^"]*" yMax="[^"]*"/)
    box = substr($0, RSTART, RLENGTH)
    gsub(/[a-zA-Z]+="/, "", box); gsub(/"/, "", box)
    text = $0; sub(/.*">/, "", text); sub(/<\/word>.*/, "", text)
    print page, box, text
  }'
