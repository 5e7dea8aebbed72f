#!/usr/bin/env bash
# Builds Lettrova if need be, and runs it with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

install_packages "${build_packages[@]}"
if [[ ! -f $root/build/build.ninja ]]; then
    echo "Building Lettrova; the first time takes a minute or two." >&2
    cmake -S "$root" --preset default -DLETTROVA_TESTS=OFF >/dev/null
fi
if ! log=$(cmake --build "$root/build" --target programs 2>&1 </dev/null); then
    echo "$log" >&2
    exit 1
fi
exec "$root/build/bin/lettrova" "$@"
