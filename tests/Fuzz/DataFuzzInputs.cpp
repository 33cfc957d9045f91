#include "Fuzz/DataFuzzInputs.h"

#include "Data/DeviceThemeXml.h"
#include "Data/NinePatchImage.h"
#include "Data/RecordParts.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Fuzz/FuzzFile.h"
#include "Platform/FixedField.h"
#include "Platform/Prompter.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

namespace {

class CSilentPrompter : public IPrompter {
public:
    PromptAnswer Show(std::string_view, PromptButtons buttons, PromptIcon) override { return SafeAnswer(buttons); }
};

void SilencePrompts()
{
    static CSilentPrompter prompter;
    SetCurrentPrompter(&prompter);
}

void ProjectFile(ProjectType type, const CFuzzFile& file)
{
    CThemeProjectXml project;
    project.SetBaseFolder(file.Path().parent_path());
    if (!project.Create(type) || !project.Load(file.Path().filename().string()))
        return;
    bool saved = false;
    if (auto* record = project.NonTouchRecord())
        saved = project.Save(*record, "saved.kvproj");
    else if (auto* record = project.Pallatix3Record())
        saved = project.Save(*record, "saved.kvproj");
    else if (auto* record = project.Pallatix4Record())
        saved = project.Save(*record, "saved.kvproj");
    if (!saved)
        std::abort();
}

void ThemeFile(ProjectType family, const CFuzzFile& file)
{
    CDeviceThemeXml theme;
    theme.SetBaseFolder(file.Path().parent_path());
    if (!theme.Create(family) || !theme.Load(file.Path().filename().string()))
        return;
    bool saved = false;
    if (auto* record = theme.NonTouchRecord())
        saved = theme.Save(*record, "saved.xml");
    else if (auto* record = theme.Pallatix3Record())
        saved = theme.Save(*record, "saved.xml");
    else if (auto* record = theme.Pallatix4Record())
        saved = theme.Save(*record, "saved.xml") && theme.SaveForExport(*record, "exported.xml");
    if (!saved)
        std::abort();
}

void Manifest(ProjectType family, const CFuzzFile& file)
{
    CDeviceThemeXml manifest;
    if (manifest.CreateManifest(family))
        (void)manifest.LoadManifest(file.Path().parent_path(), file.Path().filename().string());
}

// A pixel of a fuzzed nine-patch picture: transparent, a guide mark, an opaque colour, or a
// translucent black that is almost a mark, by the byte's low two bits.
QRgb NinePatchPixel(std::uint8_t byte)
{
    switch (byte & 3) {
    case 0:
        return 0;
    case 1:
        return 0xFF000000u;
    case 2:
        return 0xFF000000u | ((byte >> 2) * 0x040C1Cu & 0xFFFFFFu);
    default:
        return static_cast<QRgb>(byte & 0xFC) << 24;
    }
}

} // namespace

void ProjectFilesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    SilencePrompts();
    const int choice = data[0] % 10;
    const CFuzzFile file("project/file.xml", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (choice < 4)
        ProjectFile(kAllProjectTypes[choice], file);
    else if (choice < 8)
        ThemeFile(kAllProjectTypes[choice - 4], file);
    else
        Manifest(kAllProjectTypes[choice - 6], file);
}

void NinePatchFuzzInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHead = 6;
    constexpr int kMaxSide = 48;
    if (size < kHead)
        return;
    const int width = data[4] % kMaxSide + 1;
    const int height = data[5] % kMaxSide + 1;
    QImage source(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = kHead + static_cast<std::size_t>(y) * width + x;
            source.setPixel(x, y, at < size ? NinePatchPixel(data[at]) : 0);
        }
    CNinePatchImage image("fuzz.9.png", source);
    // The content marks lie between the corners of the bottom row and the right column.
    if (image.GetContentWidth() < 0 || image.GetContentWidth() > std::max(width - 2, 0) ||
        image.GetContentHeight() < 0 || image.GetContentHeight() > std::max(height - 2, 0))
        std::abort();
    const int targetWidth = (data[0] | (data[1] & 1) << 8) + 1;
    const int targetHeight = (data[2] | (data[3] & 1) << 8) + 1;
    QImage target(targetWidth, targetHeight, QImage::Format_ARGB32);
    image.RenderToSize(target, targetWidth, targetHeight);
}

void ImageImportFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    // Qt's own limit lets through pictures that take seconds to scale; a smaller one keeps each
    // run short and takes the same paths.
    QImageReader::setAllocationLimit(16);
    constexpr const char* kNames[] = {"picture.png", "picture.jpg",   "picture.gif",
                                      "picture.bmp", "picture.9.png", "picture"};
    const std::string name = kNames[data[0] % std::size(kNames)];
    const CFuzzFile chosen("chosen/" + name, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::filesystem::path themeData = CFuzzFile::Folder() / "ThemeData";
    std::filesystem::create_directories(themeData);

    NonTouchImageRecord record;
    const auto replace = [] { return ImageImportClash::Replace; };
    if (CThemeCommon::ImportImageFile(name, chosen.Path(), record, themeData, replace) != ImageImportResult::Imported)
        std::abort(); // the folder can be written and the name is the file's own
    // What the record holds is what the file measures.
    const std::filesystem::path imported = themeData / name;
    const PixelSize measured = CThemeCommon::GetImageSize(imported);
    if (record.src.Text() != name || record.type.Text() != CThemeCommon::GetImageFormatName(imported) ||
        (measured.width < 10000 && LeadingDecimal(record.width.Text()) != measured.width) ||
        (measured.height < 10000 && LeadingDecimal(record.height.Text()) != measured.height))
        std::abort();

    if (auto patch = LoadNinePatchImage(imported)) {
        QImage target(24, 24, QImage::Format_ARGB32);
        patch->RenderToSize(target, 24, 24);
    }
    (void)CThemeCommon::HasTransparentBorder(imported);
    const int box = data[0] / 8 + 1;
    (void)CThemeCommon::SaveImageScaledToFit(themeData, name, themeData, "fitted-" + name, box, box + 3);
    (void)CThemeCommon::SaveThumbnail(themeData, name, themeData, "thumbnail-" + name, box + 1, box);
}
