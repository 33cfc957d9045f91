// The pages of the Pallatix 4.0 main menu as they are drawn into their image files.

#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Pallatix4MainMenuScreen.h"

#include <QImage>

namespace {

constexpr std::string_view kBackground = "PallatixBG.png";
constexpr std::string_view kCloudyOverlay = "PallatixBGCloudy.png";
constexpr std::string_view kFlashIdleStill = "flash_idle_image.png";
constexpr std::string_view kMyApplicationTitle = "MyApplication";

} // namespace

void CPallatix4MainMenuScreen::DrawBackground(CPainter& painter) const
{
    const Pallatix4IdleWallpaperInfo& info = m_pProjectRecord->TargetInfo.IdleWallpaperInfo;
    std::string wallpaper;
    if (IsImageType(info.type))
        wallpaper = CThemeCommon::GetImageRecordName(info.IdleWallpaperImage);
    else if (NamesFile(info.IdleWallpaperFlash))
        wallpaper = kFlashIdleStill;
    if (!wallpaper.empty()) {
        const PixelSize lcd = LcdSize();
        const PixelSize size = painter.GetImageSize(wallpaper);
        painter.DrawImage(wallpaper, -(size.width - lcd.width) / 2, -(size.height - lcd.height) / 2);
    }
    painter.DrawImage(kCloudyOverlay, 0, 0);
}

void CPallatix4MainMenuScreen::DrawTitle(CPainter& painter, const ThemeRect& box, std::string_view title,
                                         bool fit) const
{
    const ThemeFont font = TitleFont();
    FittedTitle fitted {std::string(title), font.size};
    if (fit) {
        const auto width = [&](std::string_view text, int size) {
            CPainter measure = painter;
            measure.SetFont(font.face, size, font.color, font.style);
            return measure.MeasureText(text).width;
        };
        fitted = FitMenuTitle(ScreenClass(), title, font.size, width);
    }
    painter.SetFont(font.face, fitted.size, font.color, font.style);
    const PixelSize text = painter.MeasureText(fitted.text);
    painter.m_clrText = font.color;
    painter.DrawText(fitted.text, box.x + (box.width - text.width) / 2, box.y + box.height + 1);
}

void CPallatix4MainMenuScreen::DrawPageIcons(CPainter& painter, int page, bool titles) const
{
    const int first = page * m_pages.iconsPerPage;
    const int last = std::min(first + m_pages.iconsPerPage, m_pages.iconCount);
    for (int icon = first; icon < last; ++icon) {
        const MenuIcon& item = m_icons[icon];
        const ThemeRect box = IconRect(icon - first);
        painter.DrawImage(item.name, box.x + (box.width - item.size.width) / 2,
                          box.y + (box.height - item.size.height) / 2);
        if (titles)
            DrawTitle(painter, box, ResourceString(kStringPallatix4AppNames + item.layoutIndex), true);
    }
}

void CPallatix4MainMenuScreen::DrawMenuChrome(CThemeCommon& chrome, CPainter& painter, int pageFocus, bool titles) const
{
    BindChrome(chrome, PallatixStatusScreen::MainMenu);
    chrome.DrawPallatix4StatusBar(painter);
    chrome.DrawPallatix4PageIndicator(painter, pageFocus, m_pages.pageCount, false);
    chrome.DrawPallatix4ShortcutIcons(DockEntries(), true, titles, painter);
}

void CPallatix4MainMenuScreen::DrawPage(CPainter& painter, int page, bool titles)
{
    DrawBackground(painter);
    DrawPageIcons(painter, page, titles);
    DrawMenuChrome(m_Chrome, painter, page, titles);
}

QImage CPallatix4MainMenuScreen::PageImage(int page, bool titles)
{
    const PixelSize lcd = LcdSize();
    QImage image = NewScreenImage(lcd.width, lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image, 0, 0);
    DrawPage(painter, page, titles);
    return image;
}

QImage CPallatix4MainMenuScreen::TransparentPageImage(int page)
{
    const PixelSize lcd = LcdSize();
    QImage image = NewScreenImage(lcd.width, lcd.height);
    if (image.isNull())
        return image;
    // The emulator shows this page with opaque black made transparent over the wallpaper, so the
    // icons stand on the key colour itself: a light background picture under them would hide
    // the wallpaper and every light title.
    CPainter painter = MakePainter(image, 0, 0);
    DrawPageIcons(painter, page, true);
    return image;
}

QImage CPallatix4MainMenuScreen::MyApplicationPage(std::string_view pageFile) const
{
    const PixelSize lcd = LcdSize();
    QImage image = NewScreenImage(lcd.width, lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image, 0, 0);
    painter.DrawImage(pageFile, 0, 0);
    // The first free position of the last page; a full last page gets the icon over position 0.
    const ThemeRect box = IconRect(m_pages.lastPageCount);
    const std::string icon = CThemeCommon::GetImageRecordName(m_pProjectRecord->ORMOExportInfo.MainmenuIcon);
    const PixelSize size = painter.GetImageSize(icon);
    painter.DrawImage(icon, box.x + (box.width - size.width) / 2, box.y + (box.height - size.height) / 2);
    DrawTitle(painter, box, kMyApplicationTitle, false);
    return image;
}
