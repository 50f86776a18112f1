#!/usr/bin/env bash
# Adds deb-src lines for the suites the machine already uses, so that
# `apt-get source` finds Qt's source of the same version as the host tools.
set -euo pipefail
apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
  "${as_root[@]}" tee /etc/apt/sources.list.d/cenhe-deb-src.sources >/dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
