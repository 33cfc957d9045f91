#include "Data/EmulatorSkinDB.h"

#include "Data/DataFolderNames.h"

CEmulatorSkinDB::CEmulatorSkinDB(const std::filesystem::path& dataBasePath)
    : CWorkbookRecordset(DataFolderNames::WorkbookFile(dataBasePath, DataFolderNames::kEmulatorSkinTable),
                         std::string(DataFolderNames::kEmulatorSkinTable))
{
}

WorkbookScan CEmulatorSkinDB::FindModel(std::string_view modelName)
{
    return Scan([&] { return ModelName == modelName; });
}

void CEmulatorSkinDB::ExchangeFields(CWorkbookFieldExchange& exchange)
{
    exchange.Text("ModelName", ModelName);
    exchange.Text("TopSkinImage", TopSkinImage);
    exchange.Text("LeftSkinImage", LeftSkinImage);
    exchange.Text("RightSkinImage", RightSkinImage);
    exchange.Text("BottomSkinImage", BottomSkinImage);
    exchange.Text("InputType", InputType);
    exchange.Integer("ScreenWidth", ScreenWidth);
    exchange.Integer("ScreenHeight", ScreenHeight);
    exchange.Integer("DrowOffsetX", DrowOffsetX);
    exchange.Integer("DrowOffsetY", DrowOffsetY);
    for (int key = 0; key < SKIN_KEY_COUNT; ++key) {
        const std::string name = kSkinKeyNames[key];
        exchange.Integer(name + "X", Keys[key].X);
        exchange.Integer(name + "Y", Keys[key].Y);
        exchange.Integer(name + "Width", Keys[key].Width);
        exchange.Integer(name + "Height", Keys[key].Height);
    }
}
