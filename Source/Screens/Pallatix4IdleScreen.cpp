#include "Screens/Pallatix4IdleScreen.h"

#include "Data/ImageFile.h"
#include "Data/ThemeElementCode.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view kBackground = "PallatixBG.png";
constexpr std::string_view kLockClock = "LockscreenClock.png";
constexpr std::string_view kFlashIdleStill = "flash_idle_image.png";
constexpr std::string_view kFlashLockStill = "flash_lockscreen_image.png";
// The screens as images in the image folder.
constexpr std::string_view kIdleScreenImage = "Idle-Wallpaper.png";
constexpr std::string_view kLockScreenImage = "Idle-LockScreen.png";
constexpr std::string_view kLockPreviewPng = "LockScreenPreview.png";
constexpr std::string_view kLockExportImage = "Preview_Lock.png";
constexpr std::string_view kLockPreviewJpeg = "LockPreview.jpg";

constexpr ArgbColor kWideWallpaperFrame = 0xFFF5F5F5;
constexpr ArgbColor kLockScreenFrame = 0xFF4AFFFF;
constexpr int kCanvasPageFocus = 3;
// The wallpaper travels a ninth of its overhang per page.
constexpr int kPageSteps = 9;

} // namespace

std::array<int, kPallatix4SwipeFrames> IdleSwipeFrames(int start, int target)
{
    if (start == target)
        return {};
    const int step = (target - start) / 5;
    const bool small = std::abs(step) < 6;
    const int overshoot = small ? step : 6;
    const int rebound = small ? static_cast<int>(4 * step / 6.0) : 4;
    std::array<int, kPallatix4SwipeFrames> frames {start + step, start + 2 * step, start + 3 * step, start + 4 * step};
    // The overshoot runs on in the direction of travel (the step's sign), the rebound back.
    const bool movesLeft = start > target;
    frames[4] = movesLeft ? target - overshoot : target + overshoot;
    frames[5] = movesLeft ? target + rebound : target - rebound;
    return frames;
}

void CPallatix4IdleScreen::Layout()
{
    LoadIdleWallpaper();
    LoadLockScreen();
}

void CPallatix4IdleScreen::LoadIdleWallpaper()
{
    m_images.lcd = LcdSize();
    const Pallatix4IdleWallpaperInfo& info = m_pProjectRecord->TargetInfo.IdleWallpaperInfo;
    if (IsImageType(info.type)) {
        m_images.wallpaper = CThemeCommon::GetImageRecordName(m_pThemeRecord->IdleWallpaper);
        m_images.wallpaperSize = CThemeCommon::GetImageRecordSize(m_pThemeRecord->IdleWallpaper);
    } else if (NamesFile(info.IdleWallpaperFlash)) {
        m_images.wallpaper = kFlashIdleStill;
        m_images.wallpaperSize = CThemeCommon::GetImageSize(m_strImageFolder / kFlashIdleStill);
    } else {
        m_images.wallpaper.clear();
        m_images.wallpaperSize = {};
    }
    m_images.wallpaperOffset = {-(m_images.wallpaperSize.width - m_images.lcd.width) / 2,
                                -(m_images.wallpaperSize.height - m_images.lcd.height) / 2};
}

void CPallatix4IdleScreen::LoadLockScreen()
{
    const Pallatix4LockScreenInfo& info = m_pProjectRecord->TargetInfo.LockScreenInfo;
    m_images.lockIsImage = IsImageType(info.type);
    if (m_images.lockIsImage) {
        m_images.lock = CThemeCommon::GetImageRecordName(m_pThemeRecord->LockWallpaper);
        m_images.lockSize = CThemeCommon::GetImageRecordSize(m_pThemeRecord->LockWallpaper);
    } else if (NamesFile(m_pThemeRecord->LockScreen)) {
        m_images.lock = kFlashLockStill;
        m_images.lockSize = CThemeCommon::GetImageSize(m_strImageFolder / kFlashLockStill);
    } else {
        m_images.lock.clear();
        m_images.lockSize = CThemeCommon::GetImageRecordSize(m_pThemeRecord->LockScreen);
    }
}

ThemePoint CPallatix4IdleScreen::LockImagePlace(bool zeroWidthAtCorner) const
{
    const PixelSize lcd = m_images.lcd;
    const PixelSize size = m_images.lockSize;
    if ((size.width >= lcd.width && size.height >= lcd.height) || (zeroWidthAtCorner && size.width == 0))
        return {};
    return {(lcd.width - size.width) / 2, (lcd.height - size.height) / 2};
}

void CPallatix4IdleScreen::DrawIdleChrome(CThemeCommon& chrome, CPainter& painter, int pageFocus) const
{
    BindChrome(chrome, PallatixStatusScreen::Idle);
    chrome.DrawPallatix4StatusBar(painter);
    chrome.DrawPallatix4PageIndicator(painter, pageFocus, kPallatix4IdlePages, true);
    chrome.DrawPallatix4ShortcutIcons(DockEntries(), false, true, painter);
}

void CPallatix4IdleScreen::DrawIdleScreen(CPainter& painter)
{
    const PixelSize lcd = m_images.lcd;
    const ThemePoint offset = m_images.wallpaperOffset;
    const bool wide = m_images.WallpaperIsWide();
    painter.SetPen(0xFF000000, 1.0f);
    painter.FillRect(wide ? offset.x : 0, 0, wide ? m_images.wallpaperSize.width : lcd.width, lcd.height);
    painter.DrawImage(m_images.wallpaper, offset.x, offset.y);
    DrawIdleChrome(m_Chrome, painter, kCanvasPageFocus);
    if (wide || m_images.wallpaperSize.height > lcd.height) {
        painter.SetPen(kWideWallpaperFrame, 4.0f);
        painter.DrawRect(-2, -2, lcd.width + 2, lcd.height + 2);
    }
}

void CPallatix4IdleScreen::DrawLockScreen(CPainter& painter)
{
    const PixelSize lcd = m_images.lcd;
    const ThemePoint place = LockImagePlace(true);
    painter.DrawImage(kBackground, 0, 0);
    painter.DrawImage(m_images.lock, place.x, place.y);
    BindChrome(m_Chrome, PallatixStatusScreen::Idle);
    if (m_images.lockIsImage) {
        m_Chrome.DrawPallatix4StatusBar(painter);
        painter.DrawImageStretched(kLockClock, 0, 0, lcd.width, lcd.height);
    }
    painter.SetPen(kLockScreenFrame, 1.0f);
    painter.DrawThinRect(0, 0, lcd.width, lcd.height);
}

void CPallatix4IdleScreen::LoadScreen(CPainter&)
{
    Layout();
}

void CPallatix4IdleScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    switch (purpose) {
    case DrawPurpose::Canvas:
        if (m_eFront == Front::Idle)
            DrawIdleScreen(painter);
        else
            DrawLockScreen(painter);
        break;
    case DrawPurpose::Preview:
        if (m_eFront == Front::Idle)
            DrawIdlePreview(painter);
        else
            DrawLockPreview(painter);
        break;
    case DrawPurpose::Emulator:
        DrawEmulatorPage(painter);
        break;
    }
}

ScreenHit CPallatix4IdleScreen::QueryPoint(HitMode, ThemePoint, CanvasZoom) const
{
    return {.nNumber = GetSelectedComponent(), .bKeeps = true};
}

int CPallatix4IdleScreen::Choose(const ScreenHit&)
{
    return GetSelectedComponent();
}

int CPallatix4IdleScreen::SelectComponent(const ElementChoice& choice)
{
    m_Chrome.SelectPallatix4ShortcutIcon(kPallatixSelectNone, 0);
    if (IsPallatix4LockCode(choice.nCode))
        m_eFront = Front::Lock;
    else if (IsPallatix4IdleCode(choice.nCode))
        m_eFront = Front::Idle;
    return GetSelectedComponent();
}

int CPallatix4IdleScreen::GetSelectedComponent() const
{
    return m_eFront == Front::Idle ? Pallatix4Code::IdleWallpaper : Pallatix4Code::LockScreen;
}

ThemeBounds CPallatix4IdleScreen::ContentExtent()
{
    if (!IsBound())
        return {};
    Layout();
    const PixelSize lcd = m_images.lcd;
    ThemeBounds bounds {0, 0, lcd.width, lcd.height};
    if (m_eFront == Front::Idle) {
        const ThemePoint offset = m_images.wallpaperOffset;
        bounds.left = std::min(0, offset.x);
        bounds.top = std::min(0, offset.y);
        bounds.right = std::max(lcd.width, offset.x + m_images.wallpaperSize.width);
        bounds.bottom = std::max(lcd.height, offset.y + m_images.wallpaperSize.height);
    }
    return bounds;
}

QImage CPallatix4IdleScreen::ScreenImage(void (CPallatix4IdleScreen::*draw)(CPainter&))
{
    QImage image = NewScreenImage(m_images.lcd.width, m_images.lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image, 0, 0);
    (this->*draw)(painter);
    return image;
}

void CPallatix4IdleScreen::DrawIdlePreview(CPainter& painter)
{
    painter.DrawImage(kBackground, 0, 0);
    painter.DrawImage(m_images.wallpaper, m_images.wallpaperOffset.x, m_images.wallpaperOffset.y);
    DrawIdleChrome(m_Chrome, painter, kCanvasPageFocus);
}

void CPallatix4IdleScreen::DrawLockPreview(CPainter& painter)
{
    const ThemePoint place = LockImagePlace(false);
    painter.DrawImage(kBackground, 0, 0);
    painter.DrawImage(m_images.lock, place.x, place.y);
    BindChrome(m_Chrome, PallatixStatusScreen::Idle);
    if (m_images.lockIsImage) {
        m_Chrome.DrawPallatix4StatusBar(painter);
        painter.DrawImage(kLockClock, 0, 0);
    }
}

QImage CPallatix4IdleScreen::DrawIdleScreenImage()
{
    const PixelSize lcd = m_images.lcd;
    const PixelSize wallpaper = m_images.wallpaperSize;
    const bool wide = m_images.WallpaperIsWide();
    QImage image = NewScreenImage(std::max(wallpaper.width, lcd.width), lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image, 0, 0);
    painter.DrawImage(m_images.wallpaper, wide ? 0 : m_images.wallpaperOffset.x,
                      wallpaper.height < lcd.height ? m_images.wallpaperOffset.y : 0);
    // The status bar and the icons sit in the middle of a wide image, as over the wallpaper's
    // centre on the phone.
    CPainter chrome = MakePainter(image, wide ? wallpaper.width / 2 - lcd.width / 2 : 0, 0);
    DrawIdleChrome(m_Chrome, chrome, kCanvasPageFocus);
    return image;
}

bool CPallatix4IdleScreen::SaveIdleFiles(CImageWriteBatch& batch)
{
    const CImageWriteBatch::Write previewWrite = SaveScreenImageLater(
        batch, ScreenImage(&CPallatix4IdleScreen::DrawIdlePreview), m_strImageFolder, kIdlePreviewFile);
    SaveScreenImageLater(batch, DrawIdleScreenImage(), m_strImageFolder, kIdleScreenImage);
    return batch.Succeeded(previewWrite) &&
           CopyImageFile(kIdlePreviewFile, m_strResourceFolder / "Preview" / kIdlePreviewFile);
}

bool CPallatix4IdleScreen::SaveLockFiles(CImageWriteBatch& batch)
{
    const QImage preview = ScreenImage(&CPallatix4IdleScreen::DrawLockPreview);
    const CImageWriteBatch::Write previewWrite =
        SaveScreenImageLater(batch, preview, m_strImageFolder, kLockPreviewPng);
    const bool jpegSaved =
        SaveImageFile(preview, m_strImageFolder / kLockPreviewJpeg, ImageFormat::Jpeg, ImageFileUse::Regenerated);
    ShrinkExportImage(kLockPreviewJpeg, JpegPreviewSize());
    bool saved = batch.Succeeded(previewWrite);
    saved = saved && CopyImageFile(kLockPreviewPng, m_strImageFolder / kLockScreenImage);
    saved = saved && CopyImageFile(kLockPreviewPng, m_strImageFolder / kLockExportImage);
    saved = saved && CopyImageFile(kLockPreviewPng, m_strResourceFolder / "Preview" / kLockScreenPreviewFile);
    saved = jpegSaved && saved;
    const PixelSize exportSize = ShrinkExportImage(kLockExportImage, ExportImageSize());

    const Pallatix4LockScreenInfo& info = m_pProjectRecord->TargetInfo.LockScreenInfo;
    if (m_images.lockIsImage || NamesFile(info.LockScreenFlashPreview))
        StoreImageEntry(m_pThemeRecord->PreviewLock, kLockExportImage, exportSize);
    else
        StoreImageEntry(m_pThemeRecord->PreviewLock, "", {});
    return saved;
}

bool CPallatix4IdleScreen::SavePreview()
{
    if (!IsBound() || m_strImageFolder.empty())
        return false;
    CHiddenSelection hidden(*this);
    Layout();
    if (m_images.lcd.width <= 0 || m_images.lcd.height <= 0)
        return false;
    // The pictures are packed and written on workers while the next one is drawn.
    CImageWriteBatch batch;
    const bool idleSaved = SaveIdleFiles(batch);
    const bool lockSaved = SaveLockFiles(batch);
    return batch.Wait() && lockSaved && idleSaved;
}

// ---- Emulator

int CPallatix4IdleScreen::PagePosition(int page) const
{
    if (!m_images.WallpaperIsWide())
        return m_images.wallpaperOffset.x;
    const int step = (m_images.wallpaperSize.width - m_images.lcd.width) / kPageSteps;
    return -step * (page + 1);
}

int CPallatix4IdleScreen::ClampWallpaperX(int x) const
{
    return std::clamp(x, m_images.lcd.width - m_images.wallpaperSize.width, 0);
}

int CPallatix4IdleScreen::DragTravel(float lcdDistance) const
{
    // An empty Lcd would divide by zero; such a screen draws nothing anyway.
    if (m_images.lcd.width <= 0)
        return 0;
    const int step = (m_images.wallpaperSize.width - m_images.lcd.width) / kPageSteps;
    return static_cast<int>(lcdDistance / m_images.lcd.width * step);
}

void CPallatix4IdleScreen::DrawEmulatorPage(CPainter& painter)
{
    m_fEmulatorScale = static_cast<float>(painter.ScaleFactor());
    int wallpaperX = PagePosition(m_nEmulatorPage);
    if (m_images.WallpaperIsWide()) {
        if (m_bDragging && m_fEmulatorScale > 0) {
            const float dragged = static_cast<float>(m_ptCurrent.x - m_ptPress.x) / m_fEmulatorScale;
            wallpaperX = ClampWallpaperX(wallpaperX + DragTravel(dragged));
        } else if (m_nSwipeFramesLeft > 0) {
            wallpaperX = m_anSwipeFrame[kPallatix4SwipeFrames - m_nSwipeFramesLeft];
            --m_nSwipeFramesLeft;
        }
    }
    painter.DrawImage(m_images.wallpaper, wallpaperX, m_images.wallpaperOffset.y);
    CThemeCommon chrome;
    DrawIdleChrome(chrome, painter, m_nEmulatorPage);
}

void CPallatix4IdleScreen::DrawEmulatorLockScreen(QImage& target, float scale, ThemePoint origin)
{
    if (!IsBound())
        return;
    m_fEmulatorScale = scale;
    CHiddenSelection hidden(*this);
    CPainter painter = MakeScaledPainter(target, origin.x, origin.y, scale);
    m_images.lcd = LcdSize();
    LoadLockScreen();
    const ThemePoint place = LockImagePlace(false);
    painter.DrawImage(m_images.lock, place.x, place.y);
    CThemeCommon chrome;
    BindChrome(chrome, PallatixStatusScreen::Idle);
    chrome.DrawPallatix4StatusBar(painter);
    painter.DrawImageStretched(kLockClock, 0, 0, m_images.lcd.width, m_images.lcd.height);
}

void CPallatix4IdleScreen::PressEmulator(ThemePoint point)
{
    m_ptPress = m_ptCurrent = point;
    m_bDragging = true;
}

void CPallatix4IdleScreen::MoveEmulator(ThemePoint point)
{
    m_ptCurrent = point;
}

void CPallatix4IdleScreen::FlipPage(int direction)
{
    m_nPreviousPage = m_nEmulatorPage;
    m_nEmulatorPage = std::clamp(m_nEmulatorPage + (direction == 1 ? 1 : -1), 0, kPallatix4IdlePages - 1);
}

void CPallatix4IdleScreen::StartSwipe(int x, int y)
{
    m_ptRelease = {x, y};
    m_bDragging = false;
    m_nSwipeFramesLeft = kPallatix4SwipeFrames;
    if (IsBound())
        Layout();
    const int target = PagePosition(m_nEmulatorPage);
    int start = PagePosition(m_nPreviousPage);
    m_nPreviousPage = m_nEmulatorPage;
    if (!IsBound() || !m_images.WallpaperIsWide() || m_fEmulatorScale <= 0) {
        m_anSwipeFrame = {};
        return;
    }
    // The wallpaper goes on from where the finger left it.
    const int dragged = static_cast<int>((x - m_ptPress.x) / m_fEmulatorScale);
    start = ClampWallpaperX(start + DragTravel(static_cast<float>(dragged)));
    m_anSwipeFrame = IdleSwipeFrames(start, target);
}
