#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchTextArea.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

void SetFont(ProjectFontRecord& font, const char* size)
{
    font.font.name.Assign("DejaVu Sans");
    font.font.size.Assign(size);
    font.font.style.Assign("normal");
}

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace

// Each area is measured in its own font once either side is 0 (or no number), kept otherwise; a
// clock of images loses its area; nothing but the one area is written.
TEST(NonTouchTextAreaTest, AnAreaWithoutWidthOrHeightTakesItsTextsSizeAndNoOtherFieldMoves)
{
    const CFixedClock clock(LocalTime {2012, 5, 29, 14, 3, 7});
    const CScopedClock use(clock);
    auto project = std::make_unique<NonTouchProjectRecord>();
    SetFont(project->TargetInfo.IdleInfo.DateFont, "14");
    SetFont(project->TargetInfo.IdleInfo.TimeFont, "22");
    SetFont(project->TargetInfo.MainmenuInfo.FocusIconFont, "11");
    const CPainter painter(nullptr, {}, 0, 0);
    const PixelSize date = CThemeCommon::MeasureIdleDateText(&project->TargetInfo.IdleInfo.DateFont.font, painter);
    const PixelSize time = CThemeCommon::MeasureIdleTimeText(&project->TargetInfo.IdleInfo.TimeFont.font, painter);
    const PixelSize music =
        CThemeCommon::MeasureMainMenuTitle(&project->TargetInfo.MainmenuInfo.FocusIconFont.font, "music", painter);
    ASSERT_GT(date.width, 0);
    ASSERT_NE(date, time); // each area is measured in its own font and text
    ASSERT_NE(date, music);

    struct Case {
        NonTouchTextArea area;
        int position;
        const char* timeType;
        const char* width;
        const char* height;
        bool settled;
        std::string wantWidth;
        std::string wantHeight;
    };
    const Case cases[] = {
        {NonTouchTextArea::IdleDate, 0, "font", "0", "18", true, Number(date.width), Number(date.height)},
        {NonTouchTextArea::IdleDate, 0, "font", "98", "0", true, Number(date.width), Number(date.height)},
        {NonTouchTextArea::IdleDate, 0, "font", "", "", true, Number(date.width), Number(date.height)},
        {NonTouchTextArea::IdleDate, 0, "font", "3", "2", false, "3", "2"},
        {NonTouchTextArea::IdleTime, 0, "font", "0", "40", true, Number(time.width), Number(time.height)},
        {NonTouchTextArea::IdleTime, 0, "font", "60", "40", false, "60", "40"},
        {NonTouchTextArea::IdleTime, 0, "image", "60", "40", true, "0", "0"},
        {NonTouchTextArea::MainMenuTitle, 4, "font", "0", "12", true, Number(music.width), Number(music.height)},
        {NonTouchTextArea::MainMenuTitle, 4, "font", "80", "12", false, "80", "12"},
        {NonTouchTextArea::MainMenuTitle, kMenuAnimListSize, "font", "0", "0", false, "0", "0"},
        {NonTouchTextArea::MainMenuTitle, -1, "font", "0", "0", false, "0", "0"},
    };
    for (const Case& c : cases) {
        auto theme = std::make_unique<NonTouchThemeRecord>();
        theme->TimeInfoType.Assign(c.timeType);
        // A position outside the list names the nearest entry, which must stay as it is.
        NonTouchMenuTextPosition& title = theme->MenuTextPos[std::clamp(c.position, 0, kMenuAnimListSize - 1)];
        NonTouchTextObject& object = c.area == NonTouchTextArea::IdleDate ? theme->DateObject : theme->TimeObject;
        const bool isTitle = c.area == NonTouchTextArea::MainMenuTitle;
        NumberField& width = isTitle ? title.width : object.width;
        NumberField& height = isTitle ? title.height : object.height;
        width.Assign(c.width);
        height.Assign(c.height);
        const auto before = std::make_unique<NonTouchThemeRecord>(*theme);

        EXPECT_EQ(SettleNonTouchTextArea(*theme, *project, c.area, c.position, "music"), c.settled)
            << static_cast<int>(c.area) << " " << c.width << "x" << c.height;
        EXPECT_EQ(width, c.wantWidth) << static_cast<int>(c.area) << " " << c.width << "x" << c.height;
        EXPECT_EQ(height, c.wantHeight) << static_cast<int>(c.area) << " " << c.width << "x" << c.height;
        // Put back, the two fields leave the record as it was.
        width.Assign(c.width);
        height.Assign(c.height);
        EXPECT_EQ(*theme, *before);
    }
}
