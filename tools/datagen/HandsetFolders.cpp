// Resources/Handset/: the handset chrome of every family and screen size, and the colour skins of
// the Pallatix 3.0 families; Resources/SkinSampleImage/: a sample of each skin.

#include "Chrome.h"
#include "DataWriter.h"
#include "Generator.h"
#include "Platform/StringTable.h"
#include "ShowcaseCommon.h"

#include <QPainter>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

fs::path HandsetFolder(std::string_view family)
{
    return fs::path(names::kResources) / names::kHandset / family;
}

template <typename Files, typename Draw>
void WriteFiles(CDataWriter& out, const fs::path& folder, const Files& files, Draw draw)
{
    for (std::string_view file : files) {
        const QImage image = draw(file);
        if (image.isNull())
            out.Fail("No drawing for the handset file " + std::string(file));
        else
            out.WritePng(folder / file, image);
    }
}

} // namespace

void WriteHandsetChrome(CDataWriter& out)
{
    WriteFiles(out, HandsetFolder(names::kNonTouchFolder), names::kNonTouchHandsetFiles,
               [](std::string_view file) { return NonTouchHandsetImage(file); });
    for (const ScreenSize& lcd : names::kPallatix3Screens) {
        const fs::path folder = HandsetFolder(names::kPallatix3Folder) / names::ScreenFolderName(lcd);
        const auto draw = [lcd](std::string_view file) { return Pallatix3HandsetImage(file, lcd); };
        WriteFiles(out, folder, names::kPallatix3HandsetFiles, draw);
    }
    for (const ScreenSize& lcd : names::kFeatureTouchScreens) {
        const fs::path folder =
            HandsetFolder(names::kPallatix3Folder) / names::ScreenFolderName(lcd) / names::kKel3Folder;
        const auto draw = [lcd](std::string_view file) { return Pallatix3HandsetImage(file, lcd); };
        WriteFiles(out, folder, names::kPallatix3HandsetFiles, draw);
        WriteFiles(out, folder, names::kKel3HandsetFiles, draw);
    }
    for (const ScreenSize& lcd : names::kPallatix4Screens) {
        const fs::path folder = HandsetFolder(names::kPallatix4Folder) / names::ScreenFolderName(lcd);
        WriteFiles(out, folder, names::kPallatix4HandsetFiles,
                   [lcd](std::string_view file) { return Pallatix4HandsetImage(file, lcd); });
    }
}

void WriteColorSkins(CDataWriter& out, int skin)
{
    const std::string name(ResourceString(names::kSkinFirstId + skin));
    const SkinColors colors = SkinColorsOf(skin);
    for (const ScreenSize& lcd : names::kPallatix3Screens) {
        const fs::path folder =
            HandsetFolder(names::kPallatix3Folder) / names::ScreenFolderName(lcd) / names::kSkin / name;
        WriteSkinColorFile(out, folder, name, colors, lcd);
        for (std::string_view file : kSkinImageFiles)
            out.WritePng(folder / file, SkinImage(file, colors, lcd));
    }
}

void WriteSkinSamples(CDataWriter& out)
{
    const auto [w, h] = names::kSkinSampleSize;
    for (int skin = 0; skin < names::kSkinCount; ++skin) {
        const SkinColors colors = SkinColorsOf(skin);
        QImage sample = NewImage(w, h, QColor(255, 255, 255));
        QPainter p(&sample);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.fillRect(QRect(0, 0, w, 9), colors.base);
        p.fillRect(QRect(0, 9, w, 5), Mix(colors.base, QColor(0, 0, 0), 0.25));
        for (int row = 0; row < 3; ++row) {
            const int y = 16 + row * 5;
            p.fillRect(QRect(0, y, w, 4), row == 0 ? colors.light : QColor(255, 255, 255));
            p.fillRect(QRect(4, y + 1, 16 + row * 3, 2), QColor(0x55, 0x5A, 0x62));
        }
        p.fillRect(QRect(0, h - 5, w, 5), colors.base);
        p.setBrush(colors.text);
        p.drawRoundedRect(QRectF(3, 2, 14, 4), 2, 2);
        p.end();
        out.WritePng(fs::path(names::kResources) / names::kSkinSampleImage /
                         (std::string(ResourceString(names::kSkinFirstId + skin)) + ".png"),
                     sample);
    }
}
