#pragma once

// The part that the Pallatix 3.0 screens share: their records, the LCD size, the platform, the
// chrome binding, the tinted background image and the JPEG thumbnail of a preview.

#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Screens/ScreenRenderer.h"

#include <filesystem>
#include <string_view>

class QImage;

inline constexpr const char* kPallatixBackgroundImage = "PallatixBG.png";

class CPallatix3Screen : public CScreenRenderer<Pallatix3ThemeRecord, Pallatix3ProjectRecord> {
protected:
    // The theme's Lcd; a negative side reads as 0.
    PixelSize LcdSize() const override;
    // KEL1 0, KEL2 1, KEL3 2, any other code 0.
    int PlatformIndex() const;
    bool IsKel3() const { return PlatformIndex() == kPallatixKel3; }

    // A painter on an image of its own at 100 %.
    CPainter MakePainter(QImage& target) const;
    // Hands a chrome the records and both folders and sets up its status bar for the screen.
    void BindChrome(CThemeCommon& chrome, PallatixStatusScreen screen) const;
    // "PallatixBG.png" at (0, 0) through a colour matrix that takes the colour and the opacity.
    static void DrawTintedBackground(CPainter& painter, ArgbColor colour, int opacity);
    // An image at its natural size through a colour matrix that scales red, green and blue by the
    // colour's bytes and the alpha by the opacity percent.
    static void DrawImageThroughColor(CPainter& painter, std::string_view name, int x, int y, ArgbColor colour,
                                      int opacity);
    // The JPEG thumbnail of a preview in the resource folder's "Preview" folder, drawn at zoom
    // 0.65 into the thumbnail size of the screen class (2, 3 or 5), saved into the image folder.
    // True when the class has no thumbnail (nothing is written) or the file was written.
    [[nodiscard]] bool SaveThumbnailJpeg(std::string_view previewName, std::string_view jpegName) const;
};
