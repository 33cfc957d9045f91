#include "Data/ZorvanePallatix3ModelDB.h"

#include "Data/DataFolderNames.h"

namespace {

using Table = CZorvanePallatix3ModelDB;

struct FontColumns {
    const char* prefix;
    ModelFontColumns Table::*font;
};

// The eight fonts with a colour, in column order.
constexpr FontColumns kFonts[] = {
    {"MainmenuTitleFont", &Table::MainmenuTitleFont},
    {"ShortcutMenuTitleFont", &Table::ShortcutMenuTitleFont},
    {"FocusTabFont", &Table::FocusTabFont},
    {"UnfocusTabFont", &Table::UnfocusTabFont},
    {"PageTitleFont", &Table::PageTitleFont},
    {"HeaderFont", &Table::HeaderFont},
    {"ListFont", &Table::ListFont},
    {"MorePanelMenuFont", &Table::MorePanelMenuFont},
};

} // namespace

CZorvanePallatix3ModelDB::CZorvanePallatix3ModelDB(const std::filesystem::path& dataBasePath)
    : CHandsetModelDB(DataFolderNames::WorkbookFile(dataBasePath, DataFolderNames::kPallatix3ModelTable),
                      std::string(DataFolderNames::kPallatix3ModelTable))
{
}

void CZorvanePallatix3ModelDB::ExchangeModelFields(CWorkbookFieldExchange& exchange)
{
    ExchangeRect(exchange, "IndicatorInfo", IndicatorInfo, "Xpos");
    ExchangeColor(exchange, "Background", Background);
    exchange.Integer("RSSIIconWidth", RSSIIconWidth);
    exchange.Integer("RSSIIconHeight", RSSIIconHeight);
    exchange.Integer("BatteryIconWidth", BatteryIconWidth);
    exchange.Integer("BatteryIconHeight", BatteryIconHeight);
    exchange.Integer("MainmenuIconWidth", MainmenuIconWidth);
    exchange.Integer("MainmenuIconHeight", MainmenuIconHeight);
    for (const auto& font : kFonts)
        ExchangeFont(exchange, font.prefix, this->*font.font);
    ExchangeFont(exchange, "SoftkeyFont", SoftkeyFont, FontColor::Without);
    ExchangeColor(exchange, "ListBackground", ListBackground);
}
