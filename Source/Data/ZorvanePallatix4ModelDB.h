#pragma once

// The handset models of the Pallatix 4.0 phones (project type 3): the sheet
// "ZorvanePallatix4ModelDB" of the workbook "ZorvanePallatix4ModelDB.kvdb", 47 columns.

#include "Data/HandsetModelDB.h"

class CZorvanePallatix4ModelDB final : public CHandsetModelDB {
public:
    explicit CZorvanePallatix4ModelDB(const std::filesystem::path& dataBasePath);

    ModelRectColumns IndicatorInfo; // IndicatorInfoXpos ... IndicatorInfoHeight
    std::int32_t MainmenuIconWidth = 0;
    std::int32_t MainmenuIconHeight = 0;
    ModelFontColumns MainmenuTitleFont;
    ModelFontColumns ShortcutMenuTitleFont;
    ModelFontColumns HeaderFont; // no colour columns
    ModelFontColumns FooterFont; // no colour columns
    ModelFontColumns ListFont;
    ModelColorColumns ListBackground;
    ModelColorColumns BodyBackground;

private:
    void ExchangeModelFields(CWorkbookFieldExchange& exchange) override;
};
