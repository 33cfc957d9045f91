#include "Screens/Pallatix3SubmenuScreen.h"

#include "Data/ThemeElementCode.h"
#include "Platform/FixedField.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr const char* kSubScreenImages[kSubmenuScreens] = {
    "Submenu-Tab.png", "Submenu-Quickpanel.png", "Submenu-List.png", "Submenu-Morepanel.png", "Submenu-Input.png",
};

constexpr int kFront = 4;
constexpr int kStripGap = 100;
constexpr float kStripOpacity = 0.3f;

// Quick-panel and list parts, and the list style each frames its texts in.
constexpr int kPartWifi = 0;
constexpr int kPartBluetoothSound = 1;
constexpr int kPartBack = 2;
constexpr int kPartDelete = 3;

int Number(const NumberField& field)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(field.Text()), -100000, 100000));
}

} // namespace

CPallatix3SubmenuScreen::CPallatix3SubmenuScreen()
{
    m_Slots[kFront].image = kSubScreenImages[static_cast<int>(SubScreen::List)];
    RefillSides();
}

const char* CPallatix3SubmenuScreen::SubScreenImage(SubScreen screen)
{
    return kSubScreenImages[static_cast<int>(screen)];
}

void CPallatix3SubmenuScreen::LoadListStyles()
{
    m_lcd = LcdSize();
    if (!IsBound())
        return;
    for (int i = 0; i < kSubmenuListStyles; ++i) {
        const ThemeColor style = CThemeCommon::ParseColorStyleRecord(m_pThemeRecord->Style[i]);
        m_Styles[i] = {style.opacity, style.color};
    }
    const Pallatix3TargetInfo& target = m_pProjectRecord->TargetInfo;
    const Pallatix3ListInfo& list = target.ListInfo;
    const auto font = [](const ProjectFontRecord& record) { return CThemeCommon::ParseProjectFont(record); };
    m_Fonts = {font(list.FocusTabFontInfo), font(list.UnfocusTabFontInfo), font(list.PageTitleFontInfo),
               font(list.HeaderFontInfo),   font(list.ListFontInfo),       font(list.MorepanelMenuFontInfo),
               font(list.SoftkeyFontInfo)};
    m_Metrics = {Number(list.PageTitleHeight),
                 Number(list.QuickpanelMenuFontSize),
                 Number(list.QuickpanelMenuStartYPos),
                 Number(list.QuickpanelNotiStartYPos),
                 Number(list.QuickpanelNotiHeight),
                 Number(list.ListItemHeight),
                 CThemeCommon::ParseRect(target.IndicatorInfo).height,
                 Number(list.MorepanelItmeHeight),
                 CThemeCommon::ParseSize(list.InputModeSoftkeySize)};

    const Strip strip = ComputeStrip(m_lcd);
    m_nStripWidth = strip.width;
    m_nStripHeight = strip.height;
    for (int i = 0; i < kSubmenuScreens; ++i)
        m_Slots[i].position = strip.positions[i];
    m_rcExtent = {m_Slots[0].position.x, 0, m_Slots[3].position.x + m_nStripWidth, m_lcd.height};
}

CPallatix3SubmenuScreen::Strip CPallatix3SubmenuScreen::ComputeStrip(PixelSize lcd)
{
    Strip strip;
    const int W = lcd.width;
    const int H = lcd.height;
    strip.width = static_cast<int>(W * 0.6);
    strip.height = static_cast<int>(0.6 * H);
    const int y = (H - strip.height) / 2;
    const int second = (W - kStripGap) / 2 - strip.width;
    const int stride = strip.width + kStripGap;
    for (int i = 0; i < kFront; ++i)
        strip.positions[i] = {second + (i - 1) * stride, y};
    strip.positions[kFront] = {0, 0};
    return strip;
}

void CPallatix3SubmenuScreen::LoadScreen(CPainter&)
{
    LoadListStyles();
}

int CPallatix3SubmenuScreen::ScreenIndexOf(const std::string& image)
{
    for (int k = 0; k < kSubmenuScreens; ++k) {
        if (image == kSubScreenImages[k])
            return k;
    }
    return static_cast<int>(SubScreen::List);
}

int CPallatix3SubmenuScreen::FrontIndex() const
{
    return ScreenIndexOf(m_Slots[kFront].image);
}

void CPallatix3SubmenuScreen::RefillSides()
{
    const int front = FrontIndex();
    int side = 0;
    for (int k = 0; k < kSubmenuScreens; ++k) {
        if (k != front)
            m_Slots[side++].image = kSubScreenImages[k];
    }
}

int CPallatix3SubmenuScreen::GetSelectedComponent() const
{
    return Pallatix3Code::Tab + FrontIndex();
}

ScreenHit CPallatix3SubmenuScreen::QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const
{
    if (!IsBound() || mode != HitMode::Press)
        return {.nNumber = GetSelectedComponent(), .bKeeps = true};
    const PixelSize lcd = LcdSize();
    const Strip strip = ComputeStrip(lcd);
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, point.x, point.y, r.x, r.y, r.width, r.height);
    };
    ScreenHit hit;
    if (!holds({0, 0, lcd.width, lcd.height})) {
        for (int i = 0; i < kFront; ++i) {
            if (holds({strip.positions[i].x, strip.positions[i].y, strip.width, strip.height})) {
                hit.nScreen = ScreenIndexOf(m_Slots[i].image);
                break;
            }
        }
    }
    const int front = hit.nScreen >= 0 ? hit.nScreen : FrontIndex();
    hit.nNumber = Pallatix3Code::Tab + front;
    if (front == static_cast<int>(SubScreen::QuickPanel)) {
        if (holds(m_rcWifi))
            hit.nPart = kPartWifi;
        else if (holds(m_rcBluetooth) || holds(m_rcSound))
            hit.nPart = kPartBluetoothSound;
    } else if (front == static_cast<int>(SubScreen::List)) {
        if (holds(m_rcDelete))
            hit.nPart = kPartDelete;
        else if (holds(m_rcBack))
            hit.nPart = kPartBack;
    }
    return hit;
}

int CPallatix3SubmenuScreen::Choose(const ScreenHit& hit)
{
    if (hit.bKeeps)
        return GetSelectedComponent();
    LoadListStyles();
    m_Chrome.m_nIndicatorSelection = kPallatixSelectNone;
    m_Chrome.m_nShortcutSelection = kPallatixSelectNone;
    m_Chrome.m_nPageBarSelection = kPallatixSelectNone;
    if (hit.nScreen >= 0 && hit.nScreen < kSubmenuScreens) {
        m_nQuickPanelPart = -1;
        m_nListPart = -1;
        m_Slots[kFront].image = kSubScreenImages[hit.nScreen];
        m_bDirty = true;
    }
    RefillSides();
    const int front = FrontIndex();
    // A click beside the parts keeps the part selected.
    if (hit.nPart >= 0 && front == static_cast<int>(SubScreen::QuickPanel))
        m_nQuickPanelPart = hit.nPart;
    else if (hit.nPart >= 0 && front == static_cast<int>(SubScreen::List))
        m_nListPart = hit.nPart;
    return GetSelectedComponent();
}

int CPallatix3SubmenuScreen::SelectComponent(const ElementChoice& choice)
{
    m_nQuickPanelPart = -1;
    m_nListPart = -1;
    const int code = choice.nCode;
    if (code == Pallatix3Code::Submenu)
        return Pallatix3Code::Submenu;
    const auto front = [&](SubScreen screen) { m_Slots[kFront].image = SubScreenImage(screen); };
    switch (code - Pallatix3Code::Tab) {
    case static_cast<int>(SubScreen::Tab):
    case static_cast<int>(SubScreen::MorePanel):
    case static_cast<int>(SubScreen::Input):
        front(static_cast<SubScreen>(code - Pallatix3Code::Tab));
        break;
    case static_cast<int>(SubScreen::QuickPanel):
        // Only the parts the quick panel has: a wrong item selects none.
        m_nQuickPanelPart =
            choice.nItem - 1 == kPartWifi || choice.nItem - 1 == kPartBluetoothSound ? choice.nItem - 1 : -1;
        front(SubScreen::QuickPanel);
        break;
    default:
        m_nListPart = choice.nItem - 1 == kPartBack || choice.nItem - 1 == kPartDelete ? choice.nItem - 1 : -1;
        front(SubScreen::List);
        break;
    }
    RefillSides();
    return GetSelectedComponent();
}

ThemeBounds CPallatix3SubmenuScreen::ContentExtent()
{
    LoadListStyles();
    return m_rcExtent;
}

void CPallatix3SubmenuScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    if (m_lcd.width == 0 || m_lcd.height == 0)
        return;
    switch (purpose) {
    case DrawPurpose::Canvas:
        // A side click brought another sub-screen to the front: its files are written before
        // they are shown; an unchanged canvas writes nothing.
        if (m_bDirty && SavePreview())
            m_bDirty = false;
        DrawSubScreens(painter);
        break;
    case DrawPurpose::Preview:
        DrawListScreen(painter);
        break;
    case DrawPurpose::Emulator:
        if (m_eEmulatorState == SubmenuEmulatorState::MorePanel)
            DrawMorePanelScreen(painter, m_nPanelOffset);
        else if (m_eEmulatorState == SubmenuEmulatorState::QuickPanel)
            DrawQuickPanelScreen(painter, m_nPanelOffset);
        else
            painter.DrawImage(SubScreenImage(SubScreen::List), 0, 0);
        break;
    }
}

void CPallatix3SubmenuScreen::DrawSubScreens(CPainter& painter) const
{
    ColorMatrix faded {};
    for (int i = 0; i < 5; ++i)
        faded[i][i] = 1.0f;
    faded[3][3] = kStripOpacity;
    for (int i = 0; i < kFront; ++i) {
        painter.SetColorMatrix(faded);
        painter.DrawImageStretched(m_Slots[i].image, m_Slots[i].position.x, m_Slots[i].position.y, m_nStripWidth,
                                   m_nStripHeight);
    }
    painter.DrawImage(m_Slots[kFront].image, 0, 0);
    if (!m_bPreview)
        DrawPartFrames(painter);
}

void CPallatix3SubmenuScreen::DrawPartFrames(CPainter& painter) const
{
    const auto frame = [&](const ThemeRect& r, int style) {
        painter.SetPen(m_Styles[style].color, 1.0f);
        painter.DrawThinRect(r.x, r.y, r.width, r.height);
    };
    if (m_nQuickPanelPart == kPartWifi) {
        frame(m_rcWifi, kPartWifi);
    } else if (m_nQuickPanelPart == kPartBluetoothSound) {
        frame(m_rcBluetooth, kPartBluetoothSound);
        frame(m_rcSound, kPartBluetoothSound);
    } else if (m_nListPart == kPartBack) {
        frame(m_rcBack, kPartBack);
    } else if (m_nListPart == kPartDelete) {
        frame(m_rcDelete, kPartDelete);
    }
}

QImage CPallatix3SubmenuScreen::DrawSubScreen(SubScreen screen, int offset)
{
    QImage image = NewScreenImage(m_lcd.width, m_lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image);
    switch (screen) {
    case SubScreen::Tab:
        DrawTabScreen(painter);
        break;
    case SubScreen::QuickPanel:
        DrawQuickPanelScreen(painter, offset);
        break;
    case SubScreen::List:
        DrawListScreen(painter);
        break;
    case SubScreen::MorePanel:
        DrawMorePanelScreen(painter, offset);
        break;
    case SubScreen::Input:
        DrawInputScreen(painter);
        break;
    }
    return image;
}

bool CPallatix3SubmenuScreen::SavePreview()
{
    if (!IsBound())
        return false;
    LoadListStyles();
    // The panels draw over the List's file, so it is written first; each sub-screen starts from
    // an image of its own, and is packed and written on a worker while the next one is drawn.
    const QImage list = DrawSubScreen(SubScreen::List, 0);
    if (list.isNull())
        return false;
    CImageWriteBatch batch;
    const CImageWriteBatch::Write preview = SavePreviewImageLater(batch, list, m_strResourceFolder, kListPreviewFile);
    const CImageWriteBatch::Write screen =
        SaveScreenImageLater(batch, list, m_strImageFolder, SubScreenImage(SubScreen::List));
    if (!batch.Succeeded(preview) || !batch.Succeeded(screen) ||
        !SaveThumbnailJpeg(kListPreviewFile, "ListPreview.jpg"))
        return false;
    for (const SubScreen panel : {SubScreen::QuickPanel, SubScreen::MorePanel, SubScreen::Tab, SubScreen::Input}) {
        const QImage image = DrawSubScreen(panel, 0);
        if (image.isNull())
            return false;
        SaveScreenImageLater(batch, image, m_strImageFolder, SubScreenImage(panel));
    }
    return batch.Wait();
}
