#pragma once

// What the new-theme dialogs offer, without their windows: the handset models of a family, the
// showcases and their folders, how a picture is fitted into the preview, and how long a project
// name may be for a location.

#include "Data/ProjectType.h"
#include "Data/ThemeValues.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CHandsetModelDB;

// A model row offered for a family: family 0 any platform, family 1 only "KEL3", family 2 any but
// "KEL3", family 3 only "KEL4"; always only rows whose Visable column is 1.
bool IsModelOffered(ProjectType family, const CHandsetModelDB& row);

// The family's showcase names (string-table texts, also their folder names).
std::vector<std::string> ShowcaseNames(ProjectType family);
// The folder of showcase index under dataFolder/Showcase/{family}/{W}X{H}/: a feature phone with
// touch on the "KEL3" platform reads its first showcase from "Default_KEL3".
std::filesystem::path ShowcaseFolder(const std::filesystem::path& dataFolder, ProjectType family, PixelSize lcd,
                                     int index, bool kel3Platform);

// A picture larger than 150 x 200 is scaled, keeping its aspect, to height 200 when it is narrower
// than high and to width 150 otherwise; smaller pictures keep their size.
PixelSize FitPreviewPicture(PixelSize picture);

// The longest project name (in characters) for a location, so that location + name + "/" + name +
// ".kvproj" stays within the file functions' limit; never below 1.
int ProjectNameLimit(std::string_view location);
