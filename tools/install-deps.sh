#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# With "fuzz": the clang toolchain of the fuzz targets instead.
set -euo pipefail
packages=(g++ make cmake qt6-base-dev qt6-charts-dev libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation)
[ "${1:-}" = fuzz ] && packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
