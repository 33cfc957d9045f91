#pragma once

// What the three families' showcase templates share: the template folders, the images of a
// template's ThemeData folder recorded into image parts, the skeleton texts every project and theme
// file starts from, and saving a filled record through the program's own file objects.

#include "Artwork.h"
#include "Data/DataFolderNames.h"
#include "Data/MainMenuLayout.h"
#include "Data/RecordParts.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CDataWriter;
class CDeviceThemeXml;
class CThemeProjectXml;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

using DataFolderNames::ScreenSize;

// The ThemeData folder of one template, relative to the data folder, and its images.
class CTemplateImages {
public:
    CTemplateImages(CDataWriter& out, std::filesystem::path themeData) : m_out(out), m_folder(std::move(themeData)) { }

    // Writes the image as file and names it in the slot (src, width, height).
    void Put(const std::string& file, const QImage& image, ImageSlotRecord& slot);
    void Put(const std::string& file, const QImage& image, NonTouchImageRecord& record);
    void Write(const std::string& file, const QImage& image);
    void WriteBytes(const std::string& file, std::string_view bytes);

    CDataWriter& Out() { return m_out; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    CDataWriter& m_out;
    std::filesystem::path m_folder;
};

// Showcase/{family}/{W}X{H}/{folder}/, relative to the data folder.
std::filesystem::path ShowcaseFolder(ProjectType projectType, ScreenSize lcd, std::string_view folder);

// Element texts of the skeletons.
std::string Leaf(std::string_view name, std::initializer_list<std::string_view> attributes);
std::string SlotLeaf(std::string_view name, bool subDir = false);
// "MenuIconPos01" to the count's, each with its position.
std::string MenuIconPosLeaves(int count);

// Writes the skeleton as the file, loads it with the program's reader, lets fill change the record
// and saves it. Failures go to out.
void SaveNonTouchProject(CDataWriter& out, const std::filesystem::path& folder, const std::string& file,
                         const std::string& skeleton, const std::function<void(NonTouchProjectRecord&)>& fill);
void SavePallatixProject(CDataWriter& out, const std::filesystem::path& folder, const std::string& file,
                         const std::string& skeleton, ProjectType projectType,
                         const std::function<void(Pallatix3ProjectRecord*, Pallatix4ProjectRecord*)>& fill);
void SaveNonTouchTheme(CDataWriter& out, const std::filesystem::path& folder, const std::string& file,
                       const std::string& skeleton, const std::function<void(NonTouchThemeRecord&)>& fill);
void SavePallatix3Theme(CDataWriter& out, const std::filesystem::path& folder, const std::string& file,
                        const std::string& skeleton, ProjectType projectType,
                        const std::function<void(Pallatix3ThemeRecord&)>& fill);
void SavePallatix4Theme(CDataWriter& out, const std::filesystem::path& folder, const std::string& file,
                        const std::string& skeleton, const MainMenuLayout* layout,
                        const std::function<void(Pallatix4ThemeRecord&)>& fill);

// The glyph of a main-menu application (index 0 to 49) of the Pallatix families, and of a
// feature-phone application key.
Glyph PallatixAppGlyph(ProjectType projectType, int index);
Glyph NonTouchKeyGlyph(std::string_view key);

// Fields as text.
void SetNumber(NumberField& field, long value);
void SetColorStyle(ColorStyleRecord& style, const QColor& color, int opacity = 100);
void SetFont(FontRecord& font, int size, std::string_view style);
void SetProjectFont(ProjectFontRecord& font, int size, std::string_view style, const QColor& color);

// A picture of the main menu: the wallpaper with a grid of the given icons, for previews.
QImage MenuPreview(const QImage& wallpaper, const std::vector<QImage>& icons, int columns, int top, int pitchY);

// The showcase styles, palette and motif, of the template folder names.
const ShowcaseStyle& StyleOfShowcase(ProjectType projectType, int showcase);

// The three families' templates.
void WriteNonTouchShowcase(CDataWriter& out, int showcase, ScreenSize lcd);
void WritePallatix3Showcase(CDataWriter& out, int showcase, ScreenSize lcd, bool kel3Default);
void WritePallatix4Showcase(CDataWriter& out, int showcase, ScreenSize lcd);

// A colour skin's "Color.xml" in folder: a Pallatix 3.0 theme file holding the skin's styles.
struct SkinColors;
void WriteSkinColorFile(CDataWriter& out, const std::filesystem::path& folder, const std::string& name,
                        const SkinColors& skin, ScreenSize lcd);
