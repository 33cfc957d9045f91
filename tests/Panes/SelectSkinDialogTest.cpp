#include "Panes/SelectSkinDialog.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kKel1 = 0;

} // namespace

TEST(SelectSkinDialogTest, TheDialogSizesSamplesByTheFirstPictureThatLoads)
{
    TempFolder resources;
    std::filesystem::create_directories(resources / "SkinSampleImage");
    // "Aqua" has no picture; "Bud" is the first that loads.
    QImage sample(36, 28, QImage::Format_RGB32);
    sample.fill(Qt::red);
    ASSERT_TRUE(sample.save(QString::fromStdString((resources / "SkinSampleImage/Bud.png").string())));
    CSelectSkinDialog dialog(resources.Path(), kKel1, "Gold");
    EXPECT_EQ(dialog.Layout().SampleSize(), (PixelSize {36, 28}));
    dialog.ClickPicture(QPoint(15, 15)); // inside "Aqua", drawn as nothing but still a skin
    EXPECT_EQ(dialog.GetSkinName(), "Aqua");

    TempFolder empty;
    CSelectSkinDialog bare(empty.Path(), kKel1, "Gold");
    EXPECT_EQ(bare.Layout().SampleSize(), (PixelSize {40, 32}));
    EXPECT_EQ(bare.GetSkinName(), "Gold");
}
