# Shared by the other scripts, which it leaves in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages LIST: installs those of the listed Debian packages that are missing.
install_packages() {
    local missing=() package as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$1")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages scripts/packages.txt
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# use_sanitizer_options: how the sanitize build's programs check and report, for this shell and what it starts.
# The leak checker is kept from following the thread-local blocks of libraries loaded at run time. It would guess
# where each block starts, and a block that began just past an allocator header at the start of a page made it
# take that header for the C library's and scan from a made-up address, which crashed it at exit. What the blocks
# hold stays reachable without it.
use_sanitizer_options() {
    export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS=print_stacktrace=1
}
