#pragma once

// The handset models of the Pallatix 3.0 phones (project types 1 and 2): the sheet
// "ZorvanePallatix3ModelDB" of the workbook "ZorvanePallatix3ModelDB.kvdb", 78 columns.

#include "Data/HandsetModelDB.h"

class CZorvanePallatix3ModelDB final : public CHandsetModelDB {
public:
    explicit CZorvanePallatix3ModelDB(const std::filesystem::path& dataBasePath);

    ModelRectColumns IndicatorInfo; // IndicatorInfoXpos ... IndicatorInfoHeight
    ModelColorColumns Background;   // BackgroundColor(Red) ... BackgroundOpacity: indicator bar
    std::int32_t RSSIIconWidth = 0;
    std::int32_t RSSIIconHeight = 0;
    std::int32_t BatteryIconWidth = 0;
    std::int32_t BatteryIconHeight = 0;
    std::int32_t MainmenuIconWidth = 0;
    std::int32_t MainmenuIconHeight = 0;
    ModelFontColumns MainmenuTitleFont;
    ModelFontColumns ShortcutMenuTitleFont;
    ModelFontColumns FocusTabFont;
    ModelFontColumns UnfocusTabFont;
    ModelFontColumns PageTitleFont;
    ModelFontColumns HeaderFont;
    ModelFontColumns ListFont;
    ModelFontColumns MorePanelMenuFont;
    ModelFontColumns SoftkeyFont; // no colour columns
    ModelColorColumns ListBackground;

private:
    void ExchangeModelFields(CWorkbookFieldExchange& exchange) override;
};
