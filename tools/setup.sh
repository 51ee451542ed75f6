#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libboost-dev nlohmann-json3-dev libcsv-dev rapidjson-dev fonts-nanum
          libcairo2-dev libpango1.0-dev poppler-utils libqrencode-dev libpng-dev libjpeg-dev zbar-tools binutils)
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
