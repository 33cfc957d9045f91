#!/usr/bin/env bash
# Builds the libFuzzer targets (the QMG encoder and animation coder, and every reader of outside
# files, the Flash movie reader among them) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each for about 25 seconds (FUZZ_SECONDS
# overrides), seeded from the generated data folder (FUZZ_DATA, build/Data by default). Fails on
# a crash; skips when clang is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang not found, skipping the fuzz run"
  exit 0
fi

targets=(QmgEncodeImageFuzz QmgAnimationFuzz XmlDocumentFuzz ProjectFilesFuzz XlsxFuzz CompoundFuzz
  NinePatchFuzz FlashMovieFuzz)
folder=build-fuzz
data=${FUZZ_DATA:-build/Data}
cmake -S . -B "$folder" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNOR_FUZZ=ON -DVELUNOR_SANITIZE=ON \
  -DVELUNOR_TESTS=ON -DVELUNOR_BENCH=OFF
cmake --build "$folder" --target "${targets[@]}" -j "${FUZZ_JOBS:-$(nproc)}"

# seed target name: copies stdin into the target's corpus as name.
seed() { cat > "$folder/corpus/$1/$2"; }
# The first files of the data folder whose name matches, smallest first, at most count of them.
data_files() {  # pattern count
  [ -d "$data" ] || return 0
  find "$data" -type f -name "$1" -size -64k -printf '%s %p\n' | sort -n | head -n "$2" | cut -d' ' -f2-
}
# A 24-bit little-endian length.
length24() { local n=$1; printf "\\x$(printf %02x $((n & 255)))\\x$(printf %02x $((n >> 8 & 255)))\\x$(printf %02x $((n >> 16 & 255)))"; }

for target in "${targets[@]}"; do mkdir -p "$folder/corpus/$target"; done

# The encoder: four option bytes, then an image file; a 2 x 2 BMP and GIF, and the data folder's
# PNG and JPEG pictures under several options, so the fuzzer starts inside every decoder.
printf '\x00\x05\x02\x00BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\x00\x00\xff\xff\xff\xff\x00\x00' \
  | seed QmgEncodeImageFuzz seed-bmp
printf '\x01\x0e\x00\x00GIF89a\x02\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x03\x84\x1d\x05\x00;' \
  | seed QmgEncodeImageFuzz seed-gif
n=0
while read -r file; do
  n=$((n + 1))
  { printf "\\x$(printf %02x $((n * 37 & 255)))\\x$(printf %02x $((n * 5 % 26)))\\x$((n % 6))\\x00"; cat "$file"; } \
    | seed QmgEncodeImageFuzz "seed-image-$n"
done < <(data_files '*.png' 12; data_files '*.jpg' 4)

# The animation coder: the header with the picture's size, then the picture as two frames; PNG
# pictures of at most 64 x 64 pixels (the size is read from their header).
n=0
while read -r file; do
  read -r width height < <(od -An -tu1 -j16 -N8 "$file" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$width" -ge 1 ] && [ "$width" -le 64 ] && [ "$height" -ge 1 ] && [ "$height" -le 64 ] || continue
  n=$((n + 1))
  size=$(stat -c %s "$file")
  { printf "\\x$(printf %02x $((width - 1)))\\x$(printf %02x $((height - 1)))\\x02\\x$((n % 8))"
    printf "\\x$(printf %02x $((n * 3 % 26)))\\x00\\x00\\x10"
    length24 "$size"; cat "$file"; length24 "$size"; cat "$file"; } | seed QmgAnimationFuzz "seed-frames-$n"
  [ "$n" -lt 12 ] || break
done < <(data_files '*.png' 400)

# The XML layer and the file objects: templates, theme files and manifests; the file objects get
# each under every choice byte of its root's family.
n=0
while read -r file; do
  n=$((n + 1))
  seed XmlDocumentFuzz "seed-xml-$n" < "$file"
  case "$(head -c 200 "$file")" in
    *"<ThemeProject"*) choices="0" ;;
    *"<ThemePallatix3Project"*) choices="1 2 3" ;;
    *"<Manifest"*) choices="8 9" ;;
    *) choices="4 5 6 7" ;;
  esac
  for choice in $choices; do
    { printf "\\x$(printf %02x "$choice")"; cat "$file"; } | seed ProjectFilesFuzz "seed-$choice-$n"
  done
done < <(data_files '*.kvtpl' 12; data_files 'theme.xml' 8; data_files 'manifest.xml' 2)

# The workbooks: the shipped .xlsx tables under each sheet name; a small .xls made by the tests.
n=0
while read -r file; do
  for choice in 0 1 2 3 4; do
    n=$((n + 1))
    { printf "\\x0$choice"; cat "$file"; } | seed XlsxFuzz "seed-xlsx-$n"
  done
done < <([ -d "$data" ] && find "$data" -type f -name '*.kvdb')
cp tests/Fuzz/seeds/*.xls "$folder/corpus/CompoundFuzz/"

# Nine-patch pictures: two size bytes each way, then the picture.
n=0
while read -r file; do
  n=$((n + 1))
  { printf "\\x$(printf %02x $((n * 29 & 255)))\\x00\\x$(printf %02x $((n * 13 & 255)))\\x01"; cat "$file"; } \
    | seed NinePatchFuzz "seed-9-$n"
done < <(data_files '*.9.png' 16)

# Flash movies: the data folder's wallpapers, lock screens and tutorials, smallest first.
n=0
while read -r file; do
  n=$((n + 1))
  seed FlashMovieFuzz "seed-swf-$n" < "$file"
done < <(data_files '*.swf' 24)

# Each target: the inputs that once found faults run first, once each; then the fuzzer explores
# from its seeds (new units stay in the build folder's corpus).
for target in "${targets[@]}"; do
  binary="$folder/tests/Fuzz/$target"
  kept="tests/Fuzz/regressions/$target"
  if [ -d "$kept" ] && [ -n "$(ls -A "$kept")" ]; then
    "$binary" -rss_limit_mb=2048 -timeout=60 "$kept"/*
  fi
  "$binary" -max_total_time="${FUZZ_SECONDS:-25}" -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$folder/$target-" "$folder/corpus/$target"
done
