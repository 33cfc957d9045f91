#include "Data/ZorvanePallatix4ModelDB.h"

CZorvanePallatix4ModelDB::CZorvanePallatix4ModelDB(const std::filesystem::path& dataBasePath)
    : CHandsetModelDB(dataBasePath / "ZorvanePallatix4ModelDB.kvdb", "ZorvanePallatix4ModelDB")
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
