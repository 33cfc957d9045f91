#!/usr/bin/env bash
# Builds the libFuzzer target of the QMG encoder with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs it for about a minute
# (FUZZ_SECONDS overrides). Fails on a crash; skips when clang is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang not found, skipping the fuzz run"
  exit 0
fi

folder=build-fuzz
cmake -S . -B "$folder" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNOR_FUZZ=ON -DVELUNOR_SANITIZE=ON \
  -DVELUNOR_TESTS=ON -DVELUNOR_BENCH=OFF
cmake --build "$folder" --target QmgEncodeImageFuzz -j "$(nproc)"

# Seeds: four option bytes, then a 2 x 2 BMP and a 2 x 2 GIF, so the fuzzer starts inside the
# decoders instead of guessing signatures.
corpus="$folder/corpus/QmgEncodeImage"
mkdir -p "$corpus"
printf '\x00\x05\x02\x00BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\x00\x00\xff\xff\xff\xff\x00\x00' \
  > "$corpus/seed-bmp"
printf '\x01\x0e\x00\x00GIF89a\x02\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x03\x84\x1d\x05\x00;' \
  > "$corpus/seed-gif"

# The inputs that once found faults run first, once each; then the fuzzer explores from the seeds
# (its new units stay in the build folder's corpus).
"$folder/tests/Fuzz/QmgEncodeImageFuzz" -rss_limit_mb=2048 -timeout=60 tests/Fuzz/regressions/*
"$folder/tests/Fuzz/QmgEncodeImageFuzz" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=2048 \
  -timeout=60 -print_final_stats=1 -artifact_prefix="$folder/" "$corpus"
