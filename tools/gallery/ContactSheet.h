#pragma once

// One picture of a family's showcases for people to look at: a row per showcase, its scenes side
// by side at one height, each captioned; a scene with findings is framed in red, and the places
// of the findings on its own image are marked.

#include "GalleryScenes.h"

#include <QImage>

#include <string>
#include <vector>

struct SheetRow {
    std::string title;
    std::vector<SceneShot> shots;
};

QImage DrawContactSheet(const std::string& title, const std::vector<SheetRow>& rows);
