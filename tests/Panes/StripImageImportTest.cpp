#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Panes/AnimationFrameEdits.h"
#include "Panes/StripImageImport.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Support/TempFolder.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

void WritePng(const std::filesystem::path& path, int width, int height, QRgb colour = qRgb(200, 30, 30))
{
    std::filesystem::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

QSize SizeOf(const std::filesystem::path& path)
{
    return QImage(QString::fromStdString(path.string())).size();
}

// A ThemeData folder and a folder the author picks files from, with a scripted overwrite box.
class StripImageImportTest : public ::testing::Test {
protected:
    StripImageImportTest() : m_scoped(m_prompter)
    {
        std::filesystem::create_directories(ThemeData());
        m_import.SetThemeDataFolder(ThemeData());
        m_import.SetResourcesFolder(m_folder / "Resources");
        m_import.SetOverwriteQuestion([this](std::string_view text) {
            m_questions.emplace_back(text);
            if (m_answers.empty())
                return OverwriteAnswer::Cancel;
            const OverwriteAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }

    std::filesystem::path ThemeData() const { return m_folder / "ThemeData"; }
    std::filesystem::path Chosen() const { return m_folder / "chosen"; }

    TempFolder m_folder;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scoped;
    CStripImageImport m_import;
    std::deque<OverwriteAnswer> m_answers;
    std::vector<std::string> m_questions;
};

} // namespace

TEST_F(StripImageImportTest, EachAnswerToAClashStoresItsName)
{
    struct Case {
        OverwriteAnswer answer;
        std::string stored;
        QSize aPng; // a.png in ThemeData afterwards
    };
    const Case cases[] = {
        {OverwriteAnswer::Yes, "a.png", {7, 7}},
        {OverwriteAnswer::YesAll, "a.png", {7, 7}},
        {OverwriteAnswer::No, "copy-copy-a.png", {3, 3}},
        {OverwriteAnswer::Cancel, "", {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        std::filesystem::remove_all(ThemeData());
        WritePng(ThemeData() / "a.png", 3, 3);
        WritePng(ThemeData() / "copy-a.png", 4, 4);
        WritePng(Chosen() / "a.png", 7, 7);
        m_import.StartBatch();
        m_answers = {c.answer};
        m_questions.clear();
        EXPECT_EQ(m_import.ImportImageFile("a.png", Chosen() / "a.png").name, c.stored);
        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_EQ(m_questions[0], "\"a.png\" The target file name already exists. Overwrite?");
        EXPECT_EQ(SizeOf(ThemeData() / "a.png"), c.aPng);
        EXPECT_EQ(SizeOf(ThemeData() / "copy-a.png"), QSize(4, 4));
        if (!c.stored.empty()) {
            EXPECT_EQ(SizeOf(ThemeData() / c.stored), QSize(7, 7));
        }
        EXPECT_EQ(m_import.OverwriteAll(), c.answer == OverwriteAnswer::YesAll);
    }
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(StripImageImportTest, YesAllReplacesWithoutAskingUntilTheNextBatch)
{
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        WritePng(ThemeData() / name, 3, 3);
        WritePng(Chosen() / name, 5, 5);
    }
    m_answers = {OverwriteAnswer::YesAll, OverwriteAnswer::Cancel};
    EXPECT_EQ(m_import.ImportImageFile("a.png", Chosen()).name, "a.png");
    EXPECT_EQ(m_import.ImportImageFile("b.png", Chosen()).name, "b.png");
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(SizeOf(ThemeData() / "b.png"), QSize(5, 5));
    m_import.StartBatch();
    EXPECT_EQ(m_import.ImportImageFile("c.png", Chosen()).name, "");
    EXPECT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(SizeOf(ThemeData() / "c.png"), QSize(3, 3));
}

TEST_F(StripImageImportTest, WhatCannotBeCopiedIsNeverStored)
{
    WritePng(ThemeData() / "here.png", 3, 3);
    WritePng(Chosen() / "new.png", 3, 3);
    // A file of the ThemeData folder keeps its name and is not copied.
    EXPECT_EQ(m_import.ImportImageFile("here.png", ThemeData()).name, "here.png");
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());

    struct Case {
        std::string name;
        std::filesystem::path source;
        ImageImportResult result;
        std::string message;
    };
    const Case cases[] = {
        {"gone.png", Chosen(), ImageImportResult::ChosenFileMissing, "Can not find the image file."},
        {"../new.png", Chosen() / "sub", ImageImportResult::Failed, "File name error."},
        {"sub/new.png", Chosen(), ImageImportResult::Failed, "File name error."},
        {"", Chosen(), ImageImportResult::Failed, "File name error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompter.Reset();
        const SImportedImage imported = m_import.ImportImageFile(c.name, c.source);
        EXPECT_EQ(imported.result, c.result);
        EXPECT_EQ(imported.name, "");
        ASSERT_EQ(m_prompter.AskedPrompts().size(), 1u);
        EXPECT_EQ(m_prompter.AskedPrompts()[0].text.rfind(c.message, 0), 0u) << m_prompter.AskedPrompts()[0].text;
    }

    // A "copy-" name past the longest path the folder takes is refused, not returned.
    const std::string longName = std::string(254 - ThemeData().string().size() - 1 - 4, 'x') + ".png";
    WritePng(ThemeData() / longName, 3, 3);
    WritePng(Chosen() / longName, 3, 3);
    m_answers = {OverwriteAnswer::No};
    m_prompter.Reset();
    EXPECT_EQ(m_import.ImportImageFile(longName, Chosen()).name, "");
    ASSERT_EQ(m_prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(m_prompter.AskedPrompts()[0].text, "Failed to copy file.");
}

TEST_F(StripImageImportTest, ANewExtensionRenamesTheCopy)
{
    WritePng(Chosen() / "movie.png", 3, 3);
    WritePng(Chosen() / "still", 3, 3);
    EXPECT_EQ(m_import.ImportImageFileAs("movie.png", Chosen(), "jpg").name, "movie.jpg");
    EXPECT_EQ(m_import.ImportImageFileAs("still", Chosen(), "png").name, "still.png");
    EXPECT_TRUE(std::filesystem::exists(ThemeData() / "movie.jpg"));
    EXPECT_TRUE(std::filesystem::exists(ThemeData() / "still.png"));
}

TEST(StripImageFitTest, TheSlotDecidesWhetherAnImageIsResized)
{
    auto theme3 = std::make_unique<Pallatix3ThemeRecord>();
    auto project3 = std::make_unique<Pallatix3ProjectRecord>();
    auto theme4 = std::make_unique<Pallatix4ThemeRecord>();
    auto project4 = std::make_unique<Pallatix4ProjectRecord>();
    theme3->Lcd.width.Assign("240");
    theme3->Lcd.height.Assign("400");
    project3->TargetInfo.IdleInfo.RSSIIconSize.width.Assign("45");
    project3->TargetInfo.IdleInfo.RSSIIconSize.height.Assign("47");
    project3->TargetInfo.IdleInfo.BatteryIconSize.width.Assign("30");
    project3->TargetInfo.IdleInfo.BatteryIconSize.height.Assign("20");
    project3->TargetInfo.MainmenuInfo.MenuIconSize.width.Assign("60");
    project3->TargetInfo.MainmenuInfo.MenuIconSize.height.Assign("60");
    theme4->Lcd.width.Assign("480");
    theme4->Lcd.height.Assign("800");
    project4->TargetInfo.MainmenuInfo.MenuIconSize.width.Assign("72");
    project4->TargetInfo.MainmenuInfo.MenuIconSize.height.Assign("72");
    struct Case {
        bool pallatix4;
        int slotElement;
        int width;
        int height;
        FitAction action;
        int targetWidth; // of a resize
        int targetHeight;
    };
    const Case cases[] = {
        {true, 4, 700, 400, FitAction::Import, 0, 0},          {true, 3, 700, 900, FitAction::ScaleDown, 720, 800},
        {true, 2, 480, 800, FitAction::Import, 0, 0},          {true, 1, 481, 10, FitAction::ScaleDown, 480, 800},
        {true, 7, 72, 73, FitAction::ScaleDown, 72, 72},       {true, 5, 10, 10, FitAction::Import, 0, 0},
        {true, 16, 4000, 4000, FitAction::Import, 0, 0},       {false, 2, 2000, 400, FitAction::Import, 0, 0},
        {false, 1, 300, 401, FitAction::ScaleDown, 360, 400},  {false, 3, 45, 47, FitAction::Import, 0, 0},
        {false, 3, 50, 50, FitAction::ScaleDown, 45, 47},      {false, 3, 45, 50, FitAction::ScaleDown, 45, 47},
        {false, 3, 45, 40, FitAction::CentreOnCanvas, 45, 47}, {false, 3, 40, 50, FitAction::CentreOnCanvas, 45, 47},
        {false, 3, 46, 46, FitAction::ScaleDown, 45, 47},      {false, 4, 10, 10, FitAction::CentreOnCanvas, 30, 20},
        {false, 11, 61, 20, FitAction::ScaleDown, 60, 60},     {false, 21, 4000, 4000, FitAction::Import, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pallatix4 ? "Pallatix 4.0" : "Pallatix 3.0") + " code " +
                     std::to_string(c.slotElement) + ", " + std::to_string(c.width) + " x " + std::to_string(c.height));
        const SSlotFit fit = c.pallatix4 ? SlotFitPallatix4(*theme4, *project4, c.slotElement)
                                         : SlotFitPallatix3(*theme3, *project3, c.slotElement);
        const FitAction action = ChooseFitAction(fit, c.width, c.height);
        EXPECT_EQ(action, c.action);
        if (action != FitAction::Import) {
            EXPECT_EQ(fit.width, c.targetWidth);
            EXPECT_EQ(fit.height, c.targetHeight);
        }
    }
}

TEST_F(StripImageImportTest, AResizeAsksFirstAndStoresTheResizedImageUnderItsName)
{
    WritePng(Chosen() / "icon.png", 90, 60);
    WritePng(Chosen() / "dotless", 90, 60);
    const SSlotFit fit {SlotFitRule::Within, 45, 45};

    m_prompter.Answer(PromptAnswer::No);
    const SImportedImage refused = m_import.FitImageToSlot(fit, "icon.png", Chosen(), 90, 60);
    EXPECT_TRUE(refused.Cancelled());
    EXPECT_EQ(refused.name, "");
    EXPECT_FALSE(std::filesystem::exists(ThemeData() / "icon.png"));
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts()[0], "Image size is not fit with normal size. Do you want to resize it?");

    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_EQ(m_import.FitImageToSlot(fit, "icon.png", Chosen(), 90, 60).name, "icon.png");
    EXPECT_EQ(SizeOf(ThemeData() / "icon.png"), QSize(45, 30));
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_EQ(m_import.FitImageToSlot(fit, "dotless", Chosen(), 90, 60).name, "dotless");
    EXPECT_EQ(SizeOf(ThemeData() / "dotless"), QSize(45, 30));

    // The resized image meets the unresized one of its name: the overwrite question decides.
    WritePng(Chosen() / "icon.png", 90, 90);
    m_prompter.Answer(PromptAnswer::Yes);
    m_answers = {OverwriteAnswer::No};
    EXPECT_EQ(m_import.FitImageToSlot(fit, "icon.png", Chosen(), 90, 90).name, "copy-icon.png");
    EXPECT_EQ(SizeOf(ThemeData() / "copy-icon.png"), QSize(45, 45));
    EXPECT_EQ(m_questions.size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(ThemeData()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(StripFrameCheckTest, OnlyTheReferenceFormatAndSizeJoinTheFrames)
{
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    EXPECT_TRUE(CheckFrameImage({"GIF", 1, 1}, {}));
    EXPECT_TRUE(CheckFrameImage({"PNG", 240, 320}, {"PNG", 240, 320}));
    EXPECT_TRUE(prompter.AskedPrompts().empty());
    EXPECT_FALSE(CheckFrameImage({"PNG", 120, 160}, {"PNG", 240, 320}));
    EXPECT_FALSE(CheckFrameImage({"BMP", 240, 320}, {"PNG", 240, 320}));
    ASSERT_EQ(prompter.AskedPrompts().size(), 2u);
    EXPECT_EQ(prompter.AskedPrompts()[0].text,
              "Selected image is not the same format or size with the others.\nYou can't add this image file. "
              "\n\n[Image Information]\n   - Selected Image : 120X160 (PNG)\n   - Other Frame Image : 240X320 "
              "(PNG)\n");
    EXPECT_EQ(prompter.AskedPrompts()[0].buttons, PromptButtons::Ok);
}

// The strip's own question (the one the designer shows) offers "Yes all", and that answer holds
// for the rest of the batch.
TEST(StripImageImportQuestionTest, TheDesignersQuestionOffersYesAll)
{
    TempFolder folder;
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    CStripImageImport import;
    import.SetThemeDataFolder(folder.Path() / "ThemeData");
    for (const char* name : {"a.png", "b.png"}) {
        WritePng(folder.Path() / "ThemeData" / name, 3, 3);
        WritePng(folder.Path() / "chosen" / name, 7, 7);
    }
    prompter.Answer(PromptAnswer::YesAll);
    import.StartBatch();
    EXPECT_EQ(import.ImportImageFile("a.png", folder.Path() / "chosen").name, "a.png");
    EXPECT_EQ(import.ImportImageFile("b.png", folder.Path() / "chosen").name, "b.png");
    ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(prompter.AskedPrompts().front().buttons, PromptButtons::YesAllYesNoCancel);
    EXPECT_EQ(SizeOf(folder.Path() / "ThemeData" / "b.png"), QSize(7, 7));
}

// A far longer image than its icon keeps one pixel across instead of vanishing, and the author is
// told why it looks so thin.
TEST_F(StripImageImportTest, AFarLongerImageKeepsOnePixelAcross)
{
    WritePng(Chosen() / "long.png", 5000, 10);
    const SSlotFit icon {SlotFitRule::ExactSize, 45, 47};
    m_prompter.Answer(PromptAnswer::Yes);
    const SImportedImage stored = m_import.FitImageToSlot(icon, "long.png", Chosen(), 5000, 10);
    ASSERT_TRUE(stored.Imported());
    EXPECT_EQ(stored.name, "long.png");
    EXPECT_EQ(SizeOf(ThemeData() / "long.png"), QSize(45, 1));
    ASSERT_EQ(m_prompter.Texts().size(), 2u);
    EXPECT_EQ(m_prompter.Texts()[1], std::string(ResourceString(kStringImageKeptOnePixel)) + "\n\n45X1");
}

namespace {

// Images the decoder holds whole only below a limit, made small here by lowering it.
class DecoderLimit {
public:
    explicit DecoderLimit(int megabytes) : m_nBefore(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~DecoderLimit() { QImageReader::setAllocationLimit(m_nBefore); }

private:
    int m_nBefore;
};

// An image too large to decode whole is read at the size its slot needs when its format scales
// while reading, stored at that size under the resize's aspect rule; one whose format cannot, or
// one kept at its own size, is refused with the message that it is too large.
TEST_F(StripImageImportTest, AnImageTooLargeToDecodeIsReadAtTheSizeItsSlotNeeds)
{
    const DecoderLimit limit(1); // 1 MB: 1200 x 800 pixels take 3.7 MB
    const std::string tooLarge = std::string(ResourceString(kStringImageTooLarge)) + "\n\n1200X800";
    struct Case {
        const char* what;
        const char* file;
        const char* format;
        SSlotFit fit;
        QSize stored; // empty: refused
    };
    const Case cases[] = {
        {"PNG into an icon", "big.png", "PNG", {SlotFitRule::Within, 45, 45}, QSize(36, 24)},
        {"JPEG into an icon", "big.jpg", "JPEG", {SlotFitRule::Within, 45, 45}, QSize(36, 24)},
        {"BMP cannot scale while reading", "big.bmp", "BMP", {SlotFitRule::Within, 45, 45}, QSize()},
        {"PNG kept at its own size", "big.png", "PNG", {SlotFitRule::Any, 0, 0}, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(Chosen());
        QImage image(1200, 800, QImage::Format_RGB32);
        image.fill(qRgb(20, 120, 220));
        ASSERT_TRUE(image.save(QString::fromStdString((Chosen() / c.file).string()), c.format));
        std::filesystem::remove(ThemeData() / c.file);
        m_prompter.Reset();
        m_prompter.Answer(PromptAnswer::Yes);

        const SImportedImage stored = m_import.FitImageToSlot(c.fit, c.file, Chosen(), 1200, 800);
        if (c.stored.isEmpty()) {
            EXPECT_FALSE(stored.Imported());
            EXPECT_EQ(m_prompter.Texts().back(), tooLarge);
            EXPECT_FALSE(std::filesystem::exists(ThemeData() / c.file));
            continue;
        }
        ASSERT_TRUE(stored.Imported()) << testing::PrintToString(m_prompter.Texts());
        QImageReader reader(QString::fromStdString((ThemeData() / c.file).string()));
        EXPECT_EQ(reader.size(), c.stored);
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull());
        const QRgb centre = read.pixel(read.width() / 2, read.height() / 2);
        EXPECT_NEAR(qBlue(centre), 220, 4);
        EXPECT_NEAR(qRed(centre), 20, 4);
    }
}

// A size the record's four-digit fields cannot hold is refused, not stored cut.
TEST_F(StripImageImportTest, AFrameOfTenThousandPixelsIsRefused)
{
    WritePng(Chosen() / "wide.png", 10000, 2);
    AnimObjectHeader anim;
    SFrameSelection selection;
    EXPECT_FALSE(AddFrameImage(anim, selection, Chosen() / "wide.png", m_import).bChanged);
    EXPECT_EQ(m_prompter.Texts(),
              (std::vector<std::string> {std::string(ResourceString(kStringImageTooLarge)) + "\n\n10000X2"}));
    EXPECT_FALSE(std::filesystem::exists(ThemeData() / "wide.png"));
}

} // namespace
