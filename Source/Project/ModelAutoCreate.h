#pragma once

// Fills a new (or migrated) project's records from the row of its handset model, so that the
// canvas shows the theme as the phone would. The row is the current row of the family's model
// table, positioned by the caller; none of these can fail.

#include "Data/ProjectType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class CHandsetModelDB;
class CMenuTextSlots;
class CZorvaneNonTouchModelDB;
class CZorvanePallatix3ModelDB;
class CZorvanePallatix4ModelDB;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix4ProjectRecord;

// "0X" and two upper-case hexadecimal digits each for red, green and blue; components are held
// to 0..255 so the text always has eight characters.
std::string FormatModelColor(std::int32_t red, std::int32_t green, std::int32_t blue);

// Family 0: the project's target areas, fonts and menu count, the theme's menu type and count,
// and the main-menu keys (into the slots and the four key lists).
void AutoCreateNonTouch(const CZorvaneNonTouchModelDB& row, NonTouchProjectRecord& project, CMenuTextSlots& textSlots,
                        NonTouchThemeRecord& theme);
// Families 1 and 2: the project record only; the soft-key font is always white.
void AutoCreatePallatix3(const CZorvanePallatix3ModelDB& row, Pallatix3ProjectRecord& project);
// Family 3: the project record only; header and footer fonts keep their colours.
void AutoCreatePallatix4(const CZorvanePallatix4ModelDB& row, Pallatix4ProjectRecord& project);

// The handset-model table of a family in the workbook folder: 0 the feature phones', 1 and 2 the
// Pallatix 3.0 one, 3 the Pallatix 4.0 one.
std::unique_ptr<CHandsetModelDB> ModelTableOfFamily(ProjectType family, const std::filesystem::path& dataBasePath);
