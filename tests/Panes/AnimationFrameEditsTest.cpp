#include "Panes/AnimationFrameEdits.h"
#include "Panes/StripImportFixture.h"

#include <gtest/gtest.h>

namespace {

// An object whose frames are named by the letters of names ("AB-" gives A.png, B.png and an
// empty frame).
AnimObjectHeader MakeAnim(std::string_view names)
{
    AnimObjectHeader anim;
    for (char name : names) {
        AnimFrameRecord frame;
        if (name != '-') {
            frame.image.src.Assign(std::string(1, name) + ".png");
            frame.image.type.Assign("PNG");
            frame.image.width.Assign("8");
            frame.image.height.Assign("6");
        }
        frame.posx.Assign("0");
        frame.posy.Assign("0");
        anim.frames.push_back(frame);
    }
    anim.frame.AssignNumber(static_cast<long>(names.size()));
    RenumberFrames(anim);
    return anim;
}

// The object's frames as letters again, "-" for an empty frame.
std::string Names(const AnimObjectHeader& anim)
{
    std::string names;
    for (int i = 0; i < FrameCount(anim); ++i) {
        const std::string_view src = anim.frames[i].image.src.Text();
        names += src.empty() ? '-' : src.front();
    }
    return names;
}

bool NumberedInOrder(const AnimObjectHeader& anim)
{
    for (int i = 0; i < FrameCount(anim); ++i) {
        if (anim.frames[i].index.Text() != std::to_string(i + 1))
            return false;
    }
    return static_cast<int>(anim.frames.size()) == FrameCount(anim);
}

class AnimationFrameEditsTest : public StripImportTest {
protected:
    void SetUp() override { std::filesystem::create_directories(themeData); }
    // An image to be added, outside the project.
    std::filesystem::path Picture(const std::string& name, int width = 8, int height = 6)
    {
        return WriteTestImage(folder / "pictures" / name, width, height);
    }
};

} // namespace

TEST_F(AnimationFrameEditsTest, MovingTheSelectedFramesFollowsTheTable)
{
    struct Case {
        std::vector<int> selected;
        int target;
        std::string order;
    };
    const Case cases[] = {
        {{1, 2}, 4, "ADEFBC"},  {{1, 2}, 3, "ADEBCF"}, {{3, 4}, 1, "ADEBCF"}, {{0, 2, 4}, 2, "BDACEF"},
        {{5}, 0, "FABCDE"},     {{4, 5}, 4, "ABCDEF"}, // the last two onto cell 4: nothing moves
        {{1, 2}, 1, "ABCDEF"},                         // a block onto its own first cell
        {{1, 2}, 6, "ABCDEF"},                         // released over no cell
        {{1, 2}, -1, "ABCDEF"}, {{}, 3, "ABCDEF"},
    };
    for (const Case& c : cases) {
        AnimObjectHeader anim = MakeAnim("ABCDEF");
        SFrameSelection selection;
        selection.selected = c.selected;
        const SStripEditResult result = MoveSelectedFrames(anim, selection, c.target);
        EXPECT_EQ(Names(anim), c.order) << "target " << c.target;
        const bool moved = c.order != "ABCDEF";
        EXPECT_EQ(result.bChanged, moved) << c.order;
        EXPECT_EQ(result.undoAction, moved ? "Animation" : "") << c.order;
        EXPECT_TRUE(NumberedInOrder(anim));
        EXPECT_EQ(anim.frame.Text(), "6");
        if (moved) {
            EXPECT_EQ(selection.current, c.target);
            EXPECT_EQ(selection.selected, std::vector<int> {c.target});
        }
    }
}

TEST_F(AnimationFrameEditsTest, PasteInsertsWhatTheLastDeleteOrCutOffers)
{
    struct Case {
        bool cut;
        int insertIndex;
        std::string afterRemove;
        std::string afterPaste;
    };
    const Case cases[] = {
        // Delete offers only the first deleted frame, Cut all of them.
        {false, 0, "AEF", "BAEF"},
        {true, 0, "AEF", "BCDAEF"},
        {true, 3, "AEF", "AEFBCD"},  // the gap behind the last frame appends
        {true, 99, "AEF", "AEFBCD"}, // a gap past the end is the end
    };
    for (const Case& c : cases) {
        AnimObjectHeader anim = MakeAnim("ABCDEF");
        SFrameSelection selection;
        selection.current = 3;
        selection.selected = {3, 1, 2};
        SFrameClipboard clipboard;
        const SStripEditResult removed =
            c.cut ? CutSelectedFrames(anim, selection, clipboard) : DeleteSelectedFrames(anim, selection, clipboard);
        EXPECT_EQ(Names(anim), c.afterRemove);
        EXPECT_EQ(removed.undoAction, "AnimObjectDelete");
        EXPECT_TRUE(removed.bFrameSelected);
        EXPECT_EQ(selection.current, 2);

        selection.insertIndex = c.insertIndex;
        const SStripEditResult pasted = PasteFrames(anim, selection, clipboard);
        EXPECT_EQ(Names(anim), c.afterPaste) << (c.cut ? "cut" : "delete");
        EXPECT_TRUE(pasted.bChanged);
        EXPECT_EQ(pasted.undoAction, "AnimObjectAdd");
        EXPECT_TRUE(NumberedInOrder(anim));
        EXPECT_EQ(anim.frame.Text(), std::to_string(c.afterPaste.size()));

        // The same clipboard is not pasted twice.
        EXPECT_FALSE(PasteFrames(anim, selection, clipboard).bChanged);
        EXPECT_EQ(Names(anim), c.afterPaste);
    }
}

TEST_F(AnimationFrameEditsTest, APasteBeyondTheFrameLimitChangesNothing)
{
    AnimObjectHeader anim = MakeAnim(std::string(kMaxAnimFrames - 1, 'A'));
    SFrameSelection selection;
    selection.selected = {0, 1};
    SFrameClipboard clipboard;
    CopySelectedFrames(anim, selection, clipboard);
    EXPECT_FALSE(PasteFrames(anim, selection, clipboard).bChanged);
    EXPECT_EQ(FrameCount(anim), kMaxAnimFrames - 1);
    EXPECT_EQ(clipboard.indices.size(), 2u);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"The data is invalid."});
}

TEST_F(AnimationFrameEditsTest, AnImageFillsTheFrameAfterTheLastFilledOne)
{
    struct Case {
        std::string frames;
        std::string after;
        int current;
    };
    const Case cases[] = {
        {"AB--", "ABn-", 2}, {"-", "n", 0}, {"AB", "ABn", 2}, {"A-B-", "A-Bn", 3}, {"", "n", 0},
    };
    const std::filesystem::path picture = Picture("n.png");
    for (const Case& c : cases) {
        AnimObjectHeader anim = MakeAnim(c.frames);
        SFrameSelection selection;
        const SStripEditResult result = AddFrameImage(anim, selection, picture, import);
        EXPECT_EQ(Names(anim), c.after) << c.frames;
        EXPECT_EQ(selection.current, c.current);
        EXPECT_EQ(selection.selected, std::vector<int> {c.current});
        EXPECT_EQ(result.undoAction, "AnimObjectAdd");
        EXPECT_TRUE(result.bFrameSelected);
        const AnimFrameRecord& frame = anim.frames[c.current];
        EXPECT_EQ(frame.image.type.Text(), "PNG");
        EXPECT_EQ(frame.image.width.Text(), "8");
        EXPECT_EQ(frame.image.height.Text(), "6");
        EXPECT_EQ(frame.posx.Text(), "0");
        EXPECT_TRUE(NumberedInOrder(anim));
    }
    EXPECT_TRUE(std::filesystem::exists(themeData / "n.png"));
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}

TEST_F(AnimationFrameEditsTest, DeletingEveryFrameThenDroppingAFileAppendsIt)
{
    AnimObjectHeader anim = MakeAnim("AB");
    SFrameSelection selection;
    selection.current = 1;
    selection.selected = {0, 1};
    SFrameClipboard clipboard;
    DeleteSelectedFrames(anim, selection, clipboard);
    EXPECT_EQ(FrameCount(anim), 0);
    EXPECT_EQ(selection.current, -1);
    EXPECT_TRUE(selection.selected.empty());
    EXPECT_FALSE(PasteFrames(anim, selection, clipboard).bChanged);

    const std::filesystem::path files[] = {Picture("n.png")};
    const SStripEditResult dropped = DropFilesNonTouch(&anim, selection, files, import);
    EXPECT_EQ(Names(anim), "n");
    EXPECT_EQ(anim.frame.Text(), "1");
    EXPECT_EQ(selection.current, 0);
    EXPECT_EQ(dropped.undoAction, "AnimObjectAdd");
    EXPECT_TRUE(dropped.bFrameSelected);
    EXPECT_TRUE(NumberedInOrder(anim));
}

TEST_F(AnimationFrameEditsTest, DeletingTheOnlyFrameClearsIt)
{
    AnimObjectHeader anim = MakeAnim("A");
    SFrameSelection selection;
    selection.selected = {0};
    SFrameClipboard clipboard;
    EXPECT_EQ(DeleteSelectedFrames(anim, selection, clipboard).undoAction, "AnimObjectDelete");
    EXPECT_EQ(anim.frame.Text(), "1");
    ASSERT_EQ(anim.frames.size(), 1u);
    EXPECT_EQ(anim.frames[0], AnimFrameRecord {});
}

TEST_F(AnimationFrameEditsTest, ADropLeavesOutTheFilesThatDifferAndSaysSoOnce)
{
    AnimObjectHeader anim = MakeAnim("");
    SFrameSelection selection;
    const std::filesystem::path files[] = {Picture("a.png"), Picture("b.png", 9, 6), Picture("c.png")};
    const SStripEditResult result = AddDroppedFrames(anim, selection, files, import);
    EXPECT_EQ(Names(anim), "ac");
    EXPECT_EQ(result.undoAction, "AnimObjectAdd");
    ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompter.Texts()[0], "Selected image is not the same format or size with the others.\nYou can't add "
                                   "this image file. \n\n[Image Information]\n   - Selected Image : 8X6 (PNG)\n"
                                   "   - Other Frame Image : 8X6 (PNG)\n");
}

TEST_F(AnimationFrameEditsTest, AChangeAcceptsOnlyTheFramesFormatAndSize)
{
    AnimObjectHeader anim = MakeAnim("AB");
    SFrameSelection selection;
    selection.current = 1;
    EXPECT_FALSE(ChangeFrameImage(anim, selection, "big.png", Picture("big.png", 16, 12), import).bChanged);
    EXPECT_EQ(Names(anim), "AB");
    ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
    EXPECT_NE(prompter.Texts()[0].find("Selected Image : 16X12 (PNG)"), std::string::npos);
    EXPECT_NE(prompter.Texts()[0].find("Other Frame Image : 8X6 (PNG)"), std::string::npos);

    const SStripEditResult changed = ChangeFrameImage(anim, selection, "n.png", Picture("n.png"), import);
    EXPECT_TRUE(changed.bChanged);
    EXPECT_EQ(changed.undoAction, ""); // the callers name the step
    EXPECT_EQ(Names(anim), "An");
}

TEST_F(AnimationFrameEditsTest, AnImportThatStoresNothingLeavesTheFrames)
{
    const std::filesystem::path picture = Picture("n.png");
    // A copy into a folder that is not there fails for another reason than a name clash.
    CStripImportFake failing(folder / "missing");
    CStripImportFake cancelling(themeData);
    cancelling.cancel = true;
    for (CStripImportFake* fake : {&failing, &cancelling}) {
        AnimObjectHeader anim = MakeAnim("A-");
        const AnimObjectHeader before = anim;
        SFrameSelection selection;
        selection.current = 1;
        EXPECT_FALSE(AddFrameImage(anim, selection, picture, *fake).bChanged);
        EXPECT_FALSE(ChangeFrameImage(anim, selection, "n.png", picture, *fake).bChanged);
        const std::filesystem::path files[] = {picture, picture};
        EXPECT_FALSE(AddDroppedFrames(anim, selection, files, *fake).bChanged);
        EXPECT_EQ(anim, before);
        EXPECT_EQ(fake->names.size(), 4u);
    }
    EXPECT_FALSE(std::filesystem::exists(themeData / "n.png"));
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}

TEST_F(AnimationFrameEditsTest, UnsupportedFilesAndElementsWithoutFramesAreRefused)
{
    AnimObjectHeader anim = MakeAnim("A");
    SFrameSelection selection;
    const std::filesystem::path text = folder.Write("pictures/notes.png", "not an image");
    EXPECT_FALSE(AddFrameImage(anim, selection, text, import).bChanged);
    const std::filesystem::path files[] = {Picture("n.png")};
    EXPECT_FALSE(DropFilesNonTouch(nullptr, selection, files, import).bChanged);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string> {
                  "Selected image is not the same format or size with the others.\nYou can't add this image file. "
                  "\n\n[Image Information]\n   - Selected Image : 0X0 ()\n   - Other Frame Image : 8X6 (PNG)\n",
                  "This Object isn't Animation."}));

    prompter.Reset();
    AnimObjectHeader empty = MakeAnim("-");
    EXPECT_FALSE(AddFrameImage(empty, selection, text, import).bChanged);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Unsupport Image format."});
    EXPECT_TRUE(import.names.empty());
}

TEST_F(AnimationFrameEditsTest, ACanvasPickSelectsOnlyAFrameOfTheObject)
{
    const AnimObjectHeader anim = MakeAnim("ABC");
    SFrameSelection selection;
    selection.selected = {0, 1};
    EXPECT_TRUE(SelectFrame(anim, selection, "3"));
    EXPECT_EQ(selection.current, 2);
    EXPECT_EQ(selection.selected, std::vector<int> {2});
    for (const char* text : {"0", "4", "", "x"})
        EXPECT_FALSE(SelectFrame(anim, selection, text)) << text;
    EXPECT_EQ(selection.current, 2);
}
