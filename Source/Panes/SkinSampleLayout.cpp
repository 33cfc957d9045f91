#include "Panes/SkinSampleLayout.h"

#include "Data/DataFolderNames.h"
#include "Data/PallatixChrome.h"
#include "Platform/StringTable.h"

#include <algorithm>

namespace {

constexpr double kFirstX = 10.0;
constexpr double kFirstY = 10.0;
constexpr double kStepX = 46.0;
constexpr double kStepY = 38.0;

std::vector<std::string> SkinNames(int platformIndex)
{
    namespace names = DataFolderNames;
    const int count = platformIndex == kPallatixKel3 ? names::kSkinCount : names::kSkinCountOfOtherPlatforms;
    std::vector<std::string> skins;
    skins.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        skins.push_back(LoadResourceString(names::kSkinFirstId + i));
    return skins;
}

} // namespace

CSkinSampleLayout::CSkinSampleLayout(int platformIndex, std::string currentSkin)
    : m_names(SkinNames(platformIndex)), m_strCurrent(std::move(currentSkin))
{
    const auto listed = std::ranges::find(m_names, m_strCurrent);
    if (listed != m_names.end())
        m_nSelected = static_cast<int>(listed - m_names.begin());
}

SSkinSamplePoint CSkinSampleLayout::Position(int index)
{
    return {kFirstX + kStepX * (index % kSamplesPerRow), kFirstY + kStepY * (index / kSamplesPerRow)};
}

ThemeRect CSkinSampleLayout::SampleRect(int index) const
{
    const SSkinSamplePoint at = Position(index);
    return {static_cast<int>(at.x), static_cast<int>(at.y), m_sampleSize.width, m_sampleSize.height};
}

ThemeRect CSkinSampleLayout::SelectionFrame() const
{
    const ThemeRect sample = SampleRect(m_nSelected);
    return {sample.x - kFrameMargin, sample.y - kFrameMargin, sample.width + 2 * kFrameMargin,
            sample.height + 2 * kFrameMargin};
}

std::optional<std::string> CSkinSampleLayout::ChosenSkin() const
{
    if (std::ranges::find(m_names, m_strCurrent) == m_names.end())
        return std::nullopt;
    return m_strCurrent;
}

bool CSkinSampleLayout::Click(int x, int y)
{
    // Samples larger than their pitch overlap; the later one is on top, so it takes the click.
    for (int i = Count() - 1; i >= 0; --i) {
        const ThemeRect r = SampleRect(i);
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            m_nSelected = i;
            m_strCurrent = m_names[static_cast<std::size_t>(i)];
            return true;
        }
    }
    return false;
}

bool IsListedSkin(int platformIndex, const std::string& name)
{
    const std::vector<std::string> skins = SkinNames(platformIndex);
    return std::ranges::find(skins, name) != skins.end();
}
