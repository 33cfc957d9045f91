#!/usr/bin/env bash
# Builds the libFuzzer targets (the QMG encoder and animation coder, and every reader of outside
# files: XML, project and theme files, both workbook formats and the .xls reader's child report,
# nine-patch pictures, imported images, Flash movies, the update check's version page) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, and runs each for about 25
# seconds (FUZZ_SECONDS overrides), seeded from the generated data folder (FUZZ_DATA, build/Data by
# default). The fuzzer's random seed is fixed (FUZZ_SEED, 1 by default), so a run that passed on a
# developer's machine takes the same mutations in CI; set another seed to explore further. Fails on
# a crash; skips when clang is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang not found, skipping the fuzz run"
  exit 0
fi

targets=(QmgEncodeImageFuzz QmgAnimationFuzz XmlDocumentFuzz ProjectFilesFuzz XlsxFuzz CompoundFuzz
  XlsReportFuzz NinePatchFuzz ImageImportFuzz FlashMovieFuzz VersionPageFuzz)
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
# A 32-bit little-endian number.
u32() { local n=$1; printf "\\x$(printf %02x $((n & 255)))\\x$(printf %02x $((n >> 8 & 255)))\\x$(printf %02x $((n >> 16 & 255)))\\x$(printf %02x $((n >> 24 & 255)))"; }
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

# The .xls reader's report, as its child writes it: a sheet of texts and numbers, a missing
# sheet and a reason, each arriving whole, byte by byte and in pieces of seven bytes.
# report_text kind text: a 'T' or 'E' message.
report_text() { printf '%s' "$1"; u32 ${#2}; printf '%s' "$2"; }
# report_cell kind row column value: an 'S' cell (value: a text's number) or an 'N' cell (value:
# the eight bytes of a double, as printf escapes).
report_cell() { printf '%s' "$1"; u32 "$2"; u32 "$3"; if [ "$1" = S ]; then u32 "$4"; else printf "$4"; fi; }
sheet_report() {
  report_text T ModelNo; report_text T ScreenWidth; report_text T QZ-M7781
  report_cell S 0 0 0; report_cell S 0 1 1; report_cell S 1 0 2
  report_cell N 1 1 '\x00\x00\x00\x00\x00\x00\x6e\x40'; report_cell N 2 1 '\x00\x00\x00\x00\x00\x00\xf0\xbf'
  printf K
}
for piece in 0 1 7; do
  { printf "\\x$(printf %02x "$piece")"; sheet_report; } | seed XlsReportFuzz "seed-sheet-$piece"
done
printf '\x00M' | seed XlsReportFuzz seed-missing
{ printf '\x03'; report_text E "it is protected by a password"; } | seed XlsReportFuzz seed-reason

# Nine-patch pictures, a byte a pixel: four bytes of the size to render at, two of the picture's
# size, then the pixels (0: transparent, 1: a mark, 2: a colour, 3: an almost-mark; see
# DataFuzzInputs.h). nine_patch name width height rows: rows of "." "M" "c" and "n".
nine_patch() {
  local name=$1 width=$2 height=$3 pixels=$4
  { printf "\\x$(printf %02x $((width * 3)))\\x00\\x$(printf %02x $((height * 2)))\\x00"
    printf "\\x$(printf %02x $((width - 1)))\\x$(printf %02x $((height - 1)))"
    printf '%s' "$pixels" | LC_ALL=C sed 's/\./\x00/g; s/M/\x01/g; s/c/\x1a/g; s/n/\xfb/g'; } | seed NinePatchFuzz "$name"
}
nine_patch seed-plain 3 3 '.........'
nine_patch seed-centre 5 5 '..M...cccMMccc..ccc..MM..'
nine_patch seed-two-stretches 7 6 '.M.M.M.Mccccc..ccccc.Mccccc..cccccM.MMM.nM'
nine_patch seed-content 6 6 '.MM...McccnM.cccc..ccccMMcccc...MM..'
nine_patch seed-near-marks 5 5 '.nMn.nccc.Mccc.nccc..n.n.'

# Imported images: the first byte chooses the file's name and the fitting box; the data folder's
# pictures and a 2 x 2 BMP and GIF.
n=0
while read -r file; do
  n=$((n + 1))
  { printf "\\x$(printf %02x $((n * 7 % 256)))"; cat "$file"; } | seed ImageImportFuzz "seed-image-$n"
done < <(data_files '*.png' 6; data_files '*.9.png' 4; data_files '*.jpg' 3; data_files '*.gif' 2; data_files '*.bmp' 2)
tail -c +5 "$folder/corpus/QmgEncodeImageFuzz/seed-bmp" | { printf '\x03'; cat; } | seed ImageImportFuzz seed-bmp
tail -c +5 "$folder/corpus/QmgEncodeImageFuzz/seed-gif" | { printf '\x02'; cat; } | seed ImageImportFuzz seed-gif

# The version page under every content type, in UTF-8, Latin-1 and UTF-16, whole and cut.
for choice in 0 1 2 3 4 5 6 7 8 9 10 11; do
  printf "\\x$(printf %02x "$choice")\\x00<p>Velunor Version = 2.0.5 b\\xc3\\xaata</p><p>UID = 16</p>" \
    | seed VersionPageFuzz "seed-utf8-$choice"
  printf "\\x$(printf %02x "$choice")\\x01<p>Velunor Version = 2.0.5 b\\xeata</p><p>UID = 16</p>\\xe2\\x9c" \
    | seed VersionPageFuzz "seed-latin1-$choice"
done
{ printf '\x04\x00'; printf '<p>Velunor Version = 2.0.5</p><p>UID = 16</p>' | sed 's/./&\x00/g'; } \
  | seed VersionPageFuzz seed-utf16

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
  "$binary" -seed="${FUZZ_SEED:-1}" -max_total_time="${FUZZ_SECONDS:-25}" -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$folder/$target-" "$folder/corpus/$target"
done
