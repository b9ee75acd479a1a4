#!/usr/bin/env bash
# Installs the Debian packages the game needs (saying so first), then configures and builds a preset.
# Usage: scripts/setup.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build tools (git lists the sources for the format check)
  cmake ninja-build g++ ccache pkg-config clang-format git
  # libraries
  libsdl2-dev libsdl2-image-dev libbullet-dev libglm-dev libfreetype-dev libopenal-dev libsqlite3-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libgles-dev libegl-dev
  # software GL and the fonts the game ships with
  libgl1-mesa-dri fonts-cherrybomb fonts-dosis
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset="${1:-release}"
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
# A compiler of the bigger files takes up to about 1.5 GiB: keep the jobs within the memory there is.
mem_kib=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$((mem_kib / 1572864))
((jobs <= $(nproc))) || jobs=$(nproc)
((jobs >= 1)) || jobs=1
cmake --build --preset "$preset" --parallel "$jobs" "${targets[@]}"
