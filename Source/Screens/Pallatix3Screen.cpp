#include "Screens/Pallatix3Screen.h"

#include "Data/ImageFile.h"

#include <QImage>

#include <algorithm>

namespace {

struct ThumbnailRow {
    int screenClass;
    int width;
    int height;
};

constexpr ThumbnailRow kThumbnails[] = {
    {2, 156, 208},
    {3, 156, 260},
    {5, 312, 520},
};

constexpr float kThumbnailZoom = 0.65f;

} // namespace

PixelSize CPallatix3Screen::LcdSize() const
{
    if (!m_pThemeRecord)
        return {};
    const PixelSize lcd = CThemeCommon::ParseSize(m_pThemeRecord->Lcd);
    return {std::max(lcd.width, 0), std::max(lcd.height, 0)};
}

int CPallatix3Screen::PlatformIndex() const
{
    return m_pProjectRecord ? CThemeCommon::GetPallatixPlatformIndex(m_pProjectRecord->TargetInfo.Platform.Text()) : 0;
}

CPainter CPallatix3Screen::MakePainter(QImage& target) const
{
    return CPainter(&target, m_strImageFolder, 0, 0, kUnitZoom);
}

void CPallatix3Screen::BindChrome(CThemeCommon& chrome, PallatixStatusScreen screen) const
{
    chrome.SetImageFolder(m_strImageFolder);
    chrome.SetResourceFolder(m_strResourceFolder);
    chrome.m_pPallatix3Theme = m_pThemeRecord;
    chrome.m_pPallatix3Project = m_pProjectRecord;
    chrome.SetPallatix3StatusBarImages(screen);
    chrome.LoadPallatix3ImageSlots();
}

void CPallatix3Screen::DrawTintedBackground(CPainter& painter, ArgbColor colour, int opacity)
{
    DrawImageThroughColor(painter, kPallatixBackgroundImage, 0, 0, colour, opacity);
}

void CPallatix3Screen::DrawImageThroughColor(CPainter& painter, std::string_view name, int x, int y, ArgbColor colour,
                                             int opacity)
{
    ColorMatrix matrix {};
    matrix[0][0] = static_cast<float>((colour >> 16) & 0xFF) / 255.0f;
    matrix[1][1] = static_cast<float>((colour >> 8) & 0xFF) / 255.0f;
    matrix[2][2] = static_cast<float>(colour & 0xFF) / 255.0f;
    matrix[3][3] = 1.0f - static_cast<float>(100 - opacity) * 0.01f;
    matrix[4][4] = 1.0f;
    painter.SetColorMatrix(matrix);
    painter.DrawImage(name, x, y);
}

bool CPallatix3Screen::SaveThumbnailJpeg(std::string_view previewName, std::string_view jpegName) const
{
    const PixelSize lcd = LcdSize();
    const int screenClass = CThemeCommon::GetScreenClass(lcd.width, lcd.height);
    const auto row = std::find_if(std::begin(kThumbnails), std::end(kThumbnails),
                                  [&](const ThumbnailRow& r) { return r.screenClass == screenClass; });
    if (row == std::end(kThumbnails))
        return true;
    QImage thumbnail = NewScreenImage(row->width, row->height);
    CPainter painter(&thumbnail, m_strResourceFolder / "Preview", 0, 0);
    painter.SetScale(kThumbnailZoom);
    painter.DrawImage(previewName, 0, 0);
    return SaveImageFile(thumbnail, m_strImageFolder / jpegName, ImageFormat::Jpeg, ImageFileUse::Regenerated);
}
