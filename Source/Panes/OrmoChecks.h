#pragma once

// The checks that an ormo application's files pass before the project keeps them: the manifest
// must name the API version (and, for ormo 2.x, the application type) of the project's family on
// a handset screen of a supported size; the ormo 1.x main-menu icon and launch image must have
// the exact sizes of that screen, the icon a fully transparent boundary. Headless: a refusal is a
// value naming its string-table message, shown by the caller.

#include "Data/ProjectType.h"
#include "Data/XmlLayer.h"

#include <filesystem>
#include <string_view>

enum class OrmoManifestCheck {
    Accepted,
    ScreenRefused,     // the handset's screen class has no ormo application of this family
    Unreadable,        // missing, too long a path, or not well-formed XML (see the load result)
    AppTypeRefused,    // ormo 2.x: API version "2.0" but the application type is not "Theme"
    ApiVersionRefused, // not an API version of the family
};

// The warning of a refusal (4317, 4936 or 4937); 0 for Accepted and for Unreadable, whose
// parse error the load result holds.
int OrmoManifestMessageId(OrmoManifestCheck check);

// Screen classes 3 and 5 for ormo 1.x, 3 to 5 for ormo 2.x; false for any other family.
bool IsOrmoManifestScreenAccepted(ProjectType family, int screenClass);

// The manifest's values against those of the family (the screen is not looked at).
OrmoManifestCheck CheckOrmoManifestValues(ProjectType family, std::string_view apiVersion, std::string_view appType);

struct OrmoManifestFileCheck {
    OrmoManifestCheck check = OrmoManifestCheck::Unreadable;
    XmlLoadResult load; // why an Unreadable file could not be parsed; empty otherwise
};

// Reads the manifest named fileName in folder (a document type declaration in it is never
// processed and no external entity is fetched) and checks it for the family on that screen.
OrmoManifestFileCheck CheckOrmoManifestFile(ProjectType family, int screenClass, const std::filesystem::path& folder,
                                            std::string_view fileName);

// The two images of an ormo 1.x application package.
enum class OrmoExportImage { MainmenuIcon, LaunchImage };

// 0 when the image file may be kept on this screen class, else the warning that refuses it:
// on class 5 a 100 x 96 icon and a 480 x 800 launch image, on class 3 a 50 x 47 icon and a
// 240 x 400 launch image (4316, 4323, 4327, 4328); on class 2 nothing (4317); any other class
// has no size rule. A file that cannot be loaded measures 0 x 0.
int OrmoExportImageRefusal(OrmoExportImage image, int screenClass, const std::filesystem::path& file);
