// The files the Pallatix 4.0 main menu writes: its pages (the canvas's content), the previews, the
// export image with the thumbnail, the showcase preview and the pages of the ormo application.

#include "Data/ImageFile.h"
#include "Screens/Pallatix4MainMenuScreen.h"

#include <QImage>

#include <cstdio>

namespace {

constexpr std::string_view kExportImage = "Preview_Image.png";
constexpr std::string_view kJpegPreview = "MainMenuPreview.jpg";
constexpr std::string_view kThumbnail = "ThumbnailImage.png";
constexpr std::string_view kShowcasePreview = "ShowcasePreview.png";
constexpr std::string_view kMyApplicationPage = "MyApplicationIconPage.png";
constexpr std::string_view kMyApplicationTransparentPage = "MyApplicationIconTransparentPage.png";

std::string NumberedName(const char* pattern, int number)
{
    char name[48];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

bool CPallatix4MainMenuScreen::SaveExportImage(const QImage& plain)
{
    const bool saved = SaveScreenImage(plain, m_strImageFolder, kExportImage);
    StoreImageEntry(m_pThemeRecord->PreviewImage, kExportImage, ShrinkExportImage(kExportImage, ExportImageSize()));
    return saved;
}

bool CPallatix4MainMenuScreen::SaveThumbnail()
{
    // The export image's top part fills the square.
    const int screenClass = ScreenClass();
    const int side = screenClass == 5 ? 80 : 40;
    const PixelSize exported = ExportImageSize();
    const int exportWidth = exported.width > 0 ? exported.width : LcdSize().width;
    QImage image = NewScreenImage(side, side);
    CPainter painter = MakeScaledPainter(image, 0, 0, exportWidth > 0 ? static_cast<float>(side) / exportWidth : 1.0f);
    painter.DrawImage(kExportImage, 0, 0);
    StoreImageEntry(m_pThemeRecord->ThumbnailImage, kThumbnail, {side, side});
    return SaveScreenImage(image, m_strImageFolder, kThumbnail);
}

bool CPallatix4MainMenuScreen::SavePreview()
{
    if (!IsBound() || m_strImageFolder.empty())
        return false;
    CHiddenSelection hidden(*this);
    const MenuPages pages = Layout();
    const PixelSize lcd = LcdSize();
    if (lcd.width <= 0 || lcd.height <= 0)
        return false;
    // The pages are packed and written on workers while the next one is drawn.
    CImageWriteBatch batch;
    for (int page = 0; page < pages.pageCount; ++page) {
        SaveScreenImageLater(batch, TransparentPageImage(page), m_strImageFolder,
                             NumberedName("MainMenuTransparentPage%02d.png", page + 1));
        SaveScreenImageLater(batch, PageImage(page, true), m_strImageFolder,
                             NumberedName("MainMenuPage%02d.png", page + 1));
    }
    const QImage plain = PageImage(0, false);
    bool saved = SaveImageFile(plain, m_strImageFolder / kJpegPreview, ImageFormat::Jpeg, ImageFileUse::Regenerated);
    ShrinkExportImage(kJpegPreview, JpegPreviewSize());
    saved = batch.Wait() && saved;
    if (pages.pageCount > 0) {
        const std::string firstPage = NumberedName("MainMenuPage%02d.png", 1);
        saved = CopyImageFile(firstPage, m_strResourceFolder / "Preview" / kMainMenuPreviewFile) && saved;
    }
    saved = SaveExportImage(plain) && saved;
    return SaveThumbnail() && saved;
}

bool CPallatix4MainMenuScreen::SaveExportImages()
{
    if (!IsBound() || m_strImageFolder.empty())
        return false;
    CHiddenSelection hidden(*this);
    Layout();
    const bool saved = SaveExportImage(PageImage(0, false));
    return SaveThumbnail() && saved;
}

bool CPallatix4MainMenuScreen::SaveShowcasePreview()
{
    if (!IsBound())
        return false;
    CHiddenSelection hidden(*this);
    Layout();
    return SaveScreenImage(PageImage(0, false), m_strImageFolder, kShowcasePreview);
}

bool CPallatix4MainMenuScreen::SaveMyApplicationPages()
{
    if (!IsBound() || !HasMyApplication())
        return true;
    CHiddenSelection hidden(*this);
    const MenuPages pages = Layout();
    const bool full = SaveScreenImage(MyApplicationPage(NumberedName("MainMenuPage%02d.png", pages.pageCount)),
                                      m_strImageFolder, kMyApplicationPage);
    const bool transparent =
        SaveScreenImage(MyApplicationPage(NumberedName("MainMenuTransparentPage%02d.png", pages.pageCount)),
                        m_strImageFolder, kMyApplicationTransparentPage);
    return full && transparent;
}
