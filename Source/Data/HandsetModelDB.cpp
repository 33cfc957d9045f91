#include "Data/HandsetModelDB.h"

namespace {

std::string Column(std::string_view prefix, std::string_view suffix)
{
    return std::string(prefix) + std::string(suffix);
}

} // namespace

std::string ModelDisplayName(std::string_view modelNo, std::string_view modelName)
{
    return std::string(modelNo) + "(" + std::string(modelName) + ")";
}

void ExchangeRect(CWorkbookFieldExchange& exchange, std::string_view area, ModelRectColumns& rect,
                  std::string_view xColumn)
{
    exchange.Integer(Column(area, xColumn), rect.XPos);
    exchange.Integer(Column(area, "YPos"), rect.YPos);
    exchange.Integer(Column(area, "Width"), rect.Width);
    exchange.Integer(Column(area, "Height"), rect.Height);
}

void ExchangeFont(CWorkbookFieldExchange& exchange, std::string_view font, ModelFontColumns& value, FontColor color)
{
    exchange.Text(Column(font, "Name"), value.Name);
    exchange.Integer(Column(font, "Size"), value.Size);
    exchange.Text(Column(font, "Style"), value.Style);
    if (color == FontColor::Without)
        return;
    exchange.Integer(Column(font, "Color(Red)"), value.ColorRed);
    exchange.Integer(Column(font, "Color(Green)"), value.ColorGreen);
    exchange.Integer(Column(font, "Color(Blue)"), value.ColorBlue);
}

void ExchangeColor(CWorkbookFieldExchange& exchange, std::string_view area, ModelColorColumns& color)
{
    exchange.Integer(Column(area, "Color(Red)"), color.Red);
    exchange.Integer(Column(area, "Color(Green)"), color.Green);
    exchange.Integer(Column(area, "Color(Blue)"), color.Blue);
    exchange.Integer(Column(area, "Opacity"), color.Opacity);
}

WorkbookScan CHandsetModelDB::FindModel(std::string_view displayName)
{
    return Scan([&] { return m_strDisplayName == displayName; });
}

void CHandsetModelDB::ExchangeFields(CWorkbookFieldExchange& exchange)
{
    exchange.Text("ModelNo", ModelNo);
    exchange.Text("ModelName", ModelName);
    exchange.Text("InputType", InputType);
    exchange.Integer("ScreenWidth", ScreenWidth);
    exchange.Integer("ScreenHeight", ScreenHeight);
    ExchangeModelFields(exchange);
    exchange.Text("Platform", Platform);
    exchange.Integer("Visable", Visable);
    exchange.Text("Description", Description);
    exchange.Text("Service", Service);
    // The display name always belongs to the row whose values the members hold.
    if (exchange.IsLoading())
        m_strDisplayName = ModelDisplayName(ModelNo, ModelName);
}
