// The files the Pallatix 3.0 main menu writes: the page images that the canvas shows, the
// previews and thumbnails, the export images, the showcase preview and the application page.
#include "Screens/Pallatix3MainMenuScreen.h"

#include <QImage>

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kExportPreview = "Preview_Image.png";
constexpr const char* kThumbnail = "Thumbnail.png";
constexpr int kThumbnailSide = 116;
constexpr const char* kApplicationPage = "MyApplicationIconPage.png";
constexpr const char* kApplicationTitle = "MyApplication";

} // namespace

bool CPallatix3MainMenuScreen::HasApplicationPage() const
{
    const OrmoExportInfoRecord& ormo = m_pProjectRecord->ORMOExportInfo;
    return !ormo.MainmenuIcon.src.Text().empty() && !ormo.LaunchImage.src.Text().empty();
}

bool CPallatix3MainMenuScreen::SavePreview()
{
    if (!IsBound())
        return false;
    Layout();
    // The pages are packed and written on workers while the next one is drawn.
    CImageWriteBatch batch;
    for (int page = 0; page < m_nPageCount; ++page) {
        // Each page starts from a fresh image, so a half-transparent background never shows
        // the page before it.
        const QImage image = RenderPage(page, true);
        const CImageWriteBatch::Write written =
            SaveScreenImageLater(batch, image, m_strImageFolder, PageImageName(page + 1));
        if (page > 0)
            continue;
        const CImageWriteBatch::Write preview =
            SavePreviewImageLater(batch, image, m_strResourceFolder, kMainMenuPreviewFile);
        if (!batch.Succeeded(written) || !batch.Succeeded(preview) ||
            !SaveThumbnailJpeg(kMainMenuPreviewFile, "MainMenuPreview.jpg"))
            return false;
    }
    return batch.Wait() && SaveExportImages() && SaveMyApplicationPage();
}

bool CPallatix3MainMenuScreen::SaveExportImages()
{
    if (!IsBound())
        return false;
    Layout();
    if (!SaveScreenImage(RenderPage(0, false), m_strImageFolder, kExportPreview))
        return false;
    ImageSlotRecord& preview = m_pThemeRecord->PreviewImage;
    preview.src.Assign(kExportPreview);
    preview.width.AssignNumber(m_lcd.width);
    preview.height.AssignNumber(m_lcd.height);
    return SaveThumbnail();
}

bool CPallatix3MainMenuScreen::SaveThumbnail()
{
    QImage thumbnail = NewScreenImage(kThumbnailSide, kThumbnailSide);
    // The top of the export preview fills the square.
    CPainter painter = MakePainter(thumbnail);
    painter.SetScale(static_cast<float>(kThumbnailSide) / m_lcd.width);
    painter.DrawImage(kExportPreview, 0, 0);
    if (!SaveScreenImage(thumbnail, m_strImageFolder, kThumbnail))
        return false;
    ImageSlotRecord& record = m_pThemeRecord->ThumbnailImage;
    record.src.Assign(kThumbnail);
    record.width.AssignNumber(kThumbnailSide);
    record.height.AssignNumber(kThumbnailSide);
    return true;
}

bool CPallatix3MainMenuScreen::SaveShowcasePreview()
{
    if (!IsBound())
        return false;
    Layout();
    return SaveScreenImage(RenderPage(0, false), m_strImageFolder, "ShowcasePreview.png");
}

bool CPallatix3MainMenuScreen::SaveMyApplicationPage()
{
    if (!IsBound())
        return false;
    if (!HasApplicationPage())
        return true;
    Layout();
    QImage image = NewScreenImage(m_lcd.width, m_lcd.height);
    if (image.isNull())
        return false;
    CPainter painter = MakePainter(image);
    painter.DrawImage(PageImageName(m_nPageCount), 0, 0);
    // A full last page has no free cell; the application then takes the first one.
    const ThemePoint pos = m_IconPositions[m_nLastPageCount];
    const std::string icon(m_pProjectRecord->ORMOExportInfo.MainmenuIcon.src.Text());
    const PixelSize size = painter.GetImageSize(icon);
    painter.DrawImage(icon, pos.x + (m_box.width - size.width) / 2, pos.y + (m_box.height - size.height) / 2);
    ThemeFont font = TitleFont();
    font.opacity = 100;
    CThemeCommon::SetThemeTextFont(painter, font);
    const PixelSize text = painter.MeasureText(kApplicationTitle);
    CThemeCommon::SetThemeTextFont(painter, font);
    painter.DrawText(kApplicationTitle, pos.x + (m_box.width - text.width) / 2, pos.y + m_box.height + 1);
    return SaveScreenImage(image, m_strImageFolder, kApplicationPage);
}

std::string CPallatix3MainMenuScreen::EmulatorPageImageName(int pageNumber) const
{
    if (pageNumber == m_nPageCount && HasApplicationPage())
        return kApplicationPage;
    return PageImageName(pageNumber);
}

bool CPallatix3MainMenuScreen::HitTestMyApplication(ThemePoint point) const
{
    if (!IsBound() || !HasApplicationPage())
        return false;
    // The emulator gives the point in its window pixels and draws the page at its own scale.
    const ThemePoint pos = m_IconPositions[m_nLastPageCount];
    return CThemeCommon::HitTestRect(CanvasZoom::FromFactor(m_fEmulatorScale), point.x, point.y, pos.x, pos.y,
                                     m_box.width, m_box.height);
}
