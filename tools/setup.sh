# What ./play and ./check share: installing the packages and building. Source it from bash.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages SET: the packages that ./play (SET play) or ./check (SET check) needs; check needs those of
# play too. A line with another command, or a package listed twice, is refused.
packages() {
    awk -v set="$1" '
        { sub(/#.*/, "") }
        !NF { next }
        $2 != "play" && $2 != "check" { fault = "names neither play nor check" }
        seen[$1]++ { fault = "lists " $1 " again" }
        fault { print FILENAME ":" FNR ": " fault > "/dev/stderr"; exit 1 }
        $2 == "play" || set == "check" { print $1 }' "$project/packages.txt"
}

missing_packages() {
    local wanted package
    wanted=$(packages "$1") || return
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

# install_packages SET: installs what SET needs and is missing, as root or through sudo. Without
# either it says in one line what to run as root, and fails.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself."
        return
    fi
    local found missing as_root=()
    found=$(missing_packages "$1") || return
    [[ -n $found ]] || return 0
    mapfile -t missing <<<"$found"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. There is no sudo; as root, run:" \
                "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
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
