#pragma once

// The row groups that the touch families' pages are made of, and their appliers: the image-slot
// group (an image file and its size, one ImageSlotRecord) and the colour group (a colour and an
// opacity, one ColorStyleRecord), with the colour text of the records ("0x" and six hexadecimal
// digits, red first).
//
// The groups hold nothing but their displayed values; every page rebuild makes them again from
// the records, and every apply writes the record at once (the pane's apply road then records the
// undo step and tells the view).

#include "Panes/PropertyPaneHost.h"
#include "Platform/StringIds.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class CPropertyPane;
class CPropertyRow;
class CPropertyRows;
struct ColorStyleRecord;
struct ImageSlotRecord;
struct OrmoExportInfoRecord;

// ---- Colour texts
// Red, green and blue from characters 3-4, 5-6 and 7-8 of text, each pair read as hexadecimal in
// either case; a missing or non-hexadecimal character counts as 0. The result is 0xRRGGBB, the
// form of the colour rows.
std::uint32_t ParseColorText(std::string_view text);
// "0x%02x%02x%02x" of 0xRRGGBB: lower-case digits, red first.
std::string FormatColorText(std::uint32_t rgb);
// True when text is a whole decimal integer within low to high, both included.
bool IsValueInRange(std::string_view text, int low, int high);

// "%3d, %3d": the text of a size row.
QString SlotSizeText(int width, int height);

// Collapses every top-level group, then expands the rows named by index (those that exist), in
// order, each becoming the current row: the last one stays current.
void OpenGroups(CPropertyRows& rows, std::initializer_list<int> indices);

// ---- Image-slot group
// A top-level group named name holding the "Image File" row (the slot's file, chosen only
// through the file chooser with filter; descriptionId describes it) and the read-only
// "Size(width, height)" row. The page decides whether it stays expanded and becomes current.
CPropertyRow* AddImageSlotGroup(CPropertyRows& rows, const QString& name, const ImageSlotRecord& slot,
                                int filterId = kStringSupportedImageFiles,
                                int descriptionId = kStringImageFileDescription);
// The read-only "Size(width, height)" row of slot, added to group.
void AddSlotSizeRow(CPropertyRows& rows, CPropertyRow& group, const ImageSlotRecord& slot);

// The image-slot apply of an edited "Image File" row: the chosen file is measured, handed to the
// strip's fit check and import (fit, and iconSize for the exact-size check of the level icons),
// and the name it stored in "ThemeData" goes into the slot with the stored file's size. A
// declined fit or import stores an empty name of size 0, 0. A value that names no folder (the
// row was not chosen through the file chooser) changes nothing.
void ApplyImageSlot(CPropertyPane& pane, CPropertyRow& fileRow, ImageSlotRecord& slot, SlotFit fit,
                    PixelSize iconSize = {});

// ---- Manifest page
// The "Manifest" caption of the pane and its top-level group holding the manifest file row of
// exportInfo; the group, which the page opens as it wants. The row's chooser starts among the
// data folder's manifest templates for the project's platform and screen size.
CPropertyRow* AddManifestGroup(CPropertyPane& pane, const OrmoExportInfoRecord& exportInfo);
// That folder; empty while the host knows no data folder.
QString ManifestChooserFolder(const CPropertyPane& pane);

// ---- Colour group
// The "Color" and "Opacity" rows of style added to an existing group, which is collapsed.
// Pallatix 3.0 describes every colour alike, Pallatix 4.0 names what the group's colour is for.
void AddColorStyleItemsPallatix3(CPropertyRows& rows, const ColorStyleRecord& style, CPropertyRow& group);
void AddColorStyleItemsPallatix4(CPropertyRows& rows, const ColorStyleRecord& style, CPropertyRow& group,
                                 const QString& description);

// The colour group apply, by the edited row's name: "Color" stores the colour text, "Opacity" a
// number from 0 to 100 (anything else is refused with "The data is invalid." and the row shows
// the stored opacity again); any other row changes nothing. Pallatix 4.0 warns about black header
// and footer texts and a white header and footer button, and stores the colour all the same.
void ApplyColorStylePallatix3(CPropertyRows& rows, CPropertyRow& row, ColorStyleRecord& style);
void ApplyColorStylePallatix4(CPropertyRows& rows, CPropertyRow& row, ColorStyleRecord& style);
