# What ./play and ./check share: installing the packages and building. Source it from bash.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$project/packages.txt"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself."
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a build folder afresh unless that was done to the end, for this checkout where it now
# lies, and with the present presets. A copied folder would go on building the old sources.
configure() {
    local preset=$1 folder=$2
    local stamp=$folder/configured-for wanted
    wanted="$project $(cksum <"$project/CMakePresets.json")"
    [[ -f $folder/build.ninja && -f $stamp && $(<"$stamp") == "$wanted" ]] && return
    rm -f "$stamp"
    cmake -S "$project" --preset "$preset" --fresh --log-level=WARNING
    echo "$wanted" >"$stamp"
}

# build PRESET FOLDER
build() {
    configure "$1" "$project/$2"
    cmake --build "$project/$2"
}
