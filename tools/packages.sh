# Sourced by ./play and ./check.

# The packages of the named sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { inside = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        inside { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

# Installs those of them that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Tavo needs your system's equivalents of these Debian packages:"
        listed_packages "$@" | xargs | fold -s
        return
    fi

    local missing=() sudo=() package
    for package in $(listed_packages "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
