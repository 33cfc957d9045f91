#include "Platform/Prompter.h"
#include "Platform/StringTable.h"
#include "Project/SaveAsProj.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(SaveAsProjTest, RefusedCharacterIsRemovedOnceAndOkFollowsTheName)
{
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    CSaveAsProj dialog;
    dialog.show();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    dialog.NameEdit()->setText("a.");
    EXPECT_EQ(dialog.NameEdit()->text(), "a");
    EXPECT_EQ(dialog.GetName(), "a");
    EXPECT_EQ(dialog.NameEdit()->cursorPosition(), 1);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {std::string(ResourceString(4934))});
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    dialog.NameEdit()->clear();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.NameEdit()->setText("b");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
}

TEST(SaveAsProjTest, LocationEndsWithOneSeparatorWhetherTypedOrPicked)
{
    std::string offered;
    CSaveAsProj dialog(nullptr, [&](const std::string& start) {
        offered = start;
        return std::optional<std::string>("/home/u/picked");
    });
    dialog.SetLocation("/home/u/MyProjects/");
    EXPECT_EQ(dialog.LocationEdit()->text(), "/home/u/MyProjects/");

    dialog.LocationEdit()->setText("/home/u/typed");
    EXPECT_EQ(dialog.GetLocation(), "/home/u/typed/");

    dialog.OnSearch();
    EXPECT_EQ(offered, "/home/u/typed");
    EXPECT_EQ(dialog.GetLocation(), "/home/u/picked/");
    EXPECT_EQ(dialog.LocationEdit()->text(), "/home/u/picked/");
}

TEST(SaveAsProjTest, CancelledFolderPickerChangesNothing)
{
    CSaveAsProj dialog(nullptr, [](const std::string&) { return std::optional<std::string>(); });
    dialog.SetLocation("/kept/");
    dialog.OnSearch();
    EXPECT_EQ(dialog.GetLocation(), "/kept/");
}

} // namespace
