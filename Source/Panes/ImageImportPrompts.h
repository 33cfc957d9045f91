#pragma once

// The questions and messages of an image import, asked and shown on the UI thread: the data layer
// imports without a window and takes these answers as its policy.

#include "Data/ThemeCommon.h"

#include <filesystem>

// Asks whether a file of the same name in the project is replaced (Yes), kept beside a copy of the
// new one (No), or the import is cancelled.
ImageImportClash AskImageImportClash();

// Tells the user why an import of the file chosen at chosenPath did not happen; says nothing for
// an import done or cancelled by the user.
void TellImageImportResult(ImageImportResult result, const std::filesystem::path& chosenPath);
