# Sourced by run.sh, test.sh and the other scripts: the Debian packages that each of them needs.

build_packages=(g++ cmake ninja-build)
test_packages=(libgtest-dev libgmock-dev libvterm-dev shapelib python3-dbfread zint)
bench_packages=(libsqlite3-dev)
lint_packages=(clang-format clang-tidy-16)
ci_packages=(git)  # lists the files that the linters check

# Installs those of the named packages that are missing. Elsewhere than on Debian and its kin, the
# build itself will say what it lacks.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages missing: ${missing[*]}. As root, install them with:" \
                "apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq </dev/null >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}
