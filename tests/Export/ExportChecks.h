#pragma once

#include "Support/ZipContent.h"

#include <string>
#include <vector>

// Checks a theme file against itself: every ".qmg" entry is named by the package XML, every
// ".qmg" the XML names is in the archive, and each decodes to the width and height that the
// element naming it records. Returns the problems found, empty when there are none.
std::vector<std::string> CheckThemeFileConsistency(const std::vector<ZipEntry>& entries, const std::string& packageXml);
