#!/usr/bin/env bash
# Builds Lettrova and runs every test. The argument, if any, is a preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh
preset=${1:-default}

install_packages "${build_packages[@]}" "${test_packages[@]}"
cmake --preset "$preset" -DLETTROVA_TESTS=ON -DLETTROVA_WERROR="${CI:-OFF}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
