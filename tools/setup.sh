# Sourced by ./play, ./test and ./bench, from the top of the repository.

build_packages=(g++ cmake ninja-build ccache mold pkg-config libsdl2-dev libgles-dev libegl1 libegl-mesa0
    libgl1-mesa-dri libbullet-dev libglm-dev libfreetype-dev fonts-quicksand nlohmann-json3-dev libcurl4-openssl-dev
    ca-certificates libfmt-dev libcli11-dev libstb-dev libgtest-dev libgmock-dev libcpp-httplib-dev)
test_packages=(xvfb xauth xdotool)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's versions of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build "build/$1" --target "${2:-all}" >&2
}
