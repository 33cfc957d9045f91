#include "ShowcaseCommon.h"

#include "Data/DeviceThemeXml.h"
#include "Data/ProjectType.h"
#include "Data/ThemeProjectXml.h"
#include "DataWriter.h"
#include "Platform/StringTable.h"

#include <QPainter>

#include <cstdio>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

// Application glyphs by index, Pallatix 3.0 (strings 4801 on) and the 4.0 differences (7501 on).
constexpr Glyph kPallatix3Glyphs[34] = {
    Glyph::Phone,   Glyph::Person,    Glyph::Envelope, Glyph::Log,    Glyph::Note,      Glyph::Globe,
    Glyph::Play,    Glyph::Folder,    Glyph::Calendar, Glyph::Camera, Glyph::Picture,   Glyph::Gear,
    Glyph::Radio,   Glyph::Gamepad,   Glyph::Mic,      Glyph::Memo,   Glyph::Checklist, Glyph::Calculator,
    Glyph::Pin,     Glyph::Magnifier, Glyph::Envelope, Glyph::Key,    Glyph::Clock,     Glyph::Share,
    Glyph::PlayBox, Glyph::People,    Glyph::Bubble,   Glyph::Book,   Glyph::News,      Glyph::Chat,
    Glyph::Bag,     Glyph::Tv,        Glyph::Star,     Glyph::Book,
};
constexpr Glyph kPallatix4Glyphs[14] = {
    Glyph::Cup,   Glyph::Note,     Glyph::Bubble, Glyph::Cloud, Glyph::Mic,  Glyph::Waves, Glyph::Chat,
    Glyph::Waves, Glyph::Document, Glyph::Chat,   Glyph::Sim,   Glyph::Home, Glyph::Grid,  Glyph::Alarm,
};

struct KeyGlyph {
    std::string_view key;
    Glyph glyph;
};
constexpr KeyGlyph kKeyGlyphs[] = {
    {"message", Glyph::Envelope},
    {"phonebook", Glyph::Person},
    {"logs", Glyph::Log},
    {"browser", Glyph::Globe},
    {"music", Glyph::Note},
    {"camera", Glyph::Camera},
    {"photobrowser", Glyph::Picture},
    {"organizer", Glyph::Checklist},
    {"setting", Glyph::Gear},
    {"alarm", Glyph::Alarm},
    {"radio", Glyph::Radio},
    {"game", Glyph::Gamepad},
    {"memo", Glyph::Memo},
    {"calendar", Glyph::Calendar},
    {"navigation", Glyph::Pin},
    {"videoplayer", Glyph::Play},
};

bool SaveSkeleton(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton)
{
    out.WriteBytes(folder / file, skeleton);
    return !out.Failed();
}

} // namespace

void CTemplateImages::Write(const std::string& file, const QImage& image)
{
    m_out.WritePng(m_folder / file, image);
}

void CTemplateImages::WriteBytes(const std::string& file, std::string_view bytes)
{
    m_out.WriteBytes(m_folder / file, bytes);
}

void CTemplateImages::Put(const std::string& file, const QImage& image, ImageSlotRecord& slot)
{
    Write(file, image);
    slot.src.Assign(file);
    slot.width.AssignNumber(image.width());
    slot.height.AssignNumber(image.height());
}

void CTemplateImages::Put(const std::string& file, const QImage& image, NonTouchImageRecord& record)
{
    Write(file, image);
    record.src.Assign(file);
    record.type.Assign(ResourceString(4144)); // "PNG"
    record.width.AssignNumber(image.width());
    record.height.AssignNumber(image.height());
}

fs::path ShowcaseFolder(ProjectType projectType, ScreenSize lcd, std::string_view folder)
{
    return fs::path(names::kShowcase) / names::FamilyFolder(projectType) / names::ScreenFolderName(lcd) /
           std::string(folder);
}

std::string Leaf(std::string_view name, std::initializer_list<std::string_view> attributes)
{
    std::string xml = "<" + std::string(name);
    for (std::string_view attribute : attributes)
        xml += " " + std::string(attribute) + "=\"\"";
    return xml + "/>";
}

std::string SlotLeaf(std::string_view name, bool subDir)
{
    return subDir ? Leaf(name, {"src", "width", "height", "subDir"}) : Leaf(name, {"src", "width", "height"});
}

std::string MenuIconPosLeaves(int count)
{
    std::string xml;
    for (int n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "MenuIconPos%02d", n);
        xml += Leaf(name, {"posx", "posy"});
    }
    return xml;
}

void SaveNonTouchProject(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton,
                         const std::function<void(NonTouchProjectRecord&)>& fill)
{
    if (!SaveSkeleton(out, folder, file, skeleton))
        return;
    CThemeProjectXml project;
    project.SetBaseFolder(out.Root() / folder);
    if (!project.Create(PROJECT_NONTOUCH) || !project.Load(file))
        return out.Fail("Can not load the skeleton of " + (folder / file).string());
    NonTouchProjectRecord& record = *project.NonTouchRecord();
    fill(record);
    project.SetMenuOrderingType("position");
    if (!project.Save(record, file))
        out.Fail("Can not save " + (folder / file).string());
}

void SavePallatixProject(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton,
                         ProjectType projectType,
                         const std::function<void(Pallatix3ProjectRecord*, Pallatix4ProjectRecord*)>& fill)
{
    if (!SaveSkeleton(out, folder, file, skeleton))
        return;
    CThemeProjectXml project;
    project.SetBaseFolder(out.Root() / folder);
    if (!project.Create(projectType) || !project.Load(file))
        return out.Fail("Can not load the skeleton of " + (folder / file).string());
    fill(project.Pallatix3Record(), project.Pallatix4Record());
    const bool saved = projectType == PROJECT_ORMO_2X ? project.Save(*project.Pallatix4Record(), file)
                                                      : project.Save(*project.Pallatix3Record(), file);
    if (!saved)
        out.Fail("Can not save " + (folder / file).string());
}

void SaveNonTouchTheme(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton,
                       const std::function<void(NonTouchThemeRecord&)>& fill)
{
    if (!SaveSkeleton(out, folder, file, skeleton))
        return;
    CDeviceThemeXml theme;
    theme.SetBaseFolder(out.Root() / folder);
    if (!theme.Create(PROJECT_NONTOUCH) || !theme.Load(file))
        return out.Fail("Can not load the skeleton of " + (folder / file).string());
    NonTouchThemeRecord& record = *theme.NonTouchRecord();
    fill(record);
    if (!theme.Save(record, file))
        out.Fail("Can not save " + (folder / file).string());
}

void SavePallatix3Theme(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton,
                        ProjectType projectType, const std::function<void(Pallatix3ThemeRecord&)>& fill)
{
    if (!SaveSkeleton(out, folder, file, skeleton))
        return;
    CDeviceThemeXml theme;
    theme.SetBaseFolder(out.Root() / folder);
    if (!theme.Create(projectType) || !theme.Load(file))
        return out.Fail("Can not load the skeleton of " + (folder / file).string());
    Pallatix3ThemeRecord& record = *theme.Pallatix3Record();
    fill(record);
    if (!theme.Save(record, file))
        out.Fail("Can not save " + (folder / file).string());
}

void SavePallatix4Theme(CDataWriter& out, const fs::path& folder, const std::string& file, const std::string& skeleton,
                        const MainMenuLayout* layout, const std::function<void(Pallatix4ThemeRecord&)>& fill)
{
    if (!SaveSkeleton(out, folder, file, skeleton))
        return;
    CDeviceThemeXml theme;
    theme.SetBaseFolder(out.Root() / folder);
    if (!theme.Create(PROJECT_ORMO_2X) || !theme.Load(file, layout))
        return out.Fail("Can not load the skeleton of " + (folder / file).string());
    Pallatix4ThemeRecord& record = *theme.Pallatix4Record();
    fill(record);
    if (!theme.Save(record, file))
        out.Fail("Can not save " + (folder / file).string());
}

Glyph PallatixAppGlyph(ProjectType projectType, int index)
{
    if (projectType == PROJECT_ORMO_2X && index >= 33 && index < 47)
        return kPallatix4Glyphs[index - 33];
    if (index >= 0 && index < 34)
        return kPallatix3Glyphs[index];
    return Glyph::Plus;
}

Glyph NonTouchKeyGlyph(std::string_view key)
{
    for (const KeyGlyph& row : kKeyGlyphs) {
        if (row.key == key)
            return row.glyph;
    }
    return Glyph::Grid;
}

void SetNumber(NumberField& field, long value)
{
    field.AssignNumber(value);
}

void SetColorStyle(ColorStyleRecord& style, const QColor& color, int opacity)
{
    style.color.Assign(HexColor(color));
    style.opacity.AssignNumber(opacity);
}

void SetFont(FontRecord& font, int size, std::string_view style)
{
    font.name.Assign("DejaVu Sans");
    font.size.AssignNumber(size);
    font.style.Assign(style);
}

void SetProjectFont(ProjectFontRecord& font, int size, std::string_view style, const QColor& color)
{
    SetFont(font.font, size, style);
    font.color.red.AssignNumber(color.red());
    font.color.green.AssignNumber(color.green());
    font.color.blue.AssignNumber(color.blue());
}

QImage MenuPreview(const QImage& wallpaper, const std::vector<QImage>& icons, int columns, int top, int pitchY)
{
    QImage preview = wallpaper.copy();
    QPainter painter(&preview);
    PrepareLightPainter(painter);
    const int pitchX = preview.width() / columns;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int col = int(i) % columns;
        const int row = int(i) / columns;
        const QImage& icon = icons[i];
        painter.drawImage(col * pitchX + (pitchX - icon.width()) / 2, top + row * pitchY, icon);
    }
    return preview;
}

const ShowcaseStyle& StyleOfShowcase(ProjectType projectType, int showcase)
{
    return projectType == PROJECT_NONTOUCH ? NonTouchShowcaseStyle(showcase) : PallatixShowcaseStyle(showcase);
}
