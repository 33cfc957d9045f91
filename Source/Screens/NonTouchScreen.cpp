#include "Screens/NonTouchScreen.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

PixelSize CNonTouchScreen::LcdSize() const
{
    if (!m_pProjectRecord)
        return {};
    const NonTouchScreenInfo& screen = m_pProjectRecord->TargetInfo.ScreenInfo;
    return {std::max(Number(screen.width), 0), std::max(Number(screen.height), 0)};
}

bool CNonTouchScreen::HasTransparentSoftkeys() const
{
    return m_pProjectRecord &&
           CThemeCommon::GetNonTouchPlatformIndex(m_pProjectRecord->TargetInfo.Platform.Text()) == 2;
}

void CNonTouchScreen::BindChrome()
{
    m_Chrome.m_pNonTouchTheme = m_pThemeRecord;
    m_Chrome.m_pNonTouchProject = m_pProjectRecord;
    m_Chrome.SetImageFolder(m_strImageFolder);
    m_Chrome.SetResourceFolder(m_strResourceFolder);
    m_Chrome.m_fChromeScale = static_cast<float>(LcdSize().width / 240.0);
    m_Chrome.LoadNonTouchIndicatorStyle();
    m_Chrome.LoadNonTouchSoftkeyStyle();
    m_Chrome.LoadNonTouchPopupStyle();
}

NonTouchKind CNonTouchScreen::ChromeSelection() const
{
    return m_Chrome.m_nNonTouchIndicatorSelection != NonTouchKind::None ? m_Chrome.m_nNonTouchIndicatorSelection
                                                                        : m_Chrome.m_nNonTouchSoftkeySelection;
}

int CNonTouchScreen::FrameCount(const ThemeAnimInfo& animation)
{
    // As the readers do, a count below 1 still shows the one frame an animation always has.
    const int held = animation.frames ? static_cast<int>(animation.frames->size()) : 0;
    return held == 0 ? 0 : std::clamp(animation.frameCount, 1, held);
}

const AnimFrameRecord* CNonTouchScreen::FrameAt(const ThemeAnimInfo& animation, int index)
{
    const int count = FrameCount(animation);
    if (count == 0)
        return nullptr;
    return &(*animation.frames)[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

ThemePoint CNonTouchScreen::StorePosition(int x, int y, NumberField& posx, NumberField& posy)
{
    PositionRecord position;
    CThemeCommon::FormatPosition(x, y, position);
    posx = position.posx;
    posy = position.posy;
    return CThemeCommon::ParsePosition(position);
}

int CNonTouchScreen::Number(const NumberField& field)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(field.Text()), INT32_MIN, INT32_MAX));
}
