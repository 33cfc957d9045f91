#pragma once

// The emulator skins: the sheet "EmulatorSkinDB" of the workbook "EmulatorSkinDB.kvdb" in the
// folder the caller gives (the "DataBasePath" setting), one row per handset model, 102 columns.
// A row holds the four skin images around the screen, where the screen lies in the skin, and
// the rectangle of each key, all in window pixels. Text members hold at most 255 characters;
// integer members read an empty cell as 0.

#include "Platform/WorkbookRecordset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The keys of a skin, in the table's column order.
enum SkinKey : int {
    SKIN_KEY_SELECT,
    SKIN_KEY_BACK,
    SKIN_KEY_SEND,
    SKIN_KEY_END,
    SKIN_KEY_NAVI_UP,
    SKIN_KEY_NAVI_DOWN,
    SKIN_KEY_NAVI_LEFT,
    SKIN_KEY_NAVI_RIGHT,
    SKIN_KEY_NUM1,
    SKIN_KEY_NUM2,
    SKIN_KEY_NUM3,
    SKIN_KEY_NUM4,
    SKIN_KEY_NUM5,
    SKIN_KEY_NUM6,
    SKIN_KEY_NUM7,
    SKIN_KEY_NUM8,
    SKIN_KEY_NUM9,
    SKIN_KEY_NUM_STAR,
    SKIN_KEY_NUM0,
    SKIN_KEY_NUM_SHARP,
    SKIN_KEY_HOME_MENU,
    SKIN_KEY_LOCK,
    SKIN_KEY_UNLOCK,
    SKIN_KEY_COUNT
};

// The column prefix of each key, by SkinKey.
inline constexpr const char* kSkinKeyNames[SKIN_KEY_COUNT] = {
    "Select", "Back",    "Send", "End",      "NaviUp",   "NaviDown", "NaviLeft", "NaviRight",
    "Num1",   "Num2",    "Num3", "Num4",     "Num5",     "Num6",     "Num7",     "Num8",
    "Num9",   "NumStar", "Num0", "NumSharp", "HomeMenu", "Lock",     "UnLock",
};

// The columns <key>X, <key>Y, <key>Width and <key>Height: left, top, width and height.
struct SkinKeyColumns {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

class CEmulatorSkinDB final : public CWorkbookRecordset {
public:
    explicit CEmulatorSkinDB(const std::filesystem::path& dataBasePath);

    std::string ModelName; // the model's display name, as a project's target name holds it
    std::string TopSkinImage;
    std::string LeftSkinImage;
    std::string RightSkinImage;
    std::string BottomSkinImage;
    std::string InputType;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t DrowOffsetX = 0; // where the screen's top-left corner lies in the skin
    std::int32_t DrowOffsetY = 0;
    SkinKeyColumns Keys[SKIN_KEY_COUNT];

    // Positions the table on the first row whose ModelName is exactly modelName, as
    // CWorkbookRecordset::Scan does.
    WorkbookScan FindModel(std::string_view modelName);

private:
    void ExchangeFields(CWorkbookFieldExchange& exchange) override;
};
