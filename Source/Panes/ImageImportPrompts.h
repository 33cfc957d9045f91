#pragma once

// The questions and messages of an image import, asked and shown on the UI thread: the data layer
// imports without a window and takes these answers as its policy.

#include "Data/ThemeCommon.h"

#include <filesystem>

// Asks whether a file of the same name in the project is replaced (Yes), kept beside a copy of the
// new one (No), or the import is cancelled.
ImageImportClash AskImageImportClash();

// How an image is to be stored: as it is (a frame), or in a slot whose fit check may scale it
// down, which reads an image too large to decode whole at the smaller size.
enum class ImageStoring { AsItIs, MayScaleDown };

// Whether the file at path is an image that a frame or a slot can hold; when it is not, the user
// was told why: a file that is no image of a supported format, or one too large to use.
bool CheckUsableImage(const std::filesystem::path& path, ImageStoring storing);

// Tells the user why an import of the file chosen at chosenPath did not happen; says nothing for
// an import done or cancelled by the user.
void TellImageImportResult(ImageImportResult result, const std::filesystem::path& chosenPath);
