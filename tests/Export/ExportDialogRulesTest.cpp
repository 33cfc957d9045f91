#include "Data/ProjectType.h"
#include "Export/ExportDialogRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportDialogRulesTest, InitialPathsFollowTheProjectFile)
{
    const ExportPaths paths = InitialExportPaths("/p/MyProjects/Sea", "MyTheme.kvproj");
    EXPECT_EQ(paths.themeFile, "/p/MyProjects/Sea/MyTheme.qhx");
    EXPECT_EQ(paths.appFile, "/p/MyProjects/Sea/MyTheme.zip");
    EXPECT_EQ(ThemeFileNameOf("kvproj.kvproj"), "qhx.qhx");
    EXPECT_EQ(InitialExportPaths("/p", "NoDot").appFile, "/p/NoDot.zip");
}

TEST(ExportDialogRulesTest, OrmoOptionIsOfferedAndRefusedByFamilyClassAndResources)
{
    EXPECT_FALSE(OffersOrmoApplication(PROJECT_NONTOUCH, 0));
    EXPECT_FALSE(OffersOrmoApplication(PROJECT_FEATURE_TOUCH, 2));
    EXPECT_TRUE(OffersOrmoApplication(PROJECT_ORMO_1X, 1));
    EXPECT_TRUE(OffersOrmoApplication(PROJECT_ORMO_2X, 4));

    struct Case {
        ProjectType family;
        int screenClass;
        bool resources;
        int refusal;
    };
    const Case cases[] = {
        {PROJECT_ORMO_1X, 3, true, 0},     {PROJECT_ORMO_1X, 5, true, 0},     {PROJECT_ORMO_2X, 4, true, 0},
        {PROJECT_ORMO_1X, 3, false, 4318}, {PROJECT_ORMO_2X, 5, false, 4338}, {PROJECT_ORMO_1X, 2, true, 4317},
        {PROJECT_ORMO_2X, 0, false, 4317}, {PROJECT_ORMO_2X, 6, true, 4317},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrmoOptionRefusal(c.family, c.screenClass, c.resources), c.refusal)
            << ToInt(c.family) << " " << c.screenClass << " " << c.resources;
}

TEST(ExportDialogRulesTest, ConfirmNeedsEveryTermsBoxOfTheMode)
{
    struct Case {
        bool appMode, terms, store, enabled;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, true, false, true}, {false, false, true, false},
        {true, true, false, false},   {true, false, true, false}, {true, true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsConfirmEnabled(c.appMode, c.terms, c.store), c.enabled) << c.appMode << c.terms << c.store;
}

} // namespace
