#include "Panes/Pallatix3MainmenuPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const Names kAppNames = {
    "Keypad",
    "Contacts",
    "Messages",
    "Logs",
    "Music",
    "Internet",
    "Video player",
    "My files",
    "Calendar",
    "Camera",
    "Media browser",
    "Settings",
    "FM radio",
    "Games & more",
    "Voice recorder",
    "Memo",
    "Task",
    "Calculator",
    "Navigation",
    "Smart search",
    "Email",
    "My accounts",
    "Clock",
    "Gathernet",
    "YouTube",
    "Facebook",
    "Twitter",
    "Mini diary",
    "Daily briefing",
    "IM",
    "ZorvaneApps",
    "DMB",
    "Tessorin Service",
    "Dictionary",
};

const Names kColourNames = {
    "Mainmenu Background Color",
    "Mainmenu Icon Background Color",
    "Mainmenu Text Background Color",
    "Mainmenu Icon Background Pressed Color",
    "Mainmenu Text Background Pressed Color",
    "Mainmenu Softkey Background Color",
    "Mainmenu Softkey Background Pressed Color",
    "Mainmenu Text Color",
    "Mainmenu Softkey Text Color",
    "Mainmenu Pagebar Text Color",
};

// The application names first to last, both included.
Names Apps(int first, int last)
{
    return Names(kAppNames.begin() + first, kAppNames.begin() + last + 1);
}

Names Colours(int count)
{
    return Names(kColourNames.begin(), kColourNames.begin() + count);
}

Names operator+(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Names ToNames(const QStringList& list)
{
    Names names;
    for (const QString& name : list)
        names.push_back(name.toStdString());
    return names;
}

// The frame's last main-menu item: 34 on feature phones with touch, 33 on the Tamblo model and
// on ormo 1.x.
constexpr int kFeatureTouchLast = 34;
constexpr int kShortLast = 33;

} // namespace

TEST(Pallatix3MainmenuPageTest, EachPageHoldsItsApplicationsByFamilyModelAndPageSize)
{
    struct Case {
        const char* what;
        SPallatix3MenuContext context;
        int code;
        Names groups;
        int firstPageApp; // the page's slot base
    };
    const Names fixed = Apps(0, 2);
    const Case cases[] = {
        {"ormo page 1 (code 6)", {false, false, 9, kShortLast}, 6, fixed + Apps(3, 11), 3},
        {"ormo page 1 (code 5)", {false, false, 9, kShortLast}, 5, fixed + Apps(3, 11), 3},
        {"ormo page 4 ends before Dictionary", {false, false, 9, kShortLast}, 9, fixed + Apps(30, 32), 30},
        {"ormo page 5 is empty", {false, false, 9, kShortLast}, 10, fixed, 39},
        {"touch page 1 ends with ten colours", {true, false, 9, kFeatureTouchLast}, 6, Apps(3, 11) + Colours(10), 3},
        {"touch page 4 ends at Dictionary", {true, false, 9, kFeatureTouchLast}, 9, Apps(30, 33) + Colours(10), 30},
        {"Tamblo page 4 has three, nine colours", {true, true, 9, kShortLast}, 9, Apps(30, 32) + Colours(9), 30},
        {"touch page 2 of twelve", {true, false, 12, kFeatureTouchLast}, 7, Apps(15, 26) + Colours(10), 15},
        {"page 6 (code 11) of six", {true, false, 6, kFeatureTouchLast}, 11, Apps(33, 33) + Colours(10), 33},
        {"page size 0 shows no page applications", {false, false, 0, kShortLast}, 6, fixed, 3},
        {"page size -4 as 0", {true, false, -4, kFeatureTouchLast}, 8, Colours(10), 3},
        {"a page holds at most 16", {false, false, 9999, kShortLast}, 6, fixed + Apps(3, 18), 3},
        {"a page holds at most 16, page 2", {false, false, 9999, kShortLast}, 7, fixed + Apps(19, 32), 19},
    };
    for (const Case& c : cases) {
        const SPallatix3MainmenuLayout layout = Pallatix3MainmenuLayoutOf(c.context, c.code);
        EXPECT_EQ(ToNames(Pallatix3MainmenuGroupNames(layout)), c.groups) << c.what;
        EXPECT_EQ(layout.firstPageApp, c.firstPageApp) << c.what;
    }
}

TEST(Pallatix3MainmenuPageTest, TheFramesLastItemNeverReachesPastTheFiftySlots)
{
    const SPallatix3MainmenuLayout layout = Pallatix3MainmenuLayoutOf({true, false, 16, 400}, 8);
    ASSERT_FALSE(layout.pageApps.empty());
    EXPECT_EQ(layout.pageApps.back(), 49);
}
