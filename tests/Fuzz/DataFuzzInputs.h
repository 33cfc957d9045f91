#pragma once

// One fuzz input through the readers of the Data layer: project, theme and manifest files,
// nine-patch images and imported image files. Shared by the libFuzzer targets and the replay of
// kept inputs.

#include <cstddef>
#include <cstdint>

// The first byte chooses the file object and family (project file of type 0-3, theme file of
// family 0-3, manifest); the rest is the file. What loads is saved again and reloaded.
void ProjectFilesFuzzInput(const std::uint8_t* data, std::size_t size);
// A nine-patch picture made from the bytes, so that the fuzzer varies its pixels rather than the
// bytes of a compressed file: four bytes give the size to render at, two the picture's size (at
// most 48 x 48), then one byte a pixel, row by row (see NinePatchPixel; missing ones are
// transparent).
void NinePatchFuzzInput(const std::uint8_t* data, std::size_t size);
// An image file imported as the panes import one: copied into a ThemeData folder and measured
// into its record, then loaded as a nine-patch and fitted as the panes' fit steps do. The first
// byte chooses the file's name (so its suffix) and the box it is fitted into; the rest is the file.
void ImageImportFuzzInput(const std::uint8_t* data, std::size_t size);
