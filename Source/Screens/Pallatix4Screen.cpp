#include "Screens/Pallatix4Screen.h"

#include "Data/FrameSharedValues.h"
#include "Data/ImageFile.h"
#include "Platform/StoredPath.h"

#include <QImage>

#include <algorithm>
#include <system_error>

PixelSize CPallatix4Screen::LcdSize() const
{
    if (!m_pThemeRecord)
        return {};
    return {std::max(Number(m_pThemeRecord->Lcd.width), 0), std::max(Number(m_pThemeRecord->Lcd.height), 0)};
}

int CPallatix4Screen::ScreenClass() const
{
    const PixelSize lcd = LcdSize();
    return CThemeCommon::GetScreenClass(lcd.width, lcd.height);
}

CPainter CPallatix4Screen::MakePainter(QImage& target, int originX, int originY, CanvasZoom zoom) const
{
    return CPainter(&target, m_strImageFolder, originX, originY, zoom);
}

CPainter CPallatix4Screen::MakeScaledPainter(QImage& target, int originX, int originY, float scale) const
{
    CPainter painter(&target, m_strImageFolder, originX, originY);
    painter.SetScale(scale);
    return painter;
}

const MainMenuLayout* CPallatix4Screen::FrameLayout() const
{
    return m_pFrameValues ? m_pFrameValues->GetMainMenuLayout() : nullptr;
}

std::span<const int> CPallatix4Screen::DockEntries() const
{
    if (!FrameLayout())
        return {};
    return m_pFrameValues->GetDockEntries();
}

void CPallatix4Screen::BindChrome(CThemeCommon& chrome, PallatixStatusScreen screen) const
{
    chrome.m_pPallatix4Theme = m_pThemeRecord;
    chrome.m_pPallatix4Project = m_pProjectRecord;
    chrome.SetImageFolder(m_strImageFolder);
    chrome.SetResourceFolder(m_strResourceFolder);
    chrome.SetPallatix4StatusBarImages(screen, m_strImageFolder);
}

bool CPallatix4Screen::IsImageType(const ShortField& type)
{
    return EqualsNoCase(type.Text(), "image");
}

bool CPallatix4Screen::NamesFile(const ImageSlotRecord& slot)
{
    return !slot.src.Text().empty();
}

int CPallatix4Screen::Number(const NumberField& field)
{
    return LeadingInt(field.Text());
}

bool CPallatix4Screen::CopyImageFile(std::string_view from, const std::filesystem::path& to) const
{
    std::error_code error;
    std::filesystem::create_directories(to.parent_path(), error);
    return std::filesystem::copy_file(m_strImageFolder / from, to, std::filesystem::copy_options::overwrite_existing,
                                      error);
}

PixelSize CPallatix4Screen::ShrinkExportImage(std::string_view name, PixelSize target) const
{
    if (target.width <= 0 || target.height <= 0)
        return LcdSize();
    // The file is replaced in one step, so a failed shrink leaves it whole; it is made again on every
    // preview save, so it is packed fast and not waited for on the disk.
    const bool shrunk = CThemeCommon::SaveThumbnail(m_strImageFolder, name, m_strImageFolder, name, target.width,
                                                    target.height, ImageFileUse::Regenerated);
    return shrunk ? target : LcdSize();
}

PixelSize CPallatix4Screen::ExportImageSize() const
{
    switch (ScreenClass()) {
    case 3:
    case 5:
        return {288, 480};
    case 4:
        return {194, 290};
    default:
        return {};
    }
}

PixelSize CPallatix4Screen::JpegPreviewSize() const
{
    const int screenClass = ScreenClass();
    return screenClass >= 3 && screenClass <= 5 ? PixelSize {312, 470} : PixelSize {};
}

void CPallatix4Screen::StoreImageEntry(ImageSlotRecord& slot, std::string_view name, PixelSize size)
{
    slot.src.Assign(name);
    slot.width.AssignNumber(size.width);
    slot.height.AssignNumber(size.height);
}
