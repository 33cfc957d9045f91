#pragma once

// Readers and writers of the shared record parts, one element (or list of elements) each.
//
// Every function takes the file object's read context, the full location path of the element and
// the part. Readers fill the part only from an element that exists; writers change only an
// element that exists. Neither reports anything: a file that lacks an element simply leaves the
// field empty or keeps it out of the file.

#include "Data/RecordParts.h"
#include "Data/XmlLayer.h"

#include <string_view>

// Which kind of file a frame or menu list belongs to: theme files keep one stored frame per
// list item, project files every frame with its size taken from the image file.
enum class ListMode { ThemeFile = 1, ProjectFile = 2 };

void ReadPosition(const XmlReadContext& context, std::string_view path, PositionRecord& position);
void WritePosition(XmlReadContext& context, std::string_view path, const PositionRecord& position);

// The project files' and the theme files' size readers behave alike: one pair serves both.
void ReadSize(const XmlReadContext& context, std::string_view path, SizeRecord& size);
void WriteSize(XmlReadContext& context, std::string_view path, const SizeRecord& size);

void ReadRectInfo(const XmlReadContext& context, std::string_view path, RectRecord& rect);
void WriteRectInfo(XmlReadContext& context, std::string_view path, const RectRecord& rect);

// path + "/Color".
void ReadColorNode(const XmlReadContext& context, std::string_view path, RgbRecord& color);
void WriteColorNode(XmlReadContext& context, std::string_view path, const RgbRecord& color);

// path + "/Font".
void ReadFontNode(const XmlReadContext& context, std::string_view path, FontRecord& font);
void WriteFontNode(XmlReadContext& context, std::string_view path, const FontRecord& font);

// A missing element reads as "0X000000" and "100"; one without attributes as two empty fields.
void ReadColorStyle(const XmlReadContext& context, std::string_view path, ColorStyleRecord& style);
void WriteColorStyle(XmlReadContext& context, std::string_view path, const ColorStyleRecord& style);

void ReadImageSlot(const XmlReadContext& context, std::string_view path, ImageSlotRecord& slot);
void WriteImageSlot(XmlReadContext& context, std::string_view path, const ImageSlotRecord& slot);
void ReadImageSlotWithSubDir(const XmlReadContext& context, std::string_view path, ImageSlotRecord& slot);
void WriteImageSlotWithSubDir(XmlReadContext& context, std::string_view path, const ImageSlotRecord& slot);

// The stored "src", "type", "width", "height".
void ReadAnimImage(const XmlReadContext& context, std::string_view path, NonTouchImageRecord& image);
void WriteAnimImage(XmlReadContext& context, std::string_view path, const NonTouchImageRecord& image);

// Reads "src" only and looks the file up in the context's image folder: when it is an image
// there, type, width and height are taken from it and the result is true; otherwise src is
// cleared (so is a name that would leave the folder) and the rest is kept.
bool ReadNonTouchImage(const XmlReadContext& context, std::string_view path, NonTouchImageRecord& image);

// "frame", "duration", "repeat"; the frame array is not touched. "frame" keeps its limits, but a
// count of 0 or less reads as "0" (an animation without frames), not as the lower limit.
void ReadAnimObjectHeader(const XmlReadContext& context, std::string_view path, AnimObjectHeader& header);
void WriteAnimObjectHeader(XmlReadContext& context, std::string_view path, const AnimObjectHeader& header);

// The "AnimImage" children of the animation element at path, into a new frame array of the
// header's frame count (one frame for theme files).
void ReadAnimFrames(const XmlReadContext& context, std::string_view path, AnimObjectHeader& header, ListMode mode);
// Rewrites every "AnimImage" child from the frame array (project files): one per frame the count
// covers, with or without a file. Renumbers the frames' index fields.
void WriteAnimFrames(XmlReadContext& context, std::string_view path, AnimObjectHeader& header);
// Updates the first "AnimImage" child from the first frame (feature-phone theme file).
void UpdateAnimFrameNode(XmlReadContext& context, std::string_view path, AnimObjectHeader& header);

// The items path + "[@menupos='n']" for n = 1, 2, ... up to the first missing number.
void ReadMenuAnimList(const XmlReadContext& context, std::string_view path, MenuAnimRecord (&list)[kMenuAnimListSize],
                      ListMode mode);
// Replaces every item named itemName inside the container with count new ones from the first
// entries of the list, appended at the container's end; renumbers the entries' menupos fields and
// gives each written entry at least the frames its count reads back as. count is bounded by the
// list. Old items beyond count are gone, so none come back on a read.
void WriteMenuAnimList(MenuAnimRecord (&list)[kMenuAnimListSize], XmlReadContext& context,
                       std::string_view containerPath, std::string_view itemName, int count, ListMode mode);

// Position n = 1..count is the element path + n ("%02d" with twoDigits, else "%d"). count is
// bounded by the array.
void ReadPositionList(const XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                      PositionRecord* positions, int capacity);
void WritePositionList(XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                       const PositionRecord* positions, int capacity);

template <std::size_t N>
void ReadPositionList(const XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                      PositionRecord (&positions)[N])
{
    ReadPositionList(context, path, count, twoDigits, positions, static_cast<int>(N));
}

template <std::size_t N>
void WritePositionList(XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                       const PositionRecord (&positions)[N])
{
    WritePositionList(context, path, count, twoDigits, positions, static_cast<int>(N));
}
