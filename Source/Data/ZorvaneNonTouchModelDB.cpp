#include "Data/ZorvaneNonTouchModelDB.h"

#include "Data/DataFolderNames.h"

#include <cstdio>

CZorvaneNonTouchModelDB::CZorvaneNonTouchModelDB(const std::filesystem::path& dataBasePath)
    : CHandsetModelDB(DataFolderNames::WorkbookFile(dataBasePath, DataFolderNames::kNonTouchModelTable),
                      std::string(DataFolderNames::kNonTouchModelTable))
{
}

void CZorvaneNonTouchModelDB::ExchangeModelFields(CWorkbookFieldExchange& exchange)
{
    ExchangeRect(exchange, "IndicatorInfo", IndicatorInfo);
    ExchangeRect(exchange, "TitleInfo", TitleInfo);
    ExchangeRect(exchange, "SoftkeyInfo", SoftkeyInfo);
    ExchangeRect(exchange, "ListInfo", ListInfo);
    exchange.Integer("ListNumber", ListNumber);
    exchange.Text("MainMenuType", MainMenuType);
    exchange.Integer("MainMenuNumber", MainMenuNumber);
    ExchangeFont(exchange, "FocusMenuFont", FocusMenuFont);
    ExchangeFont(exchange, "UnfocusMenuFont", UnfocusMenuFont);
    for (int i = 0; i < kMainmenuIDCount; ++i) {
        char column[16];
        std::snprintf(column, sizeof column, "MainmenuID%02d", i + 1);
        exchange.Text(column, MainmenuID[i]);
    }
}
