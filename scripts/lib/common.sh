# Shared by the project's scripts: where things are, and the packages they need.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

# The normal (optimised) build that the tests and the demo share. Line tables only (-g1):
# backtraces keep their files and lines, and the build takes a quarter less time than with
# full debug information.
release_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The unoptimised builds of the sanitizer runs, with line tables only as well: the sanitizers'
# reports keep their files and lines.
debug_options=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" "-DCMAKE_C_FLAGS_DEBUG=-g1")

packages=(cmake ninja-build g++ gcc-multilib g++-multilib libgtest-dev libgmock-dev
  libbenchmark-dev nlohmann-json3-dev clang-format binutils)

# The 32-bit x86 build of the tests, as the hosts run the libraries: the test
# framework for i386 (multiarch); the JSON library is header-only and shared.
packages_i386=(libgtest-dev:i386 libgmock-dev:i386)

sudo_cmd() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs, non-interactively, whichever of the packages named is missing.
install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -q
  sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

ensure_packages() {
  install_missing "${packages[@]}"
}

# The i386 architecture and its packages, for the 32-bit test build.
ensure_packages_i386() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_cmd dpkg --add-architecture i386
  fi
  install_missing "${packages_i386[@]}"
}

# configure_and_build DIR [cmake options...] [-- targets...]
configure_and_build() {
  local dir=$1
  shift
  local opts=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift && targets=("$@")
  cmake -S "$root" -B "$dir" -G Ninja -DZEL_WERROR=ON "${opts[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
  else
    cmake --build "$dir" -j "$jobs"
  fi
}
