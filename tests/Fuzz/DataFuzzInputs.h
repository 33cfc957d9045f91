#pragma once

// One fuzz input through the readers of the Data layer: project, theme and manifest files, and
// nine-patch images. Shared by the libFuzzer targets and the replay of kept inputs.

#include <cstddef>
#include <cstdint>

// The first byte chooses the file object and family (project file of type 0-3, theme file of
// family 0-3, manifest); the rest is the file. What loads is saved again and reloaded.
void ProjectFilesFuzzInput(const std::uint8_t* data, std::size_t size);
// The first four bytes give the size to render at; the rest is the image file.
void NinePatchFuzzInput(const std::uint8_t* data, std::size_t size);
