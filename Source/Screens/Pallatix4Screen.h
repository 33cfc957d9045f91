#pragma once

// The part that the three Pallatix 4.0 screens share: their records, the LCD size from the theme's
// Lcd, the wallpaper kinds of the project, and the export images that each screen writes beside
// its preview and shrinks to the size the phone's theme browser shows.

#include "Data/MainMenuLayout.h"
#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Screens/ScreenRenderer.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class CFrameSharedValues;
class QImage;

// Preview files of the lock screen, in the resource folder's "Preview" folder.
inline constexpr std::string_view kLockScreenPreviewFile = "LockScreenPreview.png";

class CPallatix4Screen : public CScreenRenderer<Pallatix4ThemeRecord, Pallatix4ProjectRecord> {
public:
    // The main frame's values: the main-menu layout of the handset's screen class with its dock
    // and page entries. Not owned; without them (or before a handset of class 3 to 5 was set)
    // the screens have no dock and the main menu no icons.
    void SetFrameValues(const CFrameSharedValues* values) { m_pFrameValues = values; }

protected:
    // The theme's Lcd; a negative side reads as 0 (nothing is drawn then).
    PixelSize LcdSize() const override;
    int ScreenClass() const;
    CPainter MakePainter(QImage& target, int originX, int originY, CanvasZoom zoom = kUnitZoom) const;
    // A painter at the emulator's scale, or at a factor that need not be a whole percent.
    CPainter MakeScaledPainter(QImage& target, int originX, int originY, float scale) const;
    const MainMenuLayout* FrameLayout() const;
    // The layout indices of the dock's fixed entries; empty without a layout.
    std::span<const int> DockEntries() const;
    // Hands a chrome the records and both folders and sets up its status bar for the screen.
    void BindChrome(CThemeCommon& chrome, PallatixStatusScreen screen) const;

    // A wallpaper or lock-screen type of the project is "image", in any case.
    static bool IsImageType(const ShortField& type);
    // A file entry names a file: its src is not empty.
    static bool NamesFile(const ImageSlotRecord& slot);
    static int Number(const NumberField& field);

    // Copies a file of the image folder over another one; false when it cannot be copied.
    [[nodiscard]] bool CopyImageFile(std::string_view from, const std::filesystem::path& to) const;
    // Shrinks an image file of the image folder to the phone's size for the screen class through a
    // temporary file, which is removed again. The size the file has afterwards: the phone's size,
    // or the LCD size when the class has none or the resize fails (the file is then left as it was).
    PixelSize ShrinkExportImage(std::string_view name, PixelSize target) const;
    // The size the theme browser shows an export image at: 288 x 480 on classes 3 and 5, 194 x 290
    // on class 4; 0 x 0 (no resize) on other classes.
    PixelSize ExportImageSize() const;
    // The size the phone shows a JPEG preview at: 312 x 470 on classes 3 to 5, else 0 x 0.
    PixelSize JpegPreviewSize() const;
    // Writes name, width and height into an image entry of the theme.
    static void StoreImageEntry(ImageSlotRecord& slot, std::string_view name, PixelSize size);

    const CFrameSharedValues* m_pFrameValues = nullptr;
};
