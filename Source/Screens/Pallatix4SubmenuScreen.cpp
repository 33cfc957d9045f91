#include "Screens/Pallatix4SubmenuScreen.h"

#include "Data/ImageFile.h"
#include "Data/ThemeElementCode.h"

#include <QImage>

#include <algorithm>
#include <span>

namespace {

constexpr std::string_view kScreenImages[kListSampleCount] = {
    "Submenu-Contacts.png",
    "Submenu-Messages.png",
    "Submenu-Myfiles.png",
};
constexpr std::string_view kExportImage = "Preview_Tabrix.png";
constexpr std::string_view kJpegPreview = "ListPreview.jpg";
constexpr float kSideAlpha = 0.3f;
constexpr ArgbColor kPartFrame = 0xFFFF0000;

// The elements of each screen in the order a click tries them, with the part (list style) each
// belongs to.
struct PartHit {
    ListElement element;
    int part;
};
constexpr PartHit kContactsParts[] = {
    {ListElement::HeaderTitle, 2},      {ListElement::TabTextMiddle, 2},    {ListElement::TabTextLeft, 3},
    {ListElement::TabTextRight, 3},     {ListElement::HeaderButtonLeft, 5}, {ListElement::HeaderButtonRight, 5},
    {ListElement::HeaderBackground, 1}, {ListElement::ListRow, 0},          {ListElement::TabLeft, 5},
    {ListElement::TabMiddle, 4},        {ListElement::TabRight, 0},         {ListElement::FooterBackground, 1},
};
constexpr PartHit kMessagesParts[] = {
    {ListElement::HeaderTitle, 2},      {ListElement::SegmentTextRight, 2}, {ListElement::SegmentTextLeft, 3},
    {ListElement::FooterButton, 0},     {ListElement::SegmentRight, 5},     {ListElement::SegmentLeft, 4},
    {ListElement::HeaderBackground, 1}, {ListElement::FooterBackground, 1},
};
constexpr PartHit kMyFilesParts[] = {
    {ListElement::HeaderTitle, 2},      {ListElement::FilesText1, 3},       {ListElement::FilesText2, 2},
    {ListElement::FilesText3, 2},       {ListElement::FilesText4, 2},       {ListElement::FilesButton1, 0},
    {ListElement::FilesButton2, 5},     {ListElement::FilesButton3, 5},     {ListElement::FilesButton4, 5},
    {ListElement::HeaderBackground, 1}, {ListElement::FooterBackground, 1}, {ListElement::ListRow, 0},
};

std::span<const PartHit> PartsOf(ListSample screen)
{
    switch (screen) {
    case ListSample::Messages:
        return kMessagesParts;
    case ListSample::MyFiles:
        return kMyFilesParts;
    case ListSample::Contacts:
        break;
    }
    return kContactsParts;
}

int Index(ListSample screen)
{
    return static_cast<int>(screen);
}

} // namespace

void CPallatix4SubmenuScreen::LoadListStyles()
{
    const Pallatix4TargetInfo& target = m_pProjectRecord->TargetInfo;
    ListSettings& s = m_settings;
    s.lcd = LcdSize();
    s.statusHeight = Number(target.IndicatorInfo.height);
    s.itemHeight = Number(target.ListInfo.ListItemHeight);
    s.header = CThemeCommon::ParseProjectFont(target.ListInfo.HeaderFontInfo);
    s.footer = CThemeCommon::ParseProjectFont(target.ListInfo.FooterFontInfo);
    s.list = CThemeCommon::ParseProjectFont(target.ListInfo.ListFontInfo);
    const ColorStyleRecord* styles[kListStyleCount] = {
        &m_pThemeRecord->Style_B051,    &m_pThemeRecord->Style_B071,   &m_pThemeRecord->Style_B072L1,
        &m_pThemeRecord->Style_B072L1P, &m_pThemeRecord->Style_B073L2, &m_pThemeRecord->Style_B074,
    };
    for (int i = 0; i < kListStyleCount; ++i)
        s.styles[i] = CThemeCommon::ParseColorStyleRecord(*styles[i]);
    s.background = CThemeCommon::ParseColorStyleRecord(target.ListInfo.ListBackgroundColorInfo);
    s.side = {static_cast<int>(s.lcd.width * 0.6), static_cast<int>(0.6 * s.lcd.height)};
    const int gap = static_cast<int>(static_cast<float>(s.lcd.width / 480.0) * 200);
    const ThemePoint front {(s.lcd.width - s.side.width) / 2, (s.lcd.height - s.side.height) / 2};
    s.sideSlots[0] = {front.x - gap - s.side.width, front.y};
    s.sideSlots[1] = {front.x + gap + s.side.width, front.y};
}

ListSample CPallatix4SubmenuScreen::SlotScreen(int slot) const
{
    if (slot <= 0)
        return m_eFront;
    // The two others in index order.
    int found = 0;
    for (int i = 0; i < kListSampleCount; ++i) {
        if (i != Index(m_eFront) && ++found == slot)
            return static_cast<ListSample>(i);
    }
    return m_eFront;
}

ThemeRect CPallatix4SubmenuScreen::ElementRect(ListSample screen, ListElement element) const
{
    return m_rcElements[Index(screen)][static_cast<int>(element)];
}

void CPallatix4SubmenuScreen::Record(ListElement element, const ThemeRect& rect)
{
    m_rcElements[Index(m_eDrawing)][static_cast<int>(element)] = rect;
}

void CPallatix4SubmenuScreen::RecordFrontScreen()
{
    CPainter measuring(nullptr, m_strImageFolder, 0, 0);
    DrawSample(measuring, m_eFront);
}

void CPallatix4SubmenuScreen::DrawPartFrames(CPainter& painter) const
{
    if (m_nSelectedPart < 0)
        return;
    for (const PartHit& hit : PartsOf(m_eFront)) {
        if (hit.part != m_nSelectedPart)
            continue;
        const ThemeRect r = ElementRect(m_eFront, hit.element);
        painter.SetPen(kPartFrame, 1.0f);
        painter.DrawThinRect(r.x, r.y, r.width, r.height);
    }
}

void CPallatix4SubmenuScreen::LoadScreen(CPainter&)
{
    LoadListStyles();
}

void CPallatix4SubmenuScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    switch (purpose) {
    case DrawPurpose::Canvas:
        DrawCanvas(painter);
        break;
    case DrawPurpose::Preview:
        DrawSample(painter, ListSample::Contacts);
        break;
    case DrawPurpose::Emulator:
        painter.DrawImage(kScreenImages[Index(ListSample::Contacts)], 0, 0);
        break;
    }
}

void CPallatix4SubmenuScreen::DrawCanvas(CPainter& painter)
{
    if (m_bImagesDirty) {
        m_bImagesDirty = false;
        // A file that cannot be written shows the last image there was.
        (void)SavePreview();
        ShowSelection();
    }
    for (int slot = 1; slot <= 2; ++slot) {
        ColorMatrix faded = painter.GetColorMatrix();
        faded[3][3] = kSideAlpha;
        painter.SetColorMatrix(faded);
        const ThemePoint at = m_settings.sideSlots[slot - 1];
        painter.DrawImageStretched(kScreenImages[Index(SlotScreen(slot))], at.x, at.y, m_settings.side.width,
                                   m_settings.side.height);
    }
    painter.DrawImage(kScreenImages[Index(m_eFront)], 0, 0);
    RecordFrontScreen();
    DrawPartFrames(painter);
}

ScreenHit CPallatix4SubmenuScreen::QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const
{
    // The view tests both the press and the release; the release would find the screen that the
    // press has just moved to the side under the pointer.
    if (!IsBound() || mode != HitMode::Press)
        return {.nNumber = GetSelectedComponent(), .bKeeps = true};
    // The front screen's rectangles are measured by drawing it; a copy is measured so that the
    // canvas's own stay as its last draw left them.
    CPallatix4SubmenuScreen measured = *this;
    return measured.FindPressed(point, zoom);
}

ScreenHit CPallatix4SubmenuScreen::FindPressed(ThemePoint point, CanvasZoom zoom)
{
    LoadListStyles();
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, point.x, point.y, r.x, r.y, r.width, r.height);
    };
    ScreenHit hit;
    if (!holds({0, 0, m_settings.lcd.width, m_settings.lcd.height})) {
        for (int slot = 1; slot <= 2; ++slot) {
            const ThemePoint at = m_settings.sideSlots[slot - 1];
            if (holds({at.x, at.y, m_settings.side.width, m_settings.side.height})) {
                m_eFront = SlotScreen(slot);
                hit.nScreen = Index(m_eFront);
                break;
            }
        }
    }
    RecordFrontScreen();
    for (const PartHit& part : PartsOf(m_eFront)) {
        if (holds(ElementRect(m_eFront, part.element))) {
            hit.nPart = part.part;
            break;
        }
    }
    hit.nNumber = GetSelectedComponent();
    return hit;
}

int CPallatix4SubmenuScreen::Choose(const ScreenHit& hit)
{
    m_Chrome.SelectPallatix4ShortcutIcon(kPallatixSelectNone, 0);
    if (hit.bKeeps || !IsBound())
        return GetSelectedComponent();
    LoadListStyles();
    if (hit.nScreen >= 0 && hit.nScreen < kListSampleCount) {
        m_eFront = static_cast<ListSample>(hit.nScreen);
        m_nSelectedPart = -1;
        m_bImagesDirty = true;
    }
    RecordFrontScreen();
    if (hit.nPart >= 0)
        m_nSelectedPart = hit.nPart;
    return GetSelectedComponent();
}

int CPallatix4SubmenuScreen::SelectComponent(const ElementChoice& choice)
{
    m_nSelectedPart = -1;
    const int part = choice.nItem >= 0 && choice.nItem < kListStyleCount ? choice.nItem : -1;
    switch (choice.nCode) {
    case Pallatix4Code::Submenu:
    case Pallatix4Code::Contacts:
        m_eFront = ListSample::Contacts;
        m_nSelectedPart = part;
        break;
    case Pallatix4Code::Messages:
        m_eFront = ListSample::Messages;
        m_nSelectedPart = part;
        break;
    case Pallatix4Code::MyFiles:
        m_eFront = ListSample::MyFiles;
        m_nSelectedPart = part;
        break;
    default:
        m_eFront = ListSample::Contacts;
        break;
    }
    return GetSelectedComponent();
}

int CPallatix4SubmenuScreen::GetSelectedComponent() const
{
    return Pallatix4Code::Contacts + Index(m_eFront);
}

ThemeBounds CPallatix4SubmenuScreen::ContentExtent()
{
    if (!IsBound())
        return {};
    LoadListStyles();
    return {m_settings.sideSlots[0].x, 0, m_settings.sideSlots[1].x + m_settings.side.width, m_settings.lcd.height};
}

QImage CPallatix4SubmenuScreen::NewSampleImage() const
{
    return NewScreenImage(m_settings.lcd.width, m_settings.lcd.height);
}

bool CPallatix4SubmenuScreen::SaveListFiles(QImage& image, CImageWriteBatch& batch)
{
    SavePreviewImageLater(batch, image, m_strResourceFolder, kListPreviewFile);
    SaveScreenImageLater(batch, image, m_strImageFolder, kScreenImages[Index(ListSample::Contacts)]);
    const CImageWriteBatch::Write exportWrite = SaveScreenImageLater(batch, image, m_strImageFolder, kExportImage);
    bool saved = SaveImageFile(image, m_strImageFolder / kJpegPreview, ImageFormat::Jpeg, ImageFileUse::Regenerated);
    ShrinkExportImage(kJpegPreview, JpegPreviewSize());
    saved = batch.Succeeded(exportWrite) && saved;
    StoreImageEntry(m_pThemeRecord->PreviewTabrix, kExportImage, ShrinkExportImage(kExportImage, ExportImageSize()));
    return saved;
}

bool CPallatix4SubmenuScreen::SavePreview()
{
    if (!IsBound() || m_strImageFolder.empty())
        return false;
    CHiddenSelection hidden(*this);
    LoadListStyles();
    QImage image = NewSampleImage();
    if (image.isNull())
        return false;
    CPainter painter = MakePainter(image, 0, 0);
    DrawSample(painter, ListSample::Contacts);
    // The pictures are packed and written on workers while the next one is drawn.
    CImageWriteBatch batch;
    bool saved = SaveListFiles(image, batch);
    for (const ListSample screen : {ListSample::Messages, ListSample::MyFiles}) {
        DrawSample(painter, screen);
        SaveScreenImageLater(batch, image, m_strImageFolder, kScreenImages[Index(screen)]);
    }
    saved = batch.Wait() && saved;
    m_bImagesDirty = false;
    return saved;
}
