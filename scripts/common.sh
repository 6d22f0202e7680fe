# Sourced by the other scripts: moves to the checkout's root, and knows how to prepare a build.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev librecast-dev libfreetype-dev libopenal-dev libyaml-dev libsqlite3-dev
    libfmt-dev libcli11-dev libgtest-dev libgmock-dev
    fonts-play fonts-league-spartan iso-flags-png-320x240
)
test_packages=(xvfb xauth xdotool x11-utils sqlite3 clang-format clang-tidy-16)

# Installs those of the Debian packages that are missing. Elsewhere, CMake will name what it cannot find.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
