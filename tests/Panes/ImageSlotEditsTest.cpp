#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/ImageSlotEdits.h"
#include "Panes/StripImportFixture.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Families 1 and 2, page 1 of a handset with shortcut cells: three shortcut cells, then four
// page cells (page size 4).
constexpr int kPageCells = 7;
constexpr int kPageCode = 6;
const SSlotPaging kPaging {SMainMenuPaging::Make(4, 11), 0};

class ImageSlotEditsTest : public StripImportTest {
protected:
    std::array<ImageSlotRecord, kPageCells> records {};
    std::array<ImageSlotRecord*, kPageCells> cells {};

    void SetUp() override
    {
        for (const char* name : {"a.png", "b.png", "c.png", "x.png"})
            WriteTestImage(themeData / name, 4, 3);
        for (int i = 0; i < kPageCells; ++i)
            cells[i] = &records[i];
    }

    // Cell i holds image letters[i] of "ThemeData" ("-" for an empty slot).
    void Fill(std::string_view letters)
    {
        for (int i = 0; i < kPageCells; ++i) {
            records[i] = ImageSlotRecord {};
            records[i].subDir.Assign("Rsrc");
            if (letters[i] != '-') {
                records[i].src.Assign(std::string(1, letters[i]) + ".png");
                records[i].width.Assign("4");
                records[i].height.Assign("3");
            }
        }
    }
    std::string Letters() const
    {
        std::string letters;
        for (const ImageSlotRecord& slot : records)
            letters += slot.src.Empty() ? '-' : slot.src.Text().front();
        return letters;
    }
    SSlotSelection Selection(std::vector<int> selected, int subItem) const
    {
        SSlotSelection selection;
        selection.slotElement = kPageCode;
        selection.subItem = subItem;
        selection.current = selected.empty() ? 0 : selected.front();
        selection.multiSlot = true;
        selection.selected = std::move(selected);
        for (int i = 0; i < kPageCells; ++i) {
            if (records[i].src.Empty())
                selection.emptyCells.push_back(i);
        }
        return selection;
    }
    std::filesystem::path Picture(const std::string& name) { return WriteTestImage(folder / "pictures" / name, 4, 3); }
};

std::vector<ImageSlotRecord> Clipboard(std::string_view letters)
{
    std::vector<ImageSlotRecord> entries(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i)
        entries[i].src.Assign(std::string(1, letters[i]) + ".png");
    return entries;
}

// The header of a 24-bit BMP without its pixels: a format that cannot scale while it is read.
std::string BmpHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    const auto little = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += char(value >> (8 * i));
        return text;
    };
    return "BM" + little(54, 4) + little(0, 4) + little(54, 4) + little(40, 4) + little(width, 4) + little(height, 4) +
           little(1, 2) + little(24, 2) + std::string(24, '\0');
}

} // namespace

TEST(ImageSlotRangesTest, PasteAndDropRangesFollowTheTables)
{
    struct Case {
        ProjectType type;
        int code;
        SSlotPaging paging;
        int paste;
        int drop;
    };
    const SSlotPaging threePages {SMainMenuPaging::Make(4, 11), 0}; // pages of 4, 4 and 3 items
    const SSlotPaging exactlyFull {SMainMenuPaging::Make(4, 8), 0};
    const SSlotPaging onePage {SMainMenuPaging::Make(4, 2), 0};
    const SSlotPaging noPageSize {SMainMenuPaging::Make(0, 11), 0};
    const SSlotPaging pallatix4 {SMainMenuPaging::Make(4, 18), 5}; // five pages, the last of 2
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, 1, threePages, 1, 1},
        {PROJECT_FEATURE_TOUCH, 2, threePages, 1, 1},
        {PROJECT_ORMO_1X, 3, threePages, 9, 9},
        {PROJECT_ORMO_1X, 4, threePages, 6, 6},
        {PROJECT_FEATURE_TOUCH, 5, threePages, 4, 7},
        {PROJECT_FEATURE_TOUCH, 7, threePages, 4, 7},
        {PROJECT_FEATURE_TOUCH, 8, threePages, 3, 6},
        {PROJECT_FEATURE_TOUCH, 9, threePages, 0, 3}, // a page past the last: its shortcut cells
        {PROJECT_FEATURE_TOUCH, 11, threePages, 0, 3},
        {PROJECT_FEATURE_TOUCH, 7, exactlyFull, 4, 7},
        {PROJECT_FEATURE_TOUCH, 6, onePage, 2, 5}, // the only page is its last
        {PROJECT_FEATURE_TOUCH, 6, noPageSize, 0, 3},
        {PROJECT_FEATURE_TOUCH, 12, threePages, 0, 0},
        {PROJECT_FEATURE_TOUCH, 18, threePages, 0, 0},
        {PROJECT_ORMO_2X, 1, pallatix4, 1, 1},
        {PROJECT_ORMO_2X, 3, pallatix4, 1, 1},
        {PROJECT_ORMO_2X, 4, pallatix4, 1, 1},
        {PROJECT_ORMO_2X, 5, pallatix4, 4, 9},
        {PROJECT_ORMO_2X, 9, pallatix4, 4, 9},
        {PROJECT_ORMO_2X, 10, pallatix4, 2, 7},
        {PROJECT_ORMO_2X, 11, pallatix4, 0, 5},
        {PROJECT_ORMO_2X, 16, pallatix4, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotPasteRange(c.type, c.code, c.paging), c.paste) << ToInt(c.type) << " code " << c.code;
        EXPECT_EQ(SlotDropRange(c.type, c.code, c.paging), c.drop) << ToInt(c.type) << " code " << c.code;
    }
}

TEST(ImageSlotRangesTest, OnlyAllowedPairsSwap)
{
    struct Case {
        ProjectType type;
        int code;
        int target;
        bool allowed;
    };
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, 1, 3, false}, {PROJECT_FEATURE_TOUCH, 2, 0, false},
        {PROJECT_FEATURE_TOUCH, 3, 1, true},  {PROJECT_FEATURE_TOUCH, 3, 9, true},
        {PROJECT_FEATURE_TOUCH, 3, 0, false}, {PROJECT_FEATURE_TOUCH, 3, 10, false},
        {PROJECT_ORMO_1X, 4, 10, true},       {PROJECT_ORMO_1X, 4, 15, true},
        {PROJECT_ORMO_1X, 4, 9, false},       {PROJECT_ORMO_1X, 4, 16, false},
        {PROJECT_ORMO_1X, 6, 0, true},        {PROJECT_FEATURE_TOUCH, 18, 1, true},
        {PROJECT_ORMO_2X, 1, 0, false},       {PROJECT_ORMO_2X, 4, 0, false},
        {PROJECT_ORMO_2X, 5, 3, true},        {PROJECT_ORMO_2X, 16, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSwapAllowed(c.type, c.code, c.target), c.allowed)
            << ToInt(c.type) << " " << c.code << " " << c.target;
}

TEST_F(ImageSlotEditsTest, PasteFillsTheCellsThatThePasteRangeAllows)
{
    struct Case {
        std::string clipboard;
        std::vector<int> selected;
        int subItem;
        std::string after;
    };
    const Case cases[] = {
        {"a", {1, 4, 5}, 1, "-a-----"},  // one entry: the first selected cell only
        {"ab", {1}, 1, "-ab----"},       // the range leaves room for both
        {"ab", {3}, 3, "---a---"},       // one cell left in the range
        {"ab", {5}, 5, "-------"},       // the range does not count the shortcut cells
        {"abc", {2, 6}, 2, "--a---b"},   // as many as cells are selected
        {"ab", {2, 5, 6}, 2, "--a--b-"}, // as many as entries
        {"", {1}, 1, "-------"},         {"ab", {}, 0, "-------"},
    };
    for (const Case& c : cases) {
        Fill("-------");
        const std::vector<ImageSlotRecord> clipboard = Clipboard(c.clipboard);
        const SStripEditResult result =
            PasteSlotImages(PROJECT_FEATURE_TOUCH, cells, Selection(c.selected, c.subItem), kPaging, clipboard, import);
        EXPECT_EQ(Letters(), c.after) << c.clipboard << " at " << c.subItem;
        const bool written = c.after != "-------";
        EXPECT_EQ(result.bChanged, written);
        EXPECT_EQ(result.undoAction, written ? "PasteImage" : "");
        for (const ImageSlotRecord& slot : records) {
            EXPECT_EQ(slot.width.Text(), slot.src.Empty() ? "" : "4");
            EXPECT_EQ(slot.subDir.Text(), "Rsrc");
        }
    }
}

TEST_F(ImageSlotEditsTest, APasteFollowsNoNameOutOfThemeData)
{
    WriteTestImage(folder / "outside.png", 4, 3);
    Fill("x------");
    const std::vector<ImageSlotRecord> clipboard = Clipboard("ab");
    std::vector<ImageSlotRecord> hostile = clipboard;
    hostile[0].src.Assign("../outside.png");
    const SStripEditResult result =
        PasteSlotImages(PROJECT_FEATURE_TOUCH, cells, Selection({0}, 0), kPaging, hostile, import);
    EXPECT_EQ(Letters(), "xb-----");
    EXPECT_EQ(records[0].src.Text(), "x.png");
    EXPECT_TRUE(result.bChanged);
    EXPECT_TRUE(import.names == std::vector<std::string> {"b.png"});

    // The same clipboard pastes again.
    Fill("-------");
    (void)PasteSlotImages(PROJECT_FEATURE_TOUCH, cells, Selection({1}, 1), kPaging, clipboard, import);
    (void)PasteSlotImages(PROJECT_FEATURE_TOUCH, cells, Selection({4, 5}, 4), kPaging, clipboard, import);
    EXPECT_EQ(Letters(), "-ab-ab-");
}

TEST_F(ImageSlotEditsTest, DroppedFilesFillTheSelectedAndTheEmptyCells)
{
    struct Case {
        std::string before;
        std::vector<int> selected;
        int files;
        std::string after;
    };
    const Case cases[] = {
        {"xx-----", {1}, 3, "xabc---"}, // a filled cell first, then the lowest empty cells
        {"xx-----", {4}, 3, "xxabc--"}, // an empty cell: the lowest empty cells
        {"xx-x---", {1}, 5, "xabxcde"},
        {"xxxxxxx", {5}, 3, "xxxxxab"}, // no empty cell: up to the end of the page's
                                        // cells
        {"xxxxxxx", {0, 3}, 3, "axxbxxx"},
        {"xx-----", {1, 6}, 1, "xa-----"},
        {"xxxxxxx", {}, 3, "xxxxxxx"},
    };
    for (const Case& c : cases) {
        Fill(c.before);
        std::vector<std::filesystem::path> files;
        for (int i = 0; i < c.files; ++i)
            files.push_back(Picture(std::string(1, static_cast<char>('a' + i)) + ".png"));
        SSlotSelection selection = Selection(c.selected, c.selected.empty() ? 0 : c.selected.front());
        const SStripEditResult result =
            DropFilesOnSlots(PROJECT_FEATURE_TOUCH, cells, selection, kPaging, files, import);
        EXPECT_EQ(Letters(), c.after) << c.before << " at " << selection.subItem;
        EXPECT_EQ(result.undoAction, c.after != c.before ? "ResourceFileDrop" : "") << c.before;
        EXPECT_TRUE(selection.emptyCells.empty());
    }
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}

TEST_F(ImageSlotEditsTest, AnUnsupportedDroppedFileStopsThePlacing)
{
    Fill("x------");
    const std::filesystem::path files[] = {Picture("a.png"), folder.Write("pictures/b.png", "no image"),
                                           Picture("c.png")};
    SSlotSelection selection = Selection({0}, 0);
    const SStripEditResult result = DropFilesOnSlots(PROJECT_FEATURE_TOUCH, cells, selection, kPaging, files, import);
    EXPECT_EQ(Letters(), "a------");
    EXPECT_EQ(result.undoAction, "Change Image");
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Unsupport Image format."});
    EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Warning);

    prompter.Reset();
    selection.multiSlot = false;
    EXPECT_FALSE(DropFilesOnSlots(PROJECT_FEATURE_TOUCH, cells, selection, kPaging, files, import).bChanged);
    EXPECT_FALSE(PasteSlotImages(PROJECT_FEATURE_TOUCH, cells, selection, kPaging, Clipboard("b"), import).bChanged);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string> {"Select image objects first.", "Select image objects first."}));
}

TEST_F(ImageSlotEditsTest, SwappingExchangesWholeSlotsAndNamesBothItems)
{
    // The idle group's signal row: cell c shows signal icon c - 1.
    Fill("-ab----");
    records[2].subDir.Assign("Other");
    SSlotSelection selection = Selection({1}, 0);
    selection.slotElement = 3;
    selection.current = 1;
    const SStripEditResult swapped = SwapSlots(PROJECT_ORMO_1X, cells, selection, 2);
    EXPECT_EQ(Letters(), "-ba----");
    EXPECT_EQ(records[1].subDir.Text(), "Other");
    EXPECT_EQ(swapped.undoAction, "Swap Image");
    EXPECT_TRUE(swapped.bScenePreview);

    // The signal icon onto the wallpaper cell is refused.
    EXPECT_FALSE(SwapSlots(PROJECT_ORMO_1X, cells, selection, 0).bChanged);
    EXPECT_FALSE(SwapSlots(PROJECT_ORMO_1X, cells, selection, kPageCells).bChanged);
    EXPECT_EQ(Letters(), "-ba----");
}

TEST_F(ImageSlotEditsTest, DeleteEmptiesTheSelectedSlotsAndKeepsTheirFolders)
{
    Fill("abc----");
    const SStripEditResult one = DeleteSlotImages(cells, Selection({1}, 1));
    EXPECT_EQ(Letters(), "a-c----");
    EXPECT_EQ(one.undoAction, "Delete Image");

    const SStripEditResult several = DeleteSlotImages(cells, Selection({0, 1, 2}, 0));
    EXPECT_EQ(Letters(), "-------");
    EXPECT_EQ(several.undoAction, "Delete Image");
    EXPECT_EQ(records[0], [] {
        ImageSlotRecord cleared;
        cleared.subDir.Assign("Rsrc");
        return cleared;
    }());
    EXPECT_FALSE(DeleteSlotImages(cells, Selection({0}, 0)).bChanged);
}

TEST_F(ImageSlotEditsTest, AddAndChangeStoreOnlyWhatTheImportBrought)
{
    struct Case {
        const char* what;
        bool failing;
        bool cancel;
        std::string afterChange;
        std::string afterAdd;
    };
    const Case cases[] = {
        {"imported", false, false, "n-", "nn"},
        {"cancelled", false, true, "--", "--"}, // a cancelled import empties the slot it fills
        {"failed copy", true, false, "x-", "x-"},
    };
    const std::filesystem::path picture = Picture("n.png");
    for (const Case& c : cases) {
        CStripImportFake fake(c.failing ? folder / "missing" : themeData);
        fake.cancel = c.cancel;
        Fill("x------");
        const SStripEditResult changed = ChangeSlotImage(cells, Selection({0}, 0), picture, fake);
        EXPECT_EQ(Letters().substr(0, 2), c.afterChange) << c.what;
        const SStripEditResult added = AddSlotImage(&records[1], picture, fake);
        EXPECT_EQ(Letters().substr(0, 2), c.afterAdd) << c.what;
        EXPECT_EQ(changed.undoAction, c.afterChange == "x-" ? "" : "Change Image") << c.what;
        EXPECT_EQ(added.undoAction, c.afterAdd[1] == 'n' ? "Add Image" : "") << c.what;
        if (added.bChanged) {
            EXPECT_EQ(records[1].width.Text(), "4") << c.what;
            EXPECT_EQ(records[1].height.Text(), "3") << c.what;
        }
        if (c.failing) {
            EXPECT_EQ(records[0].width.Text(), "4");
        }
    }
}

TEST(ImageSlotRangesTest, TheFlashSettingFollowsTheSlotElement)
{
    struct Case {
        int code;
        std::optional<FlashSettingKind> kind;
    };
    const Case cases[] = {
        {1, FlashSettingKind::LockScreen},
        {2, FlashSettingKind::LockScreen},
        {3, FlashSettingKind::IdleWallpaper},
        {4, FlashSettingKind::IdleWallpaper},
        {5, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlashSettingKindOf(c.code), c.kind) << c.code;
    }
}

// Add and Change take only images: a text file named .png, an empty file and an image too large
// to decode whole in a format that cannot scale while reading are refused with a message and
// change nothing.
TEST_F(ImageSlotEditsTest, AddAndChangeRefuseWhatIsNoUsableImage)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string tooLarge = std::string(ResourceString(kStringImageTooLarge)) + "\n\n9000X9000";
    const Case cases[] = {
        {"text named .png", "just some text", "Unsupport Image format."},
        {"empty file", "", "Unsupport Image format."},
        {"too large to decode", BmpHeaderOnly(9000, 9000), tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = folder.Write("pictures/bad.png", c.bytes);
        Fill("x------");
        prompter.Reset();
        EXPECT_FALSE(ChangeSlotImage(cells, Selection({0}, 0), file, import).bChanged);
        EXPECT_FALSE(AddSlotImage(&records[1], file, import).bChanged);
        EXPECT_EQ(Letters(), "x------");
        EXPECT_EQ(records[0].width.Text(), "4");
        EXPECT_EQ(prompter.Texts(), (std::vector<std::string> {c.message, c.message}));
        EXPECT_FALSE(std::filesystem::exists(themeData / "bad.png"));
    }
    // The fit checks see the size the header names, not 0 x 0.
    const PixelSize size = CThemeCommon::GetImageSize(folder / "pictures/bad.png");
    EXPECT_EQ(size.width, 9000);
    EXPECT_EQ(size.height, 9000);
}
