#pragma once

// Complete theme files for the tests, in the form of the project fixtures: every element a
// reader or writer touches, with a distinct value in every text and attribute, and the list items
// at the end of their containers in the order a writer appends them. A save of the record of one
// file through the document of another therefore gives exactly the first file.

#include "Data/ProjectType.h"
#include "ProjectFileFixtures.h"

#include <string>

// Feature-phone theme (root "ZorvaneTheme"): menuCount main-menu positions (MainMenuNum and the
// items of each list), ordered by "position". Its images are the fixture's images, which
// WriteFixtureImages makes, and the file states their true type and size.
ProjectFixture NonTouchThemeFixture(int salt, int menuCount = 3);

// Pallatix 3.0 theme (root "ZorvaneThemePallatix3") of type 1 or 2, with the elements of that
// type only.
ProjectFixture Pallatix3ThemeFixture(int salt, ProjectType projectType);

// Pallatix 4.0 theme (root "ZorvaneThemePallatix3").
ProjectFixture Pallatix4ThemeFixture(int salt);

// The element names of the 50 main-menu icons of a type.
std::string MainMenuIconElement(ProjectType projectType, int icon);

// The document text as the XML layer saves it, for comparing files.
std::string NormalisedXml(const std::string& xml);
