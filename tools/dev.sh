#!/usr/bin/env bash
# Sets up, builds and runs Velunor on Debian 12.
#   tools/dev.sh run    install what is missing, build the designer and its data folder, start it
#   tools/dev.sh test   install what is missing, build, run every test (also with sanitizers),
#                       check the desktop entry and the MIME type, run the fuzz target
#   JOBS=N limits the parallel build jobs (all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git python3
  qt6-base-dev libgl-dev libpugixml-dev libzip-dev libpng-dev libjpeg62-turbo-dev libgif-dev
  libfreexl-dev zlib1g-dev liblzma-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  libqt6svg6 adwaita-icon-theme xdg-utils
)
test_packages=(clang clang-format libclang-rt-14-dev xvfb xauth desktop-file-utils shared-mime-info)

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs=${JOBS:-$(nproc)}

build() {  # build folder, target ("all" for everything), extra cmake arguments...
  local folder=$1 target=$2; shift 2
  cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" -j "$jobs" --target "$target"
}

case "${1:-}" in
  run)
    install_missing "${packages[@]}"
    # The program's target brings its data folder (build/Data) up to date with it.
    build build velunor -DCMAKE_BUILD_TYPE=RelWithDebInfo
    shift
    exec build/Source/velunor "$@"
    ;;
  test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure -j "$jobs"
    build build-sanitize all -DCMAKE_BUILD_TYPE=Debug -DVELUNOR_SANITIZE=ON -DVELUNOR_BENCH=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    bash tools/check-desktop-files.sh
    if [ -f tools/fuzz.sh ]; then bash tools/fuzz.sh; fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
