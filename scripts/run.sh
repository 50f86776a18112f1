#!/usr/bin/env bash
# Builds the program and starts it in its data folder: the folder named as
# the first argument; without one, the folder used last, else
# ~/.local/share/cenhe (created when missing). sys.ini and the page files
# live in that folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
data="${1:-${XDG_DATA_HOME:-$HOME/.local/share}/cenhe}"
mkdir -p "$data"
cd "$data"
# A folder named here is named to the program too, so it wins over the one
# the program remembers.
exec "${CENHE_BUILD_DIR:-$top/build}/cenhe" ${1:+"$PWD"}
