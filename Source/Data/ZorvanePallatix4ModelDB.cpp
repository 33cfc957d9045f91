#include "Data/ZorvanePallatix4ModelDB.h"

#include "Data/DataFolderNames.h"

CZorvanePallatix4ModelDB::CZorvanePallatix4ModelDB(const std::filesystem::path& dataBasePath)
    : CHandsetModelDB(DataFolderNames::WorkbookFile(dataBasePath, DataFolderNames::kPallatix4ModelTable),
                      std::string(DataFolderNames::kPallatix4ModelTable))
{
}

void CZorvanePallatix4ModelDB::ExchangeModelFields(CWorkbookFieldExchange& exchange)
{
    ExchangeRect(exchange, "IndicatorInfo", IndicatorInfo, "Xpos");
    exchange.Integer("MainmenuIconWidth", MainmenuIconWidth);
    exchange.Integer("MainmenuIconHeight", MainmenuIconHeight);
    ExchangeFont(exchange, "MainmenuTitleFont", MainmenuTitleFont);
    ExchangeFont(exchange, "ShortcutMenuTitleFont", ShortcutMenuTitleFont);
    ExchangeFont(exchange, "HeaderFont", HeaderFont, FontColor::Without);
    ExchangeFont(exchange, "FooterFont", FooterFont, FontColor::Without);
    ExchangeFont(exchange, "ListFont", ListFont);
    ExchangeColor(exchange, "ListBackground", ListBackground);
    ExchangeColor(exchange, "BodyBackground", BodyBackground);
}
