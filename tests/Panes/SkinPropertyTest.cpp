#include "Panes/SkinProperty.h"
#include "Platform/PropertyRows.h"

#include <gtest/gtest.h>

TEST(SkinPropertyTest, TheSkinRowTakesOnlyASkinThatWasSet)
{
    struct Case {
        std::optional<std::string> picked;
        const char* value;
        int changes;
    };
    const Case cases[] = {
        {std::string("Kiwi"), "Kiwi", 1},
        {std::nullopt, "Gold", 0},
    };
    for (const Case& c : cases) {
        CPropertyRows rows;
        int changes = 0;
        rows.SetChangedHandler([&](CPropertyRow&) { ++changes; });
        std::string handedIn;
        CPropertyRow* row =
            rows.AddRow(MakeSkinPropertyRow(rows, QStringLiteral("Gold"), [&](const std::string& current) {
                handedIn = current;
                return c.picked;
            }));
        EXPECT_TRUE(row->IsReadOnly());
        EXPECT_EQ(row->Name(), QStringLiteral("Skin"));
        row->ClickButton();
        EXPECT_EQ(handedIn, "Gold");
        EXPECT_EQ(row->Value().toStdString(), c.value);
        EXPECT_EQ(changes, c.changes);
    }
}
