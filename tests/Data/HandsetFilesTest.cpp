/*
 * Checks how the handset folder for a project type and screen size is chosen, and how its files
 * are copied into a project's ThemeData folder. The folder choice is tested on paths alone, while
 * the copy runs on two temporary folders, one for the program's data and one for the project.
 * Together the copy tests fix the contract: files of the same name are replaced, other files and
 * linked targets stay as they are, and a failure returns false with a message.
 */
#include "Data/HandsetFiles.h"
#include "Data/ProjectType.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A data folder's "Resources" with one handset folder of two files and a sub-folder, and a
// project's "ThemeData" folder that already holds an old copy of one of them.
class CopyHandsetFilesTest : public testing::Test {
protected:
    // Runs before each test on fresh folders. RSSIImage.png exists on both sides with different
    // contents, so a replacement shows; IdleBg.png exists only in the project and must survive.
    void SetUp() override
    {
        m_data.Write("Resources/Handset/NonTouch/RSSIImage.png", "signal");
        m_data.Write("Resources/Handset/NonTouch/CenterCheck.png", "centre");
        m_data.Write("Resources/Handset/NonTouch/Old/Stale.png", "stale");
        m_project.Write("ThemeData/RSSIImage.png", "old signal");
        m_project.Write("ThemeData/IdleBg.png", "wallpaper");
    }

    // The screen size has no influence here, since the non-touch family has one folder for all the
    // sizes tested.
    bool Copy() { return CopyHandsetFiles(Resources(), PROJECT_NONTOUCH, {240, 320}, ThemeData(), m_error); }
    fs::path Resources() const { return m_data / "Resources"; }
    fs::path ThemeData() const { return m_project / "ThemeData"; }

    TempFolder m_data;
    TempFolder m_project;
    std::string m_error;
};

} // namespace

TEST(HandsetFolderTest, FamilyThenTheScreenFolderOfItsScreenClass)
{
    struct Case {
        ProjectType type;
        DataFolderNames::ScreenSize lcd;
        const char* folder; // below "Resources"; empty: none
    };
    // A size without a screen folder of its own falls back to the family folder, as 480X800 does
    // for feature touch. Heights need not match exactly: 240X432 uses 240X400.
    const Case cases[] = {
        {PROJECT_NONTOUCH, {128, 160}, "Handset/NonTouch/"},
        {PROJECT_NONTOUCH, {240, 400}, "Handset/NonTouch/"},
        {PROJECT_FEATURE_TOUCH, {240, 320}, "Handset/Pallatix3.0/240X320/KEL3/"},
        {PROJECT_FEATURE_TOUCH, {240, 400}, "Handset/Pallatix3.0/240X400/KEL3/"},
        {PROJECT_FEATURE_TOUCH, {200, 300}, "Handset/Pallatix3.0/240X320/KEL3/"}, // any other width: class 2
        {PROJECT_FEATURE_TOUCH, {480, 800}, "Handset/Pallatix3.0/"},
        {PROJECT_ORMO_1X, {240, 320}, "Handset/Pallatix3.0/240X320/"},
        {PROJECT_ORMO_1X, {240, 432}, "Handset/Pallatix3.0/240X400/"},
        {PROJECT_ORMO_1X, {480, 800}, "Handset/Pallatix3.0/480X800/"},
        {PROJECT_ORMO_1X, {320, 480}, "Handset/Pallatix3.0/"},
        {PROJECT_ORMO_2X, {240, 400}, "Handset/Pallatix4.0/240X400/"},
        {PROJECT_ORMO_2X, {320, 480}, "Handset/Pallatix4.0/320X480/"},
        {PROJECT_ORMO_2X, {480, 800}, "Handset/Pallatix4.0/480X800/"},
        {PROJECT_ORMO_2X, {240, 320}, "Handset/Pallatix4.0/"},
        {ProjectType {4}, {240, 320}, ""},
        {ProjectType {-1}, {240, 320}, ""},
    };
    // The test doesn't create this folder, so the expected results follow from type and size
    // alone.
    const fs::path resources = "/data/Resources";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToInt(c.type) << " " << c.lcd.width << "X" << c.lcd.height);
        // Path comparison counts a trailing slash as an extra empty element, so the result has to
        // end in a separator too.
        const fs::path expected = *c.folder ? resources / c.folder : fs::path();
        EXPECT_EQ(HandsetFolder(resources, c.type, c.lcd), expected);
    }
}

TEST_F(CopyHandsetFilesTest, EveryFileOfTheFolderReplacesItsNamesakeAndNothingElseChanges)
{
    ASSERT_TRUE(Copy()) << m_error;
    EXPECT_EQ(ReadFileBytes(ThemeData() / "RSSIImage.png"), "signal");
    EXPECT_EQ(ReadFileBytes(ThemeData() / "CenterCheck.png"), "centre");
    EXPECT_EQ(ReadFileBytes(ThemeData() / "IdleBg.png"), "wallpaper");
    EXPECT_FALSE(fs::exists(ThemeData() / "Old")) << "sub-folders stay behind";
    EXPECT_FALSE(fs::exists(ThemeData() / "Stale.png"));
    // Three files are expected: the replaced RSSIImage.png, the new CenterCheck.png and the
    // untouched IdleBg.png.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(ThemeData()))
        ++files;
    EXPECT_EQ(files, 3u) << "no temporary file is left";

    ASSERT_TRUE(Copy()) << "copying again overwrites";
    EXPECT_EQ(ReadFileBytes(ThemeData() / "RSSIImage.png"), "signal");
}

TEST_F(CopyHandsetFilesTest, ALinkInTheProjectIsReplacedNotWrittenThrough)
{
    TempFolder elsewhere;
    const fs::path outside = elsewhere.Write("notes.txt", "keep me");
    // The old file has to go first, because create_symlink fails when the name is taken.
    fs::remove(ThemeData() / "RSSIImage.png");
    fs::create_symlink(outside, ThemeData() / "RSSIImage.png");
    ASSERT_TRUE(Copy()) << m_error;
    // Reading the file follows a link and would show "signal" even if the copy had written through
    // it. Only this check and the one on the outside file tell the two apart.
    EXPECT_FALSE(fs::is_symlink(ThemeData() / "RSSIImage.png"));
    EXPECT_EQ(ReadFileBytes(ThemeData() / "RSSIImage.png"), "signal");
    EXPECT_EQ(ReadFileBytes(outside), "keep me");
}

TEST_F(CopyHandsetFilesTest, FailuresSayWhatCouldNotBeDone)
{
    struct Case {
        const char* what;
        ProjectType type;
        fs::path themeData;
        const char* named; // a part of the message
    };
    // SetUp creates just the NonTouch folder, so the first case fails on the source, the second on
    // the type and the third on the target.
    const Case cases[] = {
        {"no handset folder of the family", PROJECT_ORMO_2X, ThemeData(), "Handset/Pallatix4.0"},
        {"an unknown project type", ProjectType {7}, ThemeData(), "handset folder"},
        {"no ThemeData folder", PROJECT_NONTOUCH, m_project / "Missing", "Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a message from the previous case can't satisfy the check.
        m_error.clear();
        EXPECT_FALSE(CopyHandsetFiles(Resources(), c.type, {240, 400}, c.themeData, m_error));
        EXPECT_NE(m_error.find(c.named), std::string::npos) << m_error;
    }
    // The first two cases were given the real ThemeData folder, so this shows that they failed
    // before replacing anything.
    EXPECT_EQ(ReadFileBytes(ThemeData() / "RSSIImage.png"), "old signal") << "a failed copy left the project alone";
}
