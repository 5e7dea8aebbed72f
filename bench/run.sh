#!/usr/bin/env bash
# Times Lettrova beside its peers, in one run on this machine.
#
#   bench/run.sh [RECORDS...] [COMPARISON...]
#
# By default every comparison runs on 1000000 records. Work files go to $TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_packages "${build_packages[@]}" "${bench_packages[@]}"

cmake --preset default -B build-release -DLETTROVA_TESTS=OFF >/dev/null
cmake --build build-release --target lettrova_bench >&2
exec build-release/bench/lettrova_bench "$@"
