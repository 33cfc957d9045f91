#include "Screens/NonTouchIdleScreen.h"

#include "Data/ThemeFileWords.h"
#include "Platform/Clock.h"
#include "Screens/VirtualKeys.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr int kObjectNetworkName = 0;
constexpr int kObjectDate = 1;
constexpr int kObjectClock = 2;

constexpr ArgbColor kBackgroundFrameColour = 0xFF4AFFFF;

// Where the five clock images lie in the theme record: Hour1, Hour2, Minute1, Minute2, Delimiter.
constexpr PositionRecord NonTouchThemeRecord::*kDigitPositions[] = {
    &NonTouchThemeRecord::TimePosHour1,   &NonTouchThemeRecord::TimePosHour2,     &NonTouchThemeRecord::TimePosMinute1,
    &NonTouchThemeRecord::TimePosMinute2, &NonTouchThemeRecord::TimePosDelimiter,
};
constexpr int kDelimiterImage = 10; // the TimeImage entry of the delimiter, whatever its num

void FrameRect(CPainter& painter, ArgbColor colour, const ThemeRect& rect)
{
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

void CNonTouchIdleScreen::LoadScreen(CPainter& painter)
{
    const NonTouchThemeRecord& theme = *m_pThemeRecord;
    const NonTouchIdleInfo& fonts = m_pProjectRecord->TargetInfo.IdleInfo;
    CNonTouchIdleData& data = m_Data;
    data.animated = theme.IdleBgType == kWordAnimated;
    data.backgroundImage = CThemeCommon::ParseImageFile(theme.IdleBgImage);
    data.backgroundPosition = CThemeCommon::ParsePosition(theme.IdleBgImagePos);

    const auto textObject = [](const ProjectFontRecord& font, const NumberField& size, const ThemeRect& rect) {
        const ThemeFont parsed = CThemeCommon::ParseProjectFont(font);
        return IdleTextObject {parsed.face, Number(size), parsed.style, parsed.color, rect, {}};
    };
    const LocalTime now = CurrentClock().Now();

    IdleTextObject& name = data.objects[kObjectNetworkName];
    name = textObject(fonts.PlmnFont, theme.PlmnObject.size,
                      {Number(theme.PlmnObject.posx), Number(theme.PlmnObject.posy), 0, 0});
    name.text = "PLMN";
    CPainter measuring = painter;
    measuring.SetFont(name.face, name.size, name.color, name.style);
    const PixelSize measured = measuring.MeasureText(name.text);
    name.rect.width = measured.width;
    name.rect.height = measured.height;

    const auto areaOf = [](const NonTouchTextObject& object) {
        return ThemeRect {Number(object.posx), Number(object.posy), Number(object.width), Number(object.height)};
    };
    IdleTextObject& date = data.objects[kObjectDate];
    date = textObject(fonts.DateFont, theme.DateObject.size, areaOf(theme.DateObject));
    date.text = CThemeCommon::FormatIdleDate(now);

    IdleTextObject& clock = data.objects[kObjectClock];
    clock = textObject(fonts.TimeFont, theme.TimeObject.size, areaOf(theme.TimeObject));
    data.clockImages = CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text());
    if (data.clockImages)
        LoadClock(now);
    else
        clock.text = CThemeCommon::FormatIdleTime(now);

    if (m_bReset) {
        m_anZOrder = {kObjectNetworkName, kObjectDate, kObjectClock};
        m_rcContent = ComputeContentRect();
        m_bReset = false;
    }
    BindChrome();
}

void CNonTouchIdleScreen::LoadClock(const LocalTime& now)
{
    const NonTouchThemeRecord& theme = *m_pThemeRecord;
    const int shown[] = {now.hour / 10, now.hour % 10, now.minute / 10, now.minute % 10};
    for (int j = 0; j < kDigitCount; ++j) {
        IdleTimeDigit& digit = m_Data.digits[j];
        digit.position = CThemeCommon::ParsePosition(theme.*kDigitPositions[j]);
        if (j == kDigitCount - 1) {
            digit.image = CThemeCommon::ParseImageFile(theme.TimeImage[kDelimiterImage].image);
            continue;
        }
        // Without a matching entry the digit keeps the image of the previous load.
        const std::string text = std::to_string(shown[j]);
        for (const NonTouchTimeImage& entry : theme.TimeImage) {
            if (entry.num == text)
                digit.image = CThemeCommon::ParseImageFile(entry.image);
        }
    }
}

ThemeAnimInfo CNonTouchIdleScreen::BackgroundAnimation() const
{
    return m_pProjectRecord ? CThemeCommon::ParseAnimInfo(m_pProjectRecord->AnimObjectInfo.IdleBgAnimObj)
                            : ThemeAnimInfo {};
}

int CNonTouchIdleScreen::GetAnimationInterval() const
{
    return BackgroundAnimation().duration;
}

ThemeRect CNonTouchIdleScreen::BackgroundRect(int frame) const
{
    if (!m_Data.animated)
        return {0, 0, m_Data.backgroundImage.width, m_Data.backgroundImage.height};
    const AnimFrameRecord* shown = FrameAt(BackgroundAnimation(), frame);
    return shown ? ThemeRect {0, 0, Number(shown->image.width), Number(shown->image.height)} : ThemeRect {};
}

ThemeRect CNonTouchIdleScreen::DigitRect(int digit) const
{
    const IdleTimeDigit& d = m_Data.digits[static_cast<std::size_t>(digit)];
    return {d.position.x, d.position.y, d.image.width, d.image.height};
}

ThemeBounds CNonTouchIdleScreen::ComputeContentRect() const
{
    const PixelSize lcd = LcdSize();
    ThemeBounds bounds {0, 0, lcd.width, lcd.height};
    const auto extend = [&](const ThemeRect& r) {
        CThemeCommon::ExtendBounds(bounds, r.x, r.y, r.width, r.height, lcd.width, lcd.height);
    };
    extend(m_Data.objects[kObjectDate].rect);
    extend(m_Data.objects[kObjectNetworkName].rect);
    if (m_Data.clockImages) {
        for (int j = 0; j < kDigitCount; ++j)
            extend(DigitRect(j));
    } else {
        extend(m_Data.objects[kObjectClock].rect);
    }
    return bounds;
}

void CNonTouchIdleScreen::BringToFront(int object)
{
    const auto entry = std::find(m_anZOrder.begin(), m_anZOrder.end(), object);
    if (entry != m_anZOrder.end())
        std::rotate(entry, entry + 1, m_anZOrder.end());
}

void CNonTouchIdleScreen::DrawBackground(CPainter& painter, int frame)
{
    ThemeRect drawn;
    if (m_Data.animated) {
        if (const AnimFrameRecord* shown = FrameAt(BackgroundAnimation(), frame)) {
            const ThemeAnimFrame parsed = CThemeCommon::ParseAnimFrame(*shown);
            painter.DrawImage(parsed.image.name, parsed.x, parsed.y);
            drawn = {parsed.x, parsed.y, parsed.image.width, parsed.image.height};
        }
    } else {
        const ThemeImageFile& image = m_Data.backgroundImage;
        painter.DrawImage(image.name, m_Data.backgroundPosition.x, m_Data.backgroundPosition.y);
        drawn = {m_Data.backgroundPosition.x, m_Data.backgroundPosition.y, image.width, image.height};
    }
    if (m_bBackgroundHit && m_nSelectedObject < 0 && !m_bPreview)
        FrameRect(painter, kBackgroundFrameColour, drawn);
}

void CNonTouchIdleScreen::DrawObject(CPainter& painter, int object)
{
    const bool selected = object == m_nSelectedObject && !m_bPreview;
    if (object == kObjectClock && m_Data.clockImages) {
        for (const IdleTimeDigit& digit : m_Data.digits)
            painter.DrawImage(digit.image.name, digit.position.x, digit.position.y);
        if (selected && m_nSelectedDigit >= 0)
            FrameRect(painter, m_Data.objects[kObjectClock].color, DigitRect(m_nSelectedDigit));
        return;
    }
    const IdleTextObject& text = m_Data.objects[static_cast<std::size_t>(object)];
    painter.SetFont(text.face, text.size, text.color, text.style);
    painter.DrawText(text.text, text.rect.x, text.rect.y);
    if (selected)
        FrameRect(painter, text.color, text.rect);
}

void CNonTouchIdleScreen::DrawChrome(CPainter& painter, bool styleSample)
{
    m_Chrome.DrawNonTouchChrome(true, HasTransparentSoftkeys(), painter);
    if (styleSample)
        m_Chrome.DrawNonTouchStyleSample(m_StyleSample, painter);
}

void CNonTouchIdleScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    if (purpose == DrawPurpose::Emulator) {
        DrawBackground(painter, m_nEmulatorFrame);
        for (int object = 0; object < kObjectCount; ++object)
            DrawObject(painter, object);
    } else {
        DrawBackground(painter, m_nCanvasFrame);
        for (const int object : m_anZOrder)
            DrawObject(painter, object);
    }
    DrawChrome(painter, purpose != DrawPurpose::Preview);
}

ScreenHit CNonTouchIdleScreen::QueryPoint(HitMode /*mode*/, ThemePoint point, CanvasZoom zoom) const
{
    const auto [x, y] = point;
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, x, y, r.x, r.y, r.width, r.height);
    };

    ScreenHit hit;
    // The background's rectangle starts at (0, 0) whatever its position.
    hit.bBackground = holds(BackgroundRect(m_nCanvasFrame));
    for (const int object : m_anZOrder) {
        if (object == kObjectClock && m_Data.clockImages)
            continue;
        if (holds(m_Data.objects[static_cast<std::size_t>(object)].rect)) {
            hit.nTarget = object;
            break;
        }
    }
    if (hit.nTarget < 0 && m_Data.clockImages) {
        for (int j = 0; j < kDigitCount; ++j) {
            if (holds(DigitRect(j))) {
                hit.nTarget = kObjectClock;
                hit.nPart = j;
                break;
            }
        }
    }

    if (hit.nTarget >= 0) {
        hit.nNumber = ToInt(hit.nPart >= 0 ? IdleClockDigitKind(hit.nPart) : IdleObjectKind(hit.nTarget));
    } else if (hit.bBackground) {
        const NonTouchKind chrome = m_Chrome.HitTestNonTouchChrome(zoom, true, x, y);
        if (chrome != NonTouchKind::None)
            hit.bBackground = false;
        hit.nNumber = ToInt(chrome != NonTouchKind::None ? chrome : NonTouchKind::IdleBackground);
    }
    return hit;
}

int CNonTouchIdleScreen::Choose(const ScreenHit& hit)
{
    m_nSelectedObject = hit.nTarget;
    m_nSelectedDigit = hit.nPart;
    m_bBackgroundHit = hit.bBackground;
    // The screen's own kinds clear the chrome's selection; a chrome kind takes it.
    m_Chrome.SetNonTouchChromeSelection({}, NonTouchKindFromInt(hit.nNumber).value_or(NonTouchKind::None));
    if (m_nSelectedObject >= 0)
        BringToFront(m_nSelectedObject);
    return hit.nNumber;
}

int CNonTouchIdleScreen::SelectComponent(const ElementChoice& choice)
{
    const std::optional<NonTouchKind> chosen = NonTouchKindFromInt(choice.nKind);
    const NonTouchKind kind = chosen.value_or(NonTouchKind::None);
    m_Chrome.SetNonTouchChromeSelection(choice.strName, kind);
    if (chosen == NonTouchKind::None) {
        m_bBackgroundHit = false;
        m_nSelectedObject = -1;
        m_nSelectedDigit = -1;
        return -1;
    }
    if (kind == NonTouchKind::IdleNetworkName || kind == NonTouchKind::IdleDate) {
        m_nSelectedObject = kind == NonTouchKind::IdleNetworkName ? kObjectNetworkName : kObjectDate;
        m_nSelectedDigit = -1;
    } else if (kind == NonTouchKind::IdleClock) {
        m_nSelectedObject = kObjectClock;
        m_nSelectedDigit = 0;
    } else if (IsIdleClockDigit(kind)) {
        m_nSelectedObject = kObjectClock;
        m_nSelectedDigit = IdleClockDigitOf(kind);
    } else {
        return GetSelectedComponent();
    }
    BringToFront(m_nSelectedObject);
    return GetSelectedComponent();
}

int CNonTouchIdleScreen::GetSelectedComponent() const
{
    if (m_nSelectedObject >= 0)
        return ToInt(SelectedObjectKind());
    if (const NonTouchKind chrome = ChromeSelection(); chrome != NonTouchKind::None)
        return ToInt(chrome);
    return ToInt(m_bBackgroundHit ? NonTouchKind::IdleBackground : NonTouchKind::None);
}

NonTouchKind CNonTouchIdleScreen::SelectedObjectKind() const
{
    return m_nSelectedDigit >= 0 ? IdleClockDigitKind(m_nSelectedDigit) : IdleObjectKind(m_nSelectedObject);
}

bool CNonTouchIdleScreen::MoveObject(int object, int digit, int dx, int dy)
{
    if (object < 0 || object >= kObjectCount || !IsBound())
        return false;
    NonTouchThemeRecord& theme = *m_pThemeRecord;
    if (object == kObjectClock && m_Data.clockImages) {
        // A clock selected in its text form has no digit to move once the theme draws it from images.
        if (digit < 0 || digit >= kDigitCount)
            return false;
        PositionRecord& stored = theme.*kDigitPositions[digit];
        const ThemePoint from = CThemeCommon::ParsePosition(stored);
        m_Data.digits[static_cast<std::size_t>(digit)].position =
            StorePosition(from.x + dx, from.y + dy, stored.posx, stored.posy);
        return true;
    }
    NumberField* posx = &theme.TimeObject.posx;
    NumberField* posy = &theme.TimeObject.posy;
    if (object == kObjectNetworkName) {
        posx = &theme.PlmnObject.posx;
        posy = &theme.PlmnObject.posy;
    } else if (object == kObjectDate) {
        posx = &theme.DateObject.posx;
        posy = &theme.DateObject.posy;
    }
    const ThemePoint stored = StorePosition(Number(*posx) + dx, Number(*posy) + dy, *posx, *posy);
    ThemeRect& rect = m_Data.objects[static_cast<std::size_t>(object)].rect;
    rect.x = stored.x;
    rect.y = stored.y;
    return true;
}

bool CNonTouchIdleScreen::MoveElement(const ScreenHit& element, int dx, int dy)
{
    return MoveObject(element.nTarget, element.nPart, dx, dy);
}

bool CNonTouchIdleScreen::HandleKeyDown(int key, bool shiftHeld)
{
    const auto step = ArrowKeyStep(key, shiftHeld);
    if (!step || !MoveObject(m_nSelectedObject, m_nSelectedDigit, step->x, step->y))
        return false;
    UpdateContentRect();
    return true;
}

const ThemeBounds& CNonTouchIdleScreen::UpdateContentRect()
{
    m_rcContent = ComputeContentRect();
    return m_rcContent;
}

bool CNonTouchIdleScreen::SavePreview()
{
    if (!IsBound())
        return false;
    const QImage image = RenderPreview();
    bool saved = SavePreviewImage(image, m_strResourceFolder, kIdlePreviewFile);
    saved = SaveScreenImage(image, m_strImageFolder, kIdlePreviewFile) && saved;
    m_Chrome.SetNonTouchPreviewImage();
    return saved;
}

bool CNonTouchIdleScreen::EmulatorScreenDrawn()
{
    if (!m_Data.animated) {
        m_bAnimationRunning = false;
        return false;
    }
    if (m_bAnimationRunning)
        return false;
    m_bAnimationRunning = true;
    return true;
}

bool CNonTouchIdleScreen::StepAnimation()
{
    if (!m_Data.animated)
        m_bAnimationRunning = false;
    if (!m_bAnimationRunning) {
        m_nEmulatorFrame = 0;
        return false;
    }
    const ThemeAnimInfo animation = BackgroundAnimation();
    const int count = FrameCount(animation);
    if (m_nEmulatorFrame < count - 1) {
        ++m_nEmulatorFrame;
        return true;
    }
    if (animation.repeat == 1) {
        m_nEmulatorFrame = 0;
        return true;
    }
    m_nEmulatorFrame = std::max(count - 1, 0);
    return false;
}

void CNonTouchIdleScreen::StopAnimation()
{
    m_bAnimationRunning = false;
    m_nEmulatorFrame = 0;
}

void CNonTouchIdleScreen::ResetForLoad()
{
    m_nCanvasFrame = 0;
    m_nEmulatorFrame = 0;
    m_bReset = true;
}
