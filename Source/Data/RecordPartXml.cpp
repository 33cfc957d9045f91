#include "Data/RecordPartXml.h"

#include "Data/ImageFile.h"
#include "Platform/StoredPath.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kMaxFrames = 255;

std::string Numbered(std::string_view path, std::string_view attribute, int number)
{
    return std::string(path) + "[@" + std::string(attribute) + "='" + std::to_string(number) + "']";
}

// Reads the named attributes of the element at path into the fields, in order.
template <typename... Fields>
void ReadAttributes(const XmlReadContext& context, std::string_view path, std::initializer_list<std::string_view> names,
                    Fields&... fields)
{
    const XmlNode element = context.document.SelectNode(path);
    if (!element)
        return;
    auto name = names.begin();
    (ReadAttributeToField(element, *name++, fields.Ref()), ...);
}

template <typename... Fields>
void WriteAttributes(XmlReadContext& context, std::string_view path, std::initializer_list<std::string_view> names,
                     const Fields&... fields)
{
    XmlNode element = context.document.SelectNode(path);
    if (!element)
        return;
    auto name = names.begin();
    (WriteAttributeFromField(element, *name++, fields.Text()), ...);
}

// Whether text is a number of 0 or less: white space, at most one sign, then digits.
bool IsNoFrameCount(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at != std::string_view::npos && (text[at] == '+' || text[at] == '-'))
        ++at;
    return at < text.size() && text[at] >= '0' && text[at] <= '9' && LeadingDecimal(text) <= 0;
}

int FrameCount(const NumberField& frame)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(frame.Text()), 1, kMaxFrames));
}

void ReadFrameAttributes(const XmlReadContext& context, const std::string& path, AnimFrameRecord& frame, ListMode mode)
{
    ReadNamedAttribute(context, path, "index", frame.index);
    if (mode == ListMode::ThemeFile)
        ReadAnimImage(context, path, frame.image);
    else
        ReadNonTouchImage(context, path, frame.image);
    ReadNamedAttribute(context, path, "posx", frame.posx);
    ReadNamedAttribute(context, path, "posy", frame.posy);
}

void SetFrameAttributes(XmlNode element, const AnimFrameRecord& frame)
{
    SetAttributeFromText(element, "index", frame.index.Text());
    SetAttributeFromText(element, "src", frame.image.src.Text());
    SetAttributeFromText(element, "type", frame.image.type.Text());
    SetAttributeFromText(element, "width", frame.image.width.Text());
    SetAttributeFromText(element, "height", frame.image.height.Text());
    SetAttributeFromText(element, "posx", frame.posx.Text());
    SetAttributeFromText(element, "posy", frame.posy.Text());
}

// Removes every child element of that name: old list entries must not survive a rewrite, even
// those a count in the file no longer covers.
void RemoveChildElements(XmlNode parent, std::string_view name)
{
    for (XmlNode child = parent.FirstChildElement(name); child; child = parent.FirstChildElement(name))
        parent.RemoveChild(child);
}

} // namespace

void ReadPosition(const XmlReadContext& context, std::string_view path, PositionRecord& position)
{
    ReadAttributes(context, path, {"posx", "posy"}, position.posx, position.posy);
}

void WritePosition(XmlReadContext& context, std::string_view path, const PositionRecord& position)
{
    WriteAttributes(context, path, {"posx", "posy"}, position.posx, position.posy);
}

void ReadSize(const XmlReadContext& context, std::string_view path, SizeRecord& size)
{
    ReadAttributes(context, path, {"width", "height"}, size.width, size.height);
}

void WriteSize(XmlReadContext& context, std::string_view path, const SizeRecord& size)
{
    WriteAttributes(context, path, {"width", "height"}, size.width, size.height);
}

void ReadRectInfo(const XmlReadContext& context, std::string_view path, RectRecord& rect)
{
    ReadAttributes(context, path, {"posx", "posy", "width", "height"}, rect.posx, rect.posy, rect.width, rect.height);
}

void WriteRectInfo(XmlReadContext& context, std::string_view path, const RectRecord& rect)
{
    WriteAttributes(context, path, {"posx", "posy", "width", "height"}, rect.posx, rect.posy, rect.width, rect.height);
}

void ReadColorNode(const XmlReadContext& context, std::string_view path, RgbRecord& color)
{
    ReadAttributes(context, std::string(path) + "/Color", {"red", "green", "blue"}, color.red, color.green, color.blue);
}

void WriteColorNode(XmlReadContext& context, std::string_view path, const RgbRecord& color)
{
    WriteAttributes(context, std::string(path) + "/Color", {"red", "green", "blue"}, color.red, color.green,
                    color.blue);
}

void ReadFontNode(const XmlReadContext& context, std::string_view path, FontRecord& font)
{
    ReadAttributes(context, std::string(path) + "/Font", {"name", "size", "style"}, font.name, font.size, font.style);
}

void WriteFontNode(XmlReadContext& context, std::string_view path, const FontRecord& font)
{
    WriteAttributes(context, std::string(path) + "/Font", {"name", "size", "style"}, font.name, font.size, font.style);
}

void ReadColorStyle(const XmlReadContext& context, std::string_view path, ColorStyleRecord& style)
{
    if (!context.document.SelectNode(path)) {
        style.color.Assign("0X000000");
        style.opacity.Assign("100");
        return;
    }
    ReadAttributes(context, path, {"color", "opacity"}, style.color, style.opacity);
}

void WriteColorStyle(XmlReadContext& context, std::string_view path, const ColorStyleRecord& style)
{
    WriteAttributes(context, path, {"color", "opacity"}, style.color, style.opacity);
}

void ReadImageSlot(const XmlReadContext& context, std::string_view path, ImageSlotRecord& slot)
{
    ReadAttributes(context, path, {"src", "width", "height"}, slot.src, slot.width, slot.height);
}

void WriteImageSlot(XmlReadContext& context, std::string_view path, const ImageSlotRecord& slot)
{
    WriteAttributes(context, path, {"src", "width", "height"}, slot.src, slot.width, slot.height);
}

void ReadImageSlotWithSubDir(const XmlReadContext& context, std::string_view path, ImageSlotRecord& slot)
{
    ReadAttributes(context, path, {"src", "width", "height", "subDir"}, slot.src, slot.width, slot.height, slot.subDir);
}

void WriteImageSlotWithSubDir(XmlReadContext& context, std::string_view path, const ImageSlotRecord& slot)
{
    WriteAttributes(context, path, {"src", "width", "height", "subDir"}, slot.src, slot.width, slot.height,
                    slot.subDir);
}

void ReadAnimImage(const XmlReadContext& context, std::string_view path, NonTouchImageRecord& image)
{
    ReadAttributes(context, path, {"src", "type", "width", "height"}, image.src, image.type, image.width, image.height);
}

void WriteAnimImage(XmlReadContext& context, std::string_view path, const NonTouchImageRecord& image)
{
    WriteAttributes(context, path, {"src", "type", "width", "height"}, image.src, image.type, image.width,
                    image.height);
}

bool ReadNonTouchImage(const XmlReadContext& context, std::string_view path, NonTouchImageRecord& image)
{
    ReadNamedAttribute(context, path, "src", image.src);
    const auto file = ResolveStoredName(context.imageFolder, image.src.Text());
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
        image.src.Clear();
        return false;
    }
    // A file that is no image measures 0 x 0 with an empty format name.
    const auto loaded = LoadImageFile(*file);
    image.width.AssignNumber(loaded ? loaded->image.width() : 0);
    image.height.AssignNumber(loaded ? loaded->image.height() : 0);
    image.type.Assign(ImageFormatName(loaded ? loaded->format : ImageFormat::Other));
    return true;
}

void ReadAnimObjectHeader(const XmlReadContext& context, std::string_view path, AnimObjectHeader& header)
{
    ReadAttributes(context, path, {"frame", "duration", "repeat"}, header.frame, header.duration, header.repeat);
    // An animation whose frames were all deleted is saved with the count 0. Raised to the lower
    // limit, the reopened project would claim a frame it does not have, and the theme check would
    // ask for that frame's file; so the count stays 0 (the frame array still gets its one empty
    // frame).
    const XmlNode element = context.document.SelectNode(path);
    if (element && IsNoFrameCount(element.Attribute("frame")))
        header.frame.Assign("0");
}

void WriteAnimObjectHeader(XmlReadContext& context, std::string_view path, const AnimObjectHeader& header)
{
    WriteAttributes(context, path, {"frame", "duration", "repeat"}, header.frame, header.duration, header.repeat);
}

void ReadAnimFrames(const XmlReadContext& context, std::string_view path, AnimObjectHeader& header, ListMode mode)
{
    const int count = mode == ListMode::ThemeFile ? 1 : FrameCount(header.frame);
    header.frames.assign(static_cast<std::size_t>(count), AnimFrameRecord {});
    const std::string images = std::string(path) + "/AnimImage";
    for (int i = 1; i <= count; ++i) {
        const std::string image = Numbered(images, "index", i);
        if (context.document.SelectNode(image))
            ReadFrameAttributes(context, image, header.frames[static_cast<std::size_t>(i - 1)], mode);
    }
}

void WriteAnimFrames(XmlReadContext& context, std::string_view path, AnimObjectHeader& header)
{
    XmlNode element = context.document.SelectNode(path);
    if (!element)
        return;
    // An animation that was never read still gets its first, empty frame.
    if (header.frames.empty())
        header.frames.resize(1);
    const int count = std::min(FrameCount(header.frame), static_cast<int>(header.frames.size()));
    RemoveChildElements(element, "AnimImage");

    // A frame without a file is written too: stopping there would drop the images of the frames
    // after it, and the positions of every such frame, from the reopened project.
    const int depth = PathDepth(path);
    for (int i = 1; i <= count; ++i) {
        AnimFrameRecord& frame = header.frames[static_cast<std::size_t>(i - 1)];
        AppendXmlTextNode(element, IndentText(depth));
        frame.index.AssignNumber(i);
        SetFrameAttributes(CreateXmlElement(element, "AnimImage"), frame);
    }
    AppendXmlTextNode(element, IndentText(depth - 1));
}

void UpdateAnimFrameNode(XmlReadContext& context, std::string_view path, AnimObjectHeader& header)
{
    XmlNode element = context.document.SelectNode(std::string(path) + "/AnimImage");
    if (!element || header.frames.empty())
        return;
    SetFrameAttributes(element, header.frames.front());
}

void ReadMenuAnimList(const XmlReadContext& context, std::string_view path, MenuAnimRecord (&list)[kMenuAnimListSize],
                      ListMode mode)
{
    for (int n = 1; n <= kMenuAnimListSize; ++n) {
        const std::string item = Numbered(path, "menupos", n);
        if (!context.document.SelectNode(item))
            break;
        MenuAnimRecord& entry = list[n - 1];
        ReadNamedAttribute(context, item, "menupos", entry.menupos);
        ReadNamedAttribute(context, item, "menuid", entry.menuid);
        ReadAnimObjectHeader(context, item, entry.anim);

        const int frames = FrameCount(entry.anim.frame);
        entry.anim.frames.assign(static_cast<std::size_t>(frames), AnimFrameRecord {});
        if (mode == ListMode::ThemeFile) {
            const std::string image = item + "/AnimImage";
            if (context.document.SelectNode(image))
                ReadFrameAttributes(context, image, entry.anim.frames.front(), mode);
            continue;
        }
        for (int k = 1; k <= frames; ++k) {
            const std::string image = Numbered(item + "/AnimImage", "index", k);
            if (context.document.SelectNode(image))
                ReadFrameAttributes(context, image, entry.anim.frames[static_cast<std::size_t>(k - 1)], mode);
        }
    }
}

void WriteMenuAnimList(MenuAnimRecord (&list)[kMenuAnimListSize], XmlReadContext& context,
                       std::string_view containerPath, std::string_view itemName, int count, ListMode mode)
{
    XmlNode container = context.document.SelectNode(containerPath);
    if (!container)
        return;
    RemoveChildElements(container, itemName);

    const int depth = PathDepth(containerPath);
    count = std::clamp(count, 0, kMenuAnimListSize);
    for (int i = 1; i <= count; ++i) {
        MenuAnimRecord& entry = list[i - 1];
        const int frames = mode == ListMode::ThemeFile ? 1 : FrameCount(entry.anim.frame);

        XmlNode item = CreateXmlElement(container, itemName);
        entry.menupos.AssignNumber(i);
        SetAttributeFromText(item, "menupos", entry.menupos.Text());
        SetAttributeFromText(item, "menuid", entry.menuid.Text());
        SetAttributeFromText(item, "frame", entry.anim.frame.Text());
        SetAttributeFromText(item, "duration", entry.anim.duration.Text());
        SetAttributeFromText(item, "repeat", entry.anim.repeat.Text());

        // The empty frames written for a count the entry has no frames for (all deleted, or never
        // read) become the entry's, as the reader gives them back: saved and reopened records agree.
        const auto readBack = static_cast<std::size_t>(FrameCount(entry.anim.frame));
        if (entry.anim.frames.size() < readBack)
            entry.anim.frames.resize(readBack);
        for (int k = 1; k <= frames; ++k) {
            AppendXmlTextNode(item, IndentText(depth + 1));
            AnimFrameRecord& frame = entry.anim.frames[static_cast<std::size_t>(k - 1)];
            frame.index.AssignNumber(k);
            SetFrameAttributes(CreateXmlElement(item, "AnimImage"), frame);
        }
        AppendXmlTextNode(item, IndentText(depth));
        AppendXmlTextNode(container, IndentText(depth));
    }
}

void ReadPositionList(const XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                      PositionRecord* positions, int capacity)
{
    count = std::min(count, capacity);
    for (int n = 1; n <= count; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, twoDigits ? "%02d" : "%d", n);
        ReadPosition(context, std::string(path) + number, positions[n - 1]);
    }
}

void WritePositionList(XmlReadContext& context, std::string_view path, int count, bool twoDigits,
                       const PositionRecord* positions, int capacity)
{
    count = std::min(count, capacity);
    for (int n = 1; n <= count; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, twoDigits ? "%02d" : "%d", n);
        WritePosition(context, std::string(path) + number, positions[n - 1]);
    }
}
