#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing, then configures and builds a preset.
# Sourced by ./play and ./check; takes the preset name as its first argument.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done <"$root/tools/packages.txt"

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -- ${STARWAKE_JOBS:+-j$STARWAKE_JOBS}
