#include "Intro/IntroLayout.h"

#include <QList>
#include <QString>

namespace {

constexpr PixelSize kRow = {197, 24};
constexpr int kRowStep = 25;
constexpr int kRowsTop = 187;
constexpr int kRecentLeft = 283;
constexpr int kNewLeft = 466;
constexpr int kGuideLeft = 133;
constexpr int kGuideStep = 79;
constexpr int kGuideTop = 380;
constexpr int kGuideDrawTop = 400;
constexpr PixelSize kGuide = {74, 73};
constexpr int kRecentNameChars = 20;
constexpr int kTipChars = 53;

bool InRange(int item, int first, int count)
{
    return item >= first && item < first + count;
}

// The first chars characters of text and "...", counted in characters, not bytes.
std::string Shortened(std::string_view text, int chars)
{
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QList<uint> codes = whole.toUcs4();
    if (codes.size() <= chars)
        return std::string(text);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), chars).toStdString() + "...";
}

} // namespace

ThemePoint IntroItemPosition(int item, int recentCount)
{
    if (InRange(item, kIntroRecentFirst, kIntroRecentRows))
        return {kRecentLeft, kRowsTop + kRowStep * (item - kIntroRecentFirst)};
    if (InRange(item, kIntroNewFirst, kIntroNewRows))
        return {kNewLeft, kRowsTop + kRowStep * (item - kIntroNewFirst)};
    if (InRange(item, kIntroGuideFirst, kIntroGuideItems))
        return {kGuideLeft + kGuideStep * (item - kIntroGuideFirst), kGuideDrawTop};
    if (item == kIntroOpen)
        return {kRecentLeft, kRowsTop + kRowStep * recentCount};
    return {};
}

ThemeRect IntroItemRect(int item, int recentCount)
{
    if (InRange(item, kIntroGuideFirst, kIntroGuideItems))
        return {kGuideLeft + kGuideStep * (item - kIntroGuideFirst), kGuideTop, kGuide.width, kGuide.height};
    if (item == kIntroOpen || InRange(item, kIntroRecentFirst, kIntroRecentRows) ||
        InRange(item, kIntroNewFirst, kIntroNewRows)) {
        const ThemePoint at = IntroItemPosition(item, recentCount);
        return {at.x, at.y, kRow.width, kRow.height};
    }
    return {};
}

bool IntroRectHolds(const ThemeRect& rect, ThemePoint point)
{
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

std::string IntroRecentRowText(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return Shortened(slash == std::string_view::npos ? path : path.substr(slash + 1), kRecentNameChars);
}

std::string IntroTipText(std::string_view text)
{
    return Shortened(text, kTipChars);
}

std::string IntroGuideLabel(std::string_view label)
{
    std::string text(label);
    if (const std::size_t blank = text.rfind(' '); blank != std::string::npos)
        text[blank] = '\n';
    return text;
}

void CIntroState::Move(ThemePoint point, int recentCount)
{
    m_ptMouse = point;
    if (m_bButtonDown)
        return;
    std::vector<int> rows;
    for (int i = 0; i < recentCount && i < kIntroRecentRows; ++i)
        rows.push_back(kIntroRecentFirst + i);
    for (int i = 0; i < kIntroNewRows; ++i)
        rows.push_back(kIntroNewFirst + i);
    rows.push_back(kIntroOpen);
    for (int item : rows) {
        if (IntroRectHolds(IntroItemRect(item, recentCount), point)) {
            m_nHotItem = item;
            m_bShowFocusBox = m_bShowTip = true;
            m_bGuideHot = false;
            return;
        }
    }
    for (int item = kIntroGuideFirst; item < kIntroGuideFirst + kIntroGuideItems; ++item) {
        if (IntroRectHolds(IntroItemRect(item, recentCount), point)) {
            m_nHotItem = item;
            m_bShowTip = m_bGuideHot = true;
            m_bShowFocusBox = false;
            return;
        }
    }
    m_nHotItem = kIntroNoItem;
    m_bShowFocusBox = m_bShowTip = m_bGuideHot = false;
}

void CIntroState::Press()
{
    m_bButtonDown = true;
}

// A release counts on the item that was pressed only: a press on one row and a release on another
// sends nothing.
std::vector<IntroAction> CIntroState::Release(ThemePoint point, int recentCount)
{
    std::vector<IntroAction> actions;
    m_nCommandItem = kIntroNoItem;
    if (m_nHotItem != kIntroNoItem && IntroRectHolds(IntroItemRect(m_nHotItem, recentCount), point)) {
        m_nCommandItem = m_nHotItem;
        actions.push_back(IntroAction::Command);
    }
    if (IntroRectHolds(kIntroDontShowBox, point)) {
        m_bDontShowAgain = !m_bDontShowAgain;
        actions.push_back(IntroAction::DontShowChanged);
    }
    m_bButtonDown = m_bShowFocusBox = m_bGuideHot = false;
    m_nHotItem = kIntroNoItem;
    if (IntroRectHolds(kIntroLink, point))
        actions.push_back(IntroAction::OpenDeveloperPage);
    return actions;
}
