#pragma once

// The small parts that recur in every project and theme record.
//
// All values are texts in fixed-width fields (Platform/FixedField.h): numbers as decimal text in
// 5 bytes, type and colour texts in 20, names in 128, file names in 255. Renderers, panes and the
// export parse them at the point of use. A record is a plain value: the only owning member is the
// frame array of an animation, a container, so copying a record (the undo history does) copies
// its frames too.

#include "Platform/FixedField.h"

#include <vector>

struct PositionRecord {
    NumberField posx;
    NumberField posy;
    friend bool operator==(const PositionRecord&, const PositionRecord&) = default;
};

struct SizeRecord {
    NumberField width;
    NumberField height;
    friend bool operator==(const SizeRecord&, const SizeRecord&) = default;
};

struct RectRecord {
    NumberField posx;
    NumberField posy;
    NumberField width;
    NumberField height;
    friend bool operator==(const RectRecord&, const RectRecord&) = default;
};

// Decimal 0 to 255 each; in XML the attributes of the element's "Color" child.
struct RgbRecord {
    NumberField red;
    NumberField green;
    NumberField blue;
    friend bool operator==(const RgbRecord&, const RgbRecord&) = default;
};

// In XML the attributes of the element's "Font" child.
struct FontRecord {
    NameField name;   // font face
    NumberField size; // pixel size
    NameField style;  // "normal", "bold", "italic" or "outline"
    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

// The "Font" and "Color" children of one element.
struct ProjectFontRecord {
    FontRecord font;
    RgbRecord color;
    friend bool operator==(const ProjectFontRecord&, const ProjectFontRecord&) = default;
};

struct ColorStyleRecord {
    ShortField color;    // "0x" and six hexadecimal digits, red first
    NumberField opacity; // percent, 100 opaque
    friend bool operator==(const ColorStyleRecord&, const ColorStyleRecord&) = default;
};

struct ImageSlotRecord {
    PathField src; // image file name in the project's "ThemeData" folder
    NumberField width;
    NumberField height;
    PathField subDir; // a sub-folder name, where the file has one
    friend bool operator==(const ImageSlotRecord&, const ImageSlotRecord&) = default;
};

struct NonTouchImageRecord {
    PathField src;
    ShortField type; // "BMP", "PNG", "JPEG", "GIF" or empty
    NumberField width;
    NumberField height;
    friend bool operator==(const NonTouchImageRecord&, const NonTouchImageRecord&) = default;
};

struct AnimFrameRecord {
    NumberField index; // frame number from 1
    NonTouchImageRecord image;
    NumberField posx;
    NumberField posy;
    friend bool operator==(const AnimFrameRecord&, const AnimFrameRecord&) = default;
};

// An animation: its frame array holds as many frames as the frame count said when it was read
// (at least one once read; empty before).
struct AnimObjectHeader {
    std::vector<AnimFrameRecord> frames;
    NumberField frame; // frame count
    NumberField duration;
    NumberField repeat;
    friend bool operator==(const AnimObjectHeader&, const AnimObjectHeader&) = default;
};

// The animation of one main-menu position.
struct MenuAnimRecord {
    AnimObjectHeader anim;
    ShortField menupos; // the item's number from 1
    NameField menuid;   // the main-menu item's key
    friend bool operator==(const MenuAnimRecord&, const MenuAnimRecord&) = default;
};

// A menu animation list holds this many entries (entries the file does not supply stay empty).
inline constexpr int kMenuAnimListSize = 47;
