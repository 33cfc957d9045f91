#pragma once

// New's preview of a touch family's showcase: its first main-menu page as the chosen handset shows
// it. The template is read from the data folder and drawn in a temporary work copy with the
// handset's images, so the data folder is never written (it may be read-only).

#include "Data/ProjectType.h"

#include <QImage>

#include <filesystem>
#include <string>

class CFrameSharedValues;

// A null image when the showcase, its files or the model cannot be read. The frame's main-menu
// values are set for the model, as a project of it would set them.
QImage RenderShowcasePreview(ProjectType family, const std::filesystem::path& showcaseFolder, const std::string& model,
                             const std::filesystem::path& resourcesFolder, const std::filesystem::path& dataBasePath,
                             CFrameSharedValues& frameValues);
