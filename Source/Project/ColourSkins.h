#pragma once

// The colour skins of Pallatix 3.0 projects (types 1 and 2): a skin folder of the data folder's
// handset resources holds "Color.xml", a theme file whose styles carry the skin's colours, and
// the skin's images. Applying a skin copies styles 3 to 31 into the theme record and the images
// into the project's "ThemeData" folder. A skin name comes from a project file, so only the names
// of the skin list are ever turned into a folder.

#include "Data/ProjectType.h"

#include <filesystem>
#include <string_view>

struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;

// One of the 50 listed skin names (exactly, blanks included).
bool IsListedSkin(std::string_view name);
// The default skin, "Default Blue".
std::string_view DefaultSkinName();

// The folder that holds "Color.xml" for the skin and LCD size: Handset/Pallatix3.0/{W}X{H}/Skin/
// {name}/ for screen classes 2, 3 and 5, else Handset/Pallatix3.0/ itself.
std::filesystem::path SkinFolder(const std::filesystem::path& resourceFolder, int lcdWidth, int lcdHeight,
                                 std::string_view name);

enum class SkinResult { Applied, NotListed, NotReadable };

// Applies the skin to the open project's records and ThemeData folder. Nothing changes when the
// name is not listed or the skin's "Color.xml" cannot be read; image copies that fail are left
// out, the colours are applied all the same. The caller tells the user of a refusal.
SkinResult ApplySkin(const std::filesystem::path& resourceFolder, const std::filesystem::path& themeDataFolder,
                     ProjectType projectType, Pallatix3ThemeRecord& theme, Pallatix3ProjectRecord& project,
                     std::string_view name);
