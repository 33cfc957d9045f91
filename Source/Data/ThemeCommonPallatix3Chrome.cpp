// The Pallatix 3.0 chrome of CThemeCommon: the status bar with its signal, battery and clock
// images, the idle and main-menu page bars, the shortcut menus, and their selection, focus
// frames and hit tests.
#include "Data/DataFolderNames.h"
#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kTimeImage = "TimeImage.png";
constexpr int kIconMargin = 10; // between the status-bar icons and the bar's ends
constexpr ArgbColor kIconFrameColour = 0xFF4AFFFFu;
constexpr ArgbColor kPageBarFrameColour = 0xFF000000u;
constexpr ArgbColor kWhite = 0xFFFFFFFFu;
constexpr ArgbColor kOpaqueBlack = 0xFF000000u;
constexpr const char* kEditLabel = "Edit";
constexpr int kKel3LabelSize = 16;
constexpr int kKel3LabelCentres[kPallatix3ShortcutItems] = {40, 120, 200};

// The default status-bar images by platform and screen; any other case takes the theme's own.
struct StatusBarRow {
    int platform;
    PallatixStatusScreen screen;
    int tamblo; // 1 only the Tamblo model, 0 every other model, -1 any model
    const char* vertical;
    const char* horizontal;
};

constexpr StatusBarRow kStatusBarRows[] = {
    {kPallatixKel2, PallatixStatusScreen::Idle, -1, "StatusBarVertical_Default.png", "StatusBarHorizontal_Default.png"},
    {kPallatixKel2, PallatixStatusScreen::MainMenu, -1, "StatusBarVertical_Default.png",
     "StatusBarHorizontal_Default.png"},
    {kPallatixKel2, PallatixStatusScreen::Keep, -1, "StatusBarVertical_Default.png", "StatusBarHorizontal_Default.png"},
    {kPallatixKel2, PallatixStatusScreen::Application, -1, "StatusBarVertical_Default.png",
     "StatusBarHorizontal_Default.png"},
    {kPallatixKel3, PallatixStatusScreen::Idle, -1, "StatusBarVerticalIdle_Default.png",
     "StatusBarHorizontalIdle_Default.png"},
    {kPallatixKel3, PallatixStatusScreen::MainMenu, 1, "StatusBarVertical_Default.png",
     "StatusBarHorizontal_Default.png"},
    {kPallatixKel3, PallatixStatusScreen::MainMenu, 0, "StatusBarVertical_KEL3.png", "StatusBarHorizontal_KEL3.png"},
};

ThemeImageSlot SlotFromRecord(const ImageSlotRecord& record)
{
    if (record.src.Text().empty())
        return {};
    const PixelSize size = CThemeCommon::GetImageRecordSize(record);
    return {std::string(record.src.Text()), size.width, size.height};
}

void FrameRect(CPainter& painter, ArgbColor colour, const ThemeRect& rect)
{
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(rect.x, rect.y, rect.width, rect.height);
}

// A frame around a selected item and its number above it, in the shortcut font's colour.
void FrameNumbered(CPainter& painter, ArgbColor colour, const ThemeRect& rect, int selection)
{
    FrameRect(painter, colour, rect);
    painter.SetFont({}, 0, colour, kFontStyleBold);
    painter.DrawLabel(std::to_string(selection + 1), rect.x, rect.y - 12);
}

std::string PageImageName(const char* format, int page)
{
    char name[64];
    std::snprintf(name, sizeof name, format, page);
    return name;
}

} // namespace

// What tells the three page bars apart.
struct CThemeCommon::PageBarImages {
    std::string button;
    const char* focusFormat; // "%02d" takes the page number 1 to 8
    const char* unfocus;
    int margin; // the button's left edge and the pages' offset
    bool label;
    ArgbColor labelColour;
    const ThemeColor* tint; // pages drawn recoloured, or as they are
    bool recordRect;        // element 31 records the button and pages
};

PixelSize CThemeCommon::ChromeImageSize(std::string_view name) const
{
    const auto path = ResolveStoredName(m_strImageFolder, name);
    return path ? GetImageSize(*path) : PixelSize {};
}

ThemeImageSlot CThemeCommon::MeasuredSlot(std::string_view name, const std::filesystem::path& folder) const
{
    const auto path = ResolveStoredName(folder, name);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    return {std::string(name), size.width, size.height};
}

void CThemeCommon::SetPallatix3StatusBarImages(PallatixStatusScreen screen)
{
    if (!HasPallatix3Records())
        return;
    const Pallatix3TargetInfo& target = m_pPallatix3Project->TargetInfo;
    const int platform = GetPallatixPlatformIndex(target.Platform.Text());
    const bool tamblo = IsTargetModel(target.TargetName.Text(), DataFolderNames::kTambloModel);
    for (const StatusBarRow& row : kStatusBarRows) {
        if (row.platform != platform || row.screen != screen || (row.tamblo >= 0 && (row.tamblo == 1) != tamblo))
            continue;
        m_Pallatix3Slots.statusBar = {MeasuredSlot(row.vertical, m_strImageFolder),
                                      MeasuredSlot(row.horizontal, m_strImageFolder)};
        return;
    }
    m_Pallatix3Slots.statusBar = {SlotFromRecord(m_pPallatix3Theme->StatusBarVertical),
                                  SlotFromRecord(m_pPallatix3Theme->StatusBarHorizontal)};
}

void CThemeCommon::LoadPallatix3ImageSlots()
{
    if (!HasPallatix3Records())
        return;
    const Pallatix3ThemeRecord& theme = *m_pPallatix3Theme;
    const ImageSlotRecord* signal[kPallatixSignalSlots] = {
        &theme.RssiIcon1,
        &theme.RssiIcon2,
        &theme.RssiIcon3,
        &theme.RssiIcon4,
        &theme.RssiIcon5,
        &theme.RssiIcon6_AirplaneMode,
        &theme.RssiIcon7_NetworkSearch,
        &theme.RssiIcon8_NosimMode,
        &theme.RssiIcon9_Noservice,
    };
    for (int i = 0; i < kPallatixSignalSlots; ++i)
        m_Pallatix3Slots.signal[i] = SlotFromRecord(*signal[i]);
    for (int i = 0; i < kPallatixBatterySlots; ++i)
        m_Pallatix3Slots.battery[i] = SlotFromRecord(theme.BatteryIcon[i]);
}

void CThemeCommon::DrawPallatix3StatusBar(CPainter painter, bool noFrame)
{
    if (!HasPallatix3Records())
        return;
    const ThemeRect r = ParseRect(m_pPallatix3Project->TargetInfo.IndicatorInfo);
    const ThemeImageSlot& bar = m_Pallatix3Slots.statusBar[0];
    painter.DrawImage(bar.name, r.x, r.y);
    const PixelSize barSize = ChromeImageSize(bar.name);
    m_rcIndicatorBar = {r.x, r.y, barSize.width, barSize.height};

    // The shown indices are kept inside their slots by the selection; the draw checks again
    // because they are plain members.
    const ThemeImageSlot empty;
    const int signalShown = m_Pallatix3Slots.signalShown;
    const int batteryShown = m_Pallatix3Slots.batteryShown;
    const ThemeImageSlot& signal =
        signalShown >= 0 && signalShown < kPallatixSignalSlots ? m_Pallatix3Slots.signal[signalShown] : empty;
    const ThemeImageSlot& battery =
        batteryShown >= 0 && batteryShown < kPallatixBatterySlots ? m_Pallatix3Slots.battery[batteryShown] : empty;

    const PixelSize signalSize = ChromeImageSize(signal.name);
    m_rcSignalIcon = {r.x + kIconMargin, r.y + (r.height - signalSize.height) / 2, signal.width, signal.height};
    painter.DrawImage(signal.name, m_rcSignalIcon.x, m_rcSignalIcon.y);

    const PixelSize batterySize = ChromeImageSize(battery.name);
    m_rcBatteryIcon = {r.x + r.width - batterySize.width - kIconMargin, r.y + (r.height - batterySize.height) / 2,
                       battery.width, battery.height};
    painter.DrawImage(battery.name, m_rcBatteryIcon.x, m_rcBatteryIcon.y);

    const PixelSize time = ChromeImageSize(kTimeImage);
    painter.DrawImage(kTimeImage, m_rcBatteryIcon.x - kIconMargin - time.width, r.y + (r.height - time.height) / 2);

    if (noFrame)
        return;
    if (m_nIndicatorSelection == kPallatixSelectSignal)
        FrameRect(painter, kIconFrameColour, m_rcSignalIcon);
    else if (m_nIndicatorSelection == kPallatixSelectBattery)
        FrameRect(painter, kIconFrameColour, m_rcBatteryIcon);
}

int CThemeCommon::PageBarLabelSize() const
{
    const PixelSize lcd = ParseSize(m_pPallatix3Theme->Lcd);
    const int screenClass = GetScreenClass(lcd.width, lcd.height);
    switch (screenClass) {
    case 2:
        return 16;
    case 3:
        return 13;
    case 5:
        return 34;
    default:
        return 20;
    }
}

void CThemeCommon::DrawPageStrip(const PageBarImages& images, int focusedPage, int pageCount, bool fill,
                                 CPainter& painter)
{
    const Pallatix3TargetInfo& target = m_pPallatix3Project->TargetInfo;
    const ThemeRect indicator = ParseRect(target.IndicatorInfo);
    const int W = ParseSize(m_pPallatix3Theme->Lcd).width;
    const int n = pageCount < 0 ? 0 : (pageCount > kPallatixMaxPageImages ? kPallatixMaxPageImages : pageCount);

    const PixelSize button = ChromeImageSize(images.button);
    if (fill)
        FillRectWithColorStyle(ParseColorStyleRecord(target.BackgroundColorInfo), painter, 0,
                               indicator.y + indicator.height + 4, W, button.height + 1);
    const int bx = images.margin;
    const int by = indicator.y + indicator.height + 5;
    painter.DrawImage(images.button, bx, by);

    if (images.label) {
        painter.SetFont(painter.FontName(), PageBarLabelSize(), images.labelColour, kFontStyleNormal);
        const PixelSize text = painter.MeasureText(kEditLabel);
        painter.DrawText(kEditLabel, (button.width - text.width) / 2 + images.margin,
                         by + (button.height - text.height) / 2);
    }

    const PixelSize page = ChromeImageSize(PageImageName(images.focusFormat, 1));
    const int gap = (W - (button.width + images.margin) - page.width * (n + 1)) / (n + 1);
    const int py = by + (button.height - page.height) / 2;
    for (int i = 0; i < n; ++i) {
        const int px = button.width + images.margin + gap + i * (page.width + gap);
        const std::string name = i == focusedPage ? PageImageName(images.focusFormat, i + 1) : images.unfocus;
        if (images.tint)
            painter.DrawImageTinted(name, images.tint->color & 0x00FFFFFFu, images.tint->opacity, px, py);
        else
            painter.DrawImage(name, px, py);
    }
    if (images.recordRect)
        m_rcPageBarElements[kPageBarButtonAndPages - kPageBarFirstId] = {
            images.margin, by, button.width + n * (page.width + gap), button.height};
}

void CThemeCommon::DrawPallatix3PageBar(int focusedPage, int pageCount, bool fill, CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const PageBarImages images {
        "Edit_Button.png", "Page_Focus_%02d.png", "Page_Unfocus.png", 3, true, kWhite, nullptr, false};
    DrawPageStrip(images, focusedPage, pageCount, fill, painter);
}

void CThemeCommon::DrawPallatix3IdlePageBar(int focusedPage, int pageCount, CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const PageBarImages images {
        "Edit_Button_Idle.png", "Page_Focus_%02d_Idle.png", "Page_Unfocus_Idle.png", 4, false, kWhite, nullptr, false};
    DrawPageStrip(images, focusedPage, pageCount, false, painter);
}

void CThemeCommon::DrawPallatix3MainMenuPageBar(int focusedPage, int pageCount, bool fill, CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const bool tamblo = IsTargetModel(m_pPallatix3Project->TargetInfo.TargetName.Text(), DataFolderNames::kTambloModel);
    const ThemeColor tint = ParseColorStyleRecord(m_pPallatix3Theme->Style[kStylePageBar]);
    const PageBarImages images {tamblo ? "Edit_Button.png" : "MainMenuPageBarBtn.png",
                                "Page_Focus_%02d.png",
                                "Page_Unfocus.png",
                                4,
                                true,
                                tamblo ? kOpaqueBlack : tint.color,
                                tamblo ? nullptr : &tint,
                                !tamblo};
    DrawPageStrip(images, focusedPage, pageCount, fill, painter);
}

void CThemeCommon::DrawPallatix3ShortcutMenuItems(bool background, bool labels, CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const Pallatix3TargetInfo& target = m_pPallatix3Project->TargetInfo;
    const PixelSize box = ParseSize(target.MainmenuInfo.MenuIconSize);
    ThemeFont font = ParseProjectFont(target.ShortCutMenu.ShortCutMenuTitleFont);
    const int platform = GetPallatixPlatformIndex(target.Platform.Text());
    const int H = ParseSize(m_pPallatix3Theme->Lcd).height;

    if (platform == kPallatixKel2 && !background)
        font.color = kWhite;
    if (background) {
        constexpr const char* kBackground = "ShortCutmenu_BG.png";
        const PixelSize bg = ChromeImageSize(kBackground);
        FillRectWithColorStyle(ParseColorStyleRecord(target.BackgroundColorInfo), painter, 0, H - bg.height, bg.width,
                               bg.height);
        painter.DrawImage(kBackground, 0, H - bg.height);
    }

    for (int i = 0; i < kPallatix3ShortcutItems; ++i) {
        const ThemePoint pos = ParsePosition(target.ShortCutMenu.ShortCutMenuIconPos[i]);
        const ImageSlotRecord& icon = m_pPallatix3Theme->MainMenuIcon[i];
        const PixelSize iconSize = GetImageRecordSize(icon);
        if (platform == kPallatixKel1)
            painter.DrawImage(icon.src.Text(), pos.x + (box.width - iconSize.width) / 2,
                              pos.y + (box.height - iconSize.height) / 2);
        else if (platform == kPallatixKel2)
            painter.DrawImageStretched(icon.src.Text(), pos.x, pos.y, box.width, box.height);
        m_rcShortcutItems[i] = {pos.x, pos.y, box.width, box.height};
        if (!labels)
            continue;
        const std::string_view label = ResourceString(kStringPallatix3AppNames + i);
        SetThemeTextFont(painter, font);
        const PixelSize text = painter.MeasureText(label);
        SetThemeTextFont(painter, font);
        painter.DrawText(label, pos.x + (box.width - text.width) / 2, pos.y + box.height);
    }
}

void CThemeCommon::DrawPallatix3ShortcutMenu(bool mainMenu, bool labels, bool pressed, CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const Pallatix3ThemeRecord& theme = *m_pPallatix3Theme;
    const Pallatix3TargetInfo& target = m_pPallatix3Project->TargetInfo;
    const PixelSize lcd = ParseSize(theme.Lcd);
    const int W = lcd.width;
    const int H = lcd.height;

    const char* line = nullptr;
    if (mainMenu) {
        constexpr const char* kBar = "ShortCutMenu_Mainmenu_BG.png";
        constexpr const char* kPressedBar = "ShortCutMenu_Mainmenu_Pressed_BG.png";
        const PixelSize bg = ChromeImageSize(kBar);
        const ThemeColor barStyle = ParseColorStyleRecord(theme.Style[kStyleShortcutBar]);
        painter.DrawImageTinted(kBar, barStyle.color & 0x00FFFFFFu, barStyle.opacity, 0, H - bg.height);
        m_rcPageBarElements[kPageBarShortcutBar - kPageBarFirstId] = {0, H - bg.height, bg.width, bg.height};
        const PixelSize pressedSize = ChromeImageSize(kPressedBar);
        m_rcPageBarElements[kPageBarPressedIndex] = {0, H - bg.height, pressedSize.width, pressedSize.height};
        if (pressed) {
            const ThemeColor pressedStyle = ParseColorStyleRecord(theme.Style[kStyleShortcutPressed]);
            painter.DrawImageTinted(kPressedBar, pressedStyle.color & 0x00FFFFFFu, pressedStyle.opacity, 0,
                                    H - bg.height);
        }
        line = "ShortCutMenu_Mainmenu_Line.png";
    } else {
        constexpr const char* kBar = "ShortCutMenu_Idle_BG.png";
        const PixelSize bg = ChromeImageSize(kBar);
        // The idle bar is always half transparent, whatever opacity the record gives.
        ThemeColor half = ParseColorStyleRecord(target.BackgroundColorInfo);
        half.opacity = 50;
        FillRectWithColorStyle(half, painter, 0, H - bg.height, bg.width, bg.height);
        painter.DrawImage(kBar, 0, H - bg.height);
        line = "ShortCutMenu_Idle_Line.png";
    }
    const int lineHeight = ChromeImageSize(line).height;
    painter.DrawImage(line, W / 3, H - lineHeight);
    painter.DrawImage(line, 2 * (W / 3), H - lineHeight);

    if (!labels)
        return;
    const ThemeFont title = ParseProjectFont(target.ShortCutMenu.ShortCutMenuTitleFont);
    ThemeFont font {0, 100, kWhite, title.face, kKel3LabelSize, title.style};
    if (mainMenu) {
        const ThemeColor style = ParseColorStyleRecord(theme.Style[kStyleShortcutLabel]);
        font.color = style.color;
        font.opacity = style.opacity;
    }
    for (int i = 0; i < kPallatix3ShortcutItems; ++i) {
        const std::string_view label = ResourceString(kStringPallatix3AppNames + i);
        SetThemeTextFont(painter, font);
        const PixelSize text = painter.MeasureText(label);
        const int x = kKel3LabelCentres[i] - text.width / 2;
        const int y = H - lineHeight / 2 - text.height / 2;
        SetThemeTextFont(painter, font);
        painter.DrawText(label, x, y);
        if (i == 0)
            m_rcPageBarElements[kPageBarFirstLabel - kPageBarFirstId] = {x, y, text.width, text.height};
    }
}

void CThemeCommon::SelectPallatix3Element(int type, int value)
{
    if (type == kPallatixSelectNone) {
        m_nIndicatorSelection = kPallatixSelectNone;
        m_nShortcutSelection = kPallatixSelectNone;
        m_nPageBarSelection = kPallatixSelectNone;
        m_Pallatix3Slots.signalShown = kDefaultSignalShown;
        m_Pallatix3Slots.batteryShown = kDefaultBatteryShown;
        return;
    }
    // A value that names no slot or element would make the next draw read past its table.
    if (type == kPallatixSelectSignal) {
        if (value < 0 || value >= kPallatixSignalSlots)
            return;
        m_nIndicatorSelection = type;
        m_Pallatix3Slots.signalShown = value;
    } else if (type == kPallatixSelectBattery) {
        if (value < 0 || value >= kPallatixBatterySlots)
            return;
        m_nIndicatorSelection = type;
        m_Pallatix3Slots.batteryShown = value;
    } else if (type >= kPallatixSelectItemFirst && type <= kPallatixSelectItemLast) {
        if (HasPallatix3Records() &&
            GetPallatixPlatformIndex(m_pPallatix3Project->TargetInfo.Platform.Text()) == kPallatixKel3) {
            const int element = value - m_nIconsOnPage - 3;
            if (element < 0 || element >= kPageBarElementCount)
                return;
            m_nPageBarSelection = element;
            m_nShortcutSelection = kPallatixSelectNone;
        } else if (value >= 0 && value < kPallatix3ShortcutItems) {
            m_nShortcutSelection = value;
        }
    }
}

void CThemeCommon::DrawPallatix3MainMenuFocus(CPainter painter)
{
    if (!HasPallatix3Records())
        return;
    const Pallatix3TargetInfo& target = m_pPallatix3Project->TargetInfo;
    if (m_nShortcutSelection >= 0 && m_nShortcutSelection < kPallatix3ShortcutItems) {
        const ArgbColor colour = ParseProjectFont(target.ShortCutMenu.ShortCutMenuTitleFont).color;
        FrameNumbered(painter, colour, m_rcShortcutItems[m_nShortcutSelection], m_nShortcutSelection);
        return;
    }
    if (GetPallatixPlatformIndex(target.Platform.Text()) != kPallatixKel3)
        return;
    if (m_nPageBarSelection == kPageBarPressedIndex)
        DrawPallatix3ShortcutMenu(true, true, true, painter);
    DrawPallatix3PageBarFocus(painter);
}

void CThemeCommon::DrawPallatix3PageBarFocus(CPainter painter) const
{
    if (m_nPageBarSelection < 0 || m_nPageBarSelection >= kPageBarElementCount)
        return;
    FrameRect(painter, kPageBarFrameColour, m_rcPageBarElements[m_nPageBarSelection]);
}

int CThemeCommon::HitTestPallatix3IndicatorBar(CanvasZoom zoom, int px, int py) const
{
    const ThemePoint o = m_ptIndicatorOrigin;
    const auto holds = [&](const ThemeRect& r) {
        return HitTestRect(zoom, px, py, r.x + o.x, r.y + o.y, r.width, r.height);
    };
    if (!holds(m_rcIndicatorBar))
        return kPallatixSelectNone;
    if (holds(m_rcSignalIcon))
        return kPallatixSelectSignal;
    if (holds(m_rcBatteryIcon))
        return kPallatixSelectBattery;
    return m_nIndicatorSelection;
}

int CThemeCommon::HitTestPallatix3ShortcutMenu(CanvasZoom zoom, int px, int py) const
{
    for (int i = 0; i < kPallatix3ShortcutItems; ++i) {
        const ThemeRect& r = m_rcShortcutItems[i];
        if (HitTestRect(zoom, px, py, r.x, r.y, r.width, r.height))
            return i;
    }
    return kPallatixSelectNone;
}

int CThemeCommon::HitTestPallatix3PageBar(int px, int py) const
{
    // The elements overlap; the ones drawn last, or smallest, come first.
    constexpr int kHitOrder[] = {29, 30, 23, 24, 25, 26, 28, 27, 31, 22};
    const bool tamblo = HasPallatix3Records() &&
                        IsTargetModel(m_pPallatix3Project->TargetInfo.TargetName.Text(), DataFolderNames::kTambloModel);
    for (const int id : kHitOrder) {
        if (id == kPageBarButtonAndPages && tamblo)
            continue;
        const ThemeRect& r = m_rcPageBarElements[id - kPageBarFirstId];
        if (HitTestRect(kUnitZoom, px, py, r.x, r.y, r.width, r.height))
            return id - kPageBarFirstId;
    }
    return kPallatixSelectNone;
}
