#include "Data/NonTouchTextArea.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"

namespace {

struct SAreaFields {
    NumberField& width;
    NumberField& height;
};

SAreaFields FieldsOf(NonTouchThemeRecord& theme, NonTouchTextArea area, int position)
{
    switch (area) {
    case NonTouchTextArea::IdleDate:
        return {theme.DateObject.width, theme.DateObject.height};
    case NonTouchTextArea::IdleTime:
        return {theme.TimeObject.width, theme.TimeObject.height};
    case NonTouchTextArea::MainMenuTitle:
        break;
    }
    return {theme.MenuTextPos[position].width, theme.MenuTextPos[position].height};
}

} // namespace

bool SettleNonTouchTextArea(NonTouchThemeRecord& theme, const NonTouchProjectRecord& project, NonTouchTextArea area,
                            int position, std::string_view key)
{
    if (area == NonTouchTextArea::MainMenuTitle && (position < 0 || position >= kMenuAnimListSize))
        return false;
    const SAreaFields fields = FieldsOf(theme, area, position);
    const bool timeImages =
        area == NonTouchTextArea::IdleTime && CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text());
    if (!timeImages && LeadingInt(fields.width.Text()) != 0 && LeadingInt(fields.height.Text()) != 0)
        return false;
    // Only sizes are measured: the painter's own measuring surface serves, and no folder of the
    // caller's takes part, so every caller measures alike.
    const CPainter painter(nullptr, {}, 0, 0);
    const auto& fonts = project.TargetInfo;
    switch (area) {
    case NonTouchTextArea::IdleDate:
        CThemeCommon::UpdateIdleDateTextSize(&fonts.IdleInfo.DateFont.font, fields.width, fields.height, painter);
        break;
    case NonTouchTextArea::IdleTime:
        CThemeCommon::UpdateIdleTimeTextSize(&fonts.IdleInfo.TimeFont.font, theme.TimeInfoType.Text(), fields.width,
                                             fields.height, painter);
        break;
    case NonTouchTextArea::MainMenuTitle:
        CThemeCommon::UpdateMainMenuTitleSize(&fonts.MainmenuInfo.FocusIconFont.font, key, fields.width, fields.height,
                                              painter);
        break;
    }
    return true;
}
