#pragma once

// The handset models the data folder ships: one row each in the family's model workbook and in
// the emulator-skin workbook, a picture in the workbook folder and an emulator skin. The model
// values that projects copy (screen areas, fonts, colours) are derived here from the screen size,
// and the generator's templates use the same functions, so a new project and its template agree.

#include "Data/DataFolderNames.h"

#include <QRect>

#include <string>
#include <vector>

class CDataWriter;

using DataFolderNames::ScreenSize;

struct HandsetModel {
    const char* modelNo;
    const char* modelName;
    ProjectType projectType;
    const char* platform;
    ScreenSize lcd;
    const char* description;
    std::string DisplayName() const { return std::string(modelNo) + "(" + modelName + ")"; }
};

const std::vector<HandsetModel>& HandsetModels();

// Screen areas and sizes of a handset of a family, by its screen size.
struct HandsetMetrics {
    QRect indicator;    // indicator bar
    QRect title;        // family 0: title area
    QRect softkey;      // family 0: soft-key bar
    QRect list;         // family 0: list area
    int listNumber;     // family 0: list lines
    int mainMenuNumber; // family 0: main-menu positions
    QSize rssiIcon;     // families 1, 2
    QSize batteryIcon;  // families 1, 2
    QSize menuIcon;     // main-menu icon box (families 1 to 3)
    int fontSize;       // the list font's pixel size
};
HandsetMetrics MetricsOf(ProjectType projectType, ScreenSize lcd);

// The font face the generated models and templates name.
inline constexpr const char* kFontFace = "DejaVu Sans";

// The application keys of the sixteen feature-phone main-menu positions.
const std::vector<std::string>& NonTouchMenuKeys();

// The four workbooks, the model pictures and the emulator skins (with the ormo 2.x default skins
// and the lock keys).
void WriteHandsetWorkbooks(CDataWriter& out);
void WriteModelPictures(CDataWriter& out);
void WriteEmulatorSkins(CDataWriter& out);
