#!/usr/bin/env bash
# Checks the desktop entry and the MIME type that the install puts on the desktop with the
# desktop's own tools: any complaint, hints included, fails the check, because both tools
# report broken rules on their output and still end with status 0.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

complaints=$(desktop-file-validate Resource/velunor.desktop 2>&1 || true)
if [ -n "$complaints" ]; then
  echo "desktop-file-validate: $complaints" >&2
  exit 1
fi

mkdir -p "$scratch/mime/packages"
cp Resource/velunor-mime.xml "$scratch/mime/packages/velunor.xml"
# The note about the folder not being searched is expected for a scratch folder; errors are not.
complaints=$(update-mime-database "$scratch/mime" 2>&1 | grep -E '^(Error|Warning)|Missing|[Ii]nvalid' || true)
if [ -n "$complaints" ]; then
  echo "update-mime-database: $complaints" >&2
  exit 1
fi
grep -qF "application/x-zorvane-theme:*.kvproj" "$scratch/mime/globs" \
  || { echo "missing glob rule for *.kvproj" >&2; exit 1; }
for root in ThemeProject ThemePallatix3Project; do
  grep -q " $root application/x-zorvane-theme" "$scratch/mime/XMLnamespaces" \
    || { echo "missing XML root rule $root" >&2; exit 1; }
done
echo "desktop entry and MIME type: fine"
