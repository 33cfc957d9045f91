#pragma once

// The handset models of the feature phones without touch (project type 0): the sheet
// "ZorvaneNonTouchModelDB" of the workbook "ZorvaneNonTouchModelDB.kvdb", 56 columns.

#include "Data/HandsetModelDB.h"

class CZorvaneNonTouchModelDB final : public CHandsetModelDB {
public:
    explicit CZorvaneNonTouchModelDB(const std::filesystem::path& dataBasePath);

    static constexpr int kMainmenuIDCount = 16;

    ModelRectColumns IndicatorInfo; // IndicatorInfoXPos ... IndicatorInfoHeight
    ModelRectColumns TitleInfo;
    ModelRectColumns SoftkeyInfo;
    ModelRectColumns ListInfo;
    std::int32_t ListNumber = 0; // number of list lines
    std::string MainMenuType;
    std::int32_t MainMenuNumber = 0; // number of main-menu positions
    ModelFontColumns FocusMenuFont;
    ModelFontColumns UnfocusMenuFont;
    // The application key of each main-menu position: MainmenuID[0] is the column MainmenuID01.
    std::string MainmenuID[kMainmenuIDCount];

private:
    void ExchangeModelFields(CWorkbookFieldExchange& exchange) override;
};
