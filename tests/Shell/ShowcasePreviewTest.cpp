#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Project/NewThemeChoices.h"
#include "Project/ShowcasePreview.h"

#include <gtest/gtest.h>

namespace names = DataFolderNames;

// The touch families' showcase previews are drawn from the data folder without writing into it.
TEST(ShowcasePreviewTest, DrawsTheFirstMainMenuPageOfEachTouchFamilyInAWorkCopy)
{
    struct Case {
        ProjectType family;
        std::string model;
        PixelSize lcd;
        bool kel3;
        int showcase;
    };
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, "QZ-M7781(Tamblo)", {240, 400}, true, 0},
        {PROJECT_FEATURE_TOUCH, "QZ-T5400(Heron)", {240, 400}, true, 1},
        {PROJECT_ORMO_2X, "QZ-W6700(Sirel)", {320, 480}, false, 5},
    };
    const std::filesystem::path data = VELUNOR_DATA_FOLDER;
    for (const Case& c : cases) {
        CFrameSharedValues frame;
        const std::filesystem::path showcase = ShowcaseFolder(data, c.family, c.lcd, c.showcase, c.kel3);
        const QImage preview = RenderShowcasePreview(c.family, showcase, c.model, data / names::kResources,
                                                     data / names::kDataBase, frame);
        EXPECT_FALSE(preview.isNull()) << c.model << " " << showcase;
        EXPECT_FALSE(std::filesystem::exists(showcase / names::kThemeData / "ShowcasePreview.png"))
            << "the data folder is only read";
    }
    CFrameSharedValues frame;
    EXPECT_TRUE(RenderShowcasePreview(PROJECT_NONTOUCH, data / "Showcase", "x", data, data, frame).isNull());
}
