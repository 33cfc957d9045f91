/*
 * Checks three handset model tables, each read from a workbook of its own with its own set of
 * columns. Helpers build the column lists from prefixes and suffixes, and the tests write those
 * columns with chosen records into a temporary folder and read them back through the table class.
 * Column reading is tested per table; the behaviour they share, such as display names, the offered
 * flag, lookup and error messages, is tested on one table or another. A table exposes the current
 * row through public fields, which change with each move or lookup.
 */
#include "Data/HandsetModelDB.h"
#include "Data/HandsetWorkbooks.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Appends one column per suffix, named prefix + suffix. The bool says whether the column holds
// text (true) or a number (false), and an empty prefix lets whole names be passed as suffixes.
void Add(TableColumns& columns, const std::string& prefix, std::initializer_list<std::pair<const char*, bool>> suffixes)
{
    for (const auto& [suffix, text] : suffixes)
        columns.push_back({prefix + suffix, text});
}

// The X position is missing on purpose: the non-touch table spells it "XPos" and the Pallatix
// tables "Xpos", so each list adds its own.
constexpr std::initializer_list<std::pair<const char*, bool>> kRect = {{"YPos", false},
                                                                       {"Width", false},
                                                                       {"Height", false}};
// The parentheses belong to the column name, as in "FocusMenuFontColor(Red)".
constexpr std::initializer_list<std::pair<const char*, bool>> kColor = {{"Color(Red)", false},
                                                                        {"Color(Green)", false},
                                                                        {"Color(Blue)", false}};

// These five columns open all three tables. Together with the four trailing ones they account for
// 9 columns of each total checked below.
TableColumns LeadingColumns()
{
    return {{"ModelNo", true},
            {"ModelName", true},
            {"InputType", true},
            {"ScreenWidth", false},
            {"ScreenHeight", false}};
}

void AddTrailingColumns(TableColumns& columns)
{
    Add(columns, "", {{"Platform", true}, {"Visable", false}, {"Description", true}, {"Service", true}});
}

// Adds up to 56 columns: 5 leading, 16 for four areas, 3 for the list and menu, 12 for two fonts,
// 16 menu IDs and 4 trailing.
TableColumns NonTouchColumns()
{
    TableColumns columns = LeadingColumns();
    for (const char* area : {"IndicatorInfo", "TitleInfo", "SoftkeyInfo", "ListInfo"}) {
        Add(columns, area, {{"XPos", false}});
        Add(columns, area, kRect);
    }
    Add(columns, "", {{"ListNumber", false}, {"MainMenuType", true}, {"MainMenuNumber", false}});
    for (const char* font : {"FocusMenuFont", "UnfocusMenuFont"}) {
        Add(columns, font, {{"Name", true}, {"Style", true}, {"Size", false}});
        Add(columns, font, kColor);
    }
    for (int i = 1; i <= 16; ++i) {
        // "MainmenuID" with two digits takes 12 characters and the terminator, so 16 bytes
        // suffice. A longer name would be cut off silently by snprintf.
        char name[16];
        // The number is padded to two digits and counts from 1, whereas the field array counts
        // from 0: "MainmenuID01" is MainmenuID[0].
        std::snprintf(name, sizeof name, "MainmenuID%02d", i);
        columns.push_back({name, true});
    }
    AddTrailingColumns(columns);
    return columns;
}

// Adds up to 78 columns: 5 leading, 4 for the indicator, 3 background colours, 7 single columns,
// 48 for eight fonts, 3 for the softkey font, 4 for the list background and 4 trailing.
TableColumns Pallatix3Columns()
{
    TableColumns columns = LeadingColumns();
    Add(columns, "IndicatorInfo", {{"Xpos", false}});
    Add(columns, "IndicatorInfo", kRect);
    Add(columns, "Background", kColor);
    Add(columns, "",
        {{"BackgroundOpacity", false},
         {"RSSIIconWidth", false},
         {"RSSIIconHeight", false},
         {"BatteryIconWidth", false},
         {"BatteryIconHeight", false},
         {"MainmenuIconWidth", false},
         {"MainmenuIconHeight", false}});
    for (const char* font : {"MainmenuTitleFont", "ShortcutMenuTitleFont", "FocusTabFont", "UnfocusTabFont",
                             "PageTitleFont", "HeaderFont", "ListFont", "MorePanelMenuFont"}) {
        Add(columns, font, {{"Name", true}, {"Size", false}, {"Style", true}});
        Add(columns, font, kColor);
    }
    // Kept out of the loop above because this font has no colour columns.
    Add(columns, "SoftkeyFont", {{"Name", true}, {"Size", false}, {"Style", true}});
    Add(columns, "ListBackground", kColor);
    Add(columns, "ListBackground", {{"Opacity", false}});
    AddTrailingColumns(columns);
    return columns;
}

// Adds up to 47 columns: 5 leading, 4 for the indicator, 2 icon sizes, 15 for the names, sizes and
// styles of five fonts, 9 colours, 8 for two backgrounds and 4 trailing.
TableColumns Pallatix4Columns()
{
    TableColumns columns = LeadingColumns();
    Add(columns, "IndicatorInfo", {{"Xpos", false}});
    Add(columns, "IndicatorInfo", kRect);
    Add(columns, "", {{"MainmenuIconWidth", false}, {"MainmenuIconHeight", false}});
    for (const char* font : {"MainmenuTitleFont", "ShortcutMenuTitleFont", "HeaderFont", "FooterFont", "ListFont"}) {
        Add(columns, font, {{"Name", true}, {"Size", false}, {"Style", true}});
        // Header and footer fonts have no colour columns in this table. The string_view makes this
        // a comparison of text; comparing the plain pointers would compare addresses.
        if (std::string_view(font) != "HeaderFont" && std::string_view(font) != "FooterFont")
            Add(columns, font, kColor);
    }
    for (const char* area : {"ListBackground", "BodyBackground"}) {
        Add(columns, area, kColor);
        Add(columns, area, {{"Opacity", false}});
    }
    AddTrailingColumns(columns);
    return columns;
}

// The checks every model table shares.
template <class Table>
ColumnChecks<Table> CommonChecks()
{
    // Each check pairs a column name with a function that reads the matching field. The result is
    // returned by value, so a test can append the checks of its own table without affecting
    // another test.
    ColumnChecks<Table> checks;
    checks.texts = {
        {"ModelNo", [](const Table& t) { return t.ModelNo; }},
        {"ModelName", [](const Table& t) { return t.ModelName; }},
        {"InputType", [](const Table& t) { return t.InputType; }},
        {"Platform", [](const Table& t) { return t.Platform; }},
        {"Description", [](const Table& t) { return t.Description; }},
        {"Service", [](const Table& t) { return t.Service; }},
    };
    checks.integers = {
        {"ScreenWidth", [](const Table& t) { return t.ScreenWidth; }},
        {"ScreenHeight", [](const Table& t) { return t.ScreenHeight; }},
        {"Visable", [](const Table& t) { return t.Visable; }},
    };
    return checks;
}

// Reads the whole table once, from first row to last, and returns the display names in row order.
// The table is closed again at the end.
template <class Table>
std::vector<std::string> DisplayNames(Table& table)
{
    std::vector<std::string> names;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so can't be
    // used in a function that returns one.
    EXPECT_TRUE(table.Open()) << table.LastError();
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        names.push_back(table.m_strDisplayName);
    table.Close();
    return names;
}

} // namespace

TEST(HandsetModelDBTest, NonTouchTableReadsEveryColumnByName)
{
    using Table = CZorvaneNonTouchModelDB;
    ColumnChecks<Table> checks = CommonChecks<Table>();
    // These checks are a selection rather than the full list: for the menu IDs they take the
    // first, the tenth and the last, which covers both ends of the array and the step to two
    // digits.
    checks.texts.insert(checks.texts.end(),
                        {
                            {"MainMenuType", [](const Table& t) { return t.MainMenuType; }},
                            {"FocusMenuFontName", [](const Table& t) { return t.FocusMenuFont.Name; }},
                            {"FocusMenuFontStyle", [](const Table& t) { return t.FocusMenuFont.Style; }},
                            {"UnfocusMenuFontStyle", [](const Table& t) { return t.UnfocusMenuFont.Style; }},
                            {"MainmenuID01", [](const Table& t) { return t.MainmenuID[0]; }},
                            {"MainmenuID10", [](const Table& t) { return t.MainmenuID[9]; }},
                            {"MainmenuID16", [](const Table& t) { return t.MainmenuID[15]; }},
                        });
    checks.integers.insert(
        checks.integers.end(),
        {
            {"IndicatorInfoXPos", [](const Table& t) { return t.IndicatorInfo.XPos; }},
            {"TitleInfoYPos", [](const Table& t) { return t.TitleInfo.YPos; }},
            {"SoftkeyInfoWidth", [](const Table& t) { return t.SoftkeyInfo.Width; }},
            {"ListInfoHeight", [](const Table& t) { return t.ListInfo.Height; }},
            {"ListNumber", [](const Table& t) { return t.ListNumber; }},
            {"MainMenuNumber", [](const Table& t) { return t.MainMenuNumber; }},
            {"FocusMenuFontSize", [](const Table& t) { return t.FocusMenuFont.Size; }},
            {"FocusMenuFontColor(Red)", [](const Table& t) { return t.FocusMenuFont.ColorRed; }},
            {"UnfocusMenuFontColor(Green)", [](const Table& t) { return t.UnfocusMenuFont.ColorGreen; }},
            {"UnfocusMenuFontColor(Blue)", [](const Table& t) { return t.UnfocusMenuFont.ColorBlue; }},
        });
    // Pins the size of the list, so a column dropped from the helpers shows up here and not as a
    // puzzling failure further on.
    ASSERT_EQ(NonTouchColumns().size(), 56u);
    ExpectTableReadsEveryColumn<Table>("ZorvaneNonTouchModelDB", NonTouchColumns(), checks);
}

TEST(HandsetModelDBTest, Pallatix3TableReadsEveryColumnByName)
{
    using Table = CZorvanePallatix3ModelDB;
    ColumnChecks<Table> checks = CommonChecks<Table>();
    checks.texts.insert(checks.texts.end(),
                        {
                            {"MainmenuTitleFontName", [](const Table& t) { return t.MainmenuTitleFont.Name; }},
                            {"FocusTabFontStyle", [](const Table& t) { return t.FocusTabFont.Style; }},
                            {"PageTitleFontName", [](const Table& t) { return t.PageTitleFont.Name; }},
                            {"MorePanelMenuFontStyle", [](const Table& t) { return t.MorePanelMenuFont.Style; }},
                            {"SoftkeyFontName", [](const Table& t) { return t.SoftkeyFont.Name; }},
                            {"SoftkeyFontStyle", [](const Table& t) { return t.SoftkeyFont.Style; }},
                        });
    // Column and field names don't always agree: "IndicatorInfoXpos" is read into
    // IndicatorInfo.XPos, and "BackgroundOpacity" into the same Background member as the colours.
    checks.integers.insert(
        checks.integers.end(),
        {
            {"IndicatorInfoXpos", [](const Table& t) { return t.IndicatorInfo.XPos; }},
            {"IndicatorInfoHeight", [](const Table& t) { return t.IndicatorInfo.Height; }},
            {"BackgroundColor(Red)", [](const Table& t) { return t.Background.Red; }},
            {"BackgroundOpacity", [](const Table& t) { return t.Background.Opacity; }},
            {"RSSIIconWidth", [](const Table& t) { return t.RSSIIconWidth; }},
            {"RSSIIconHeight", [](const Table& t) { return t.RSSIIconHeight; }},
            {"BatteryIconWidth", [](const Table& t) { return t.BatteryIconWidth; }},
            {"BatteryIconHeight", [](const Table& t) { return t.BatteryIconHeight; }},
            {"MainmenuIconWidth", [](const Table& t) { return t.MainmenuIconWidth; }},
            {"MainmenuIconHeight", [](const Table& t) { return t.MainmenuIconHeight; }},
            {"ShortcutMenuTitleFontSize", [](const Table& t) { return t.ShortcutMenuTitleFont.Size; }},
            {"UnfocusTabFontColor(Blue)", [](const Table& t) { return t.UnfocusTabFont.ColorBlue; }},
            {"HeaderFontColor(Green)", [](const Table& t) { return t.HeaderFont.ColorGreen; }},
            {"ListFontColor(Red)", [](const Table& t) { return t.ListFont.ColorRed; }},
            {"SoftkeyFontSize", [](const Table& t) { return t.SoftkeyFont.Size; }},
            {"ListBackgroundColor(Blue)", [](const Table& t) { return t.ListBackground.Blue; }},
            {"ListBackgroundOpacity", [](const Table& t) { return t.ListBackground.Opacity; }},
        });
    ASSERT_EQ(Pallatix3Columns().size(), 78u);
    ExpectTableReadsEveryColumn<Table>("ZorvanePallatix3ModelDB", Pallatix3Columns(), checks);
}

TEST(HandsetModelDBTest, Pallatix4TableReadsEveryColumnByName)
{
    using Table = CZorvanePallatix4ModelDB;
    ColumnChecks<Table> checks = CommonChecks<Table>();
    checks.texts.insert(checks.texts.end(),
                        {
                            {"MainmenuTitleFontStyle", [](const Table& t) { return t.MainmenuTitleFont.Style; }},
                            {"HeaderFontName", [](const Table& t) { return t.HeaderFont.Name; }},
                            {"FooterFontStyle", [](const Table& t) { return t.FooterFont.Style; }},
                            {"ListFontName", [](const Table& t) { return t.ListFont.Name; }},
                        });
    // Header and footer fonts appear here at most with their size, since the table has no colour
    // columns for them.
    checks.integers.insert(
        checks.integers.end(),
        {
            {"IndicatorInfoXpos", [](const Table& t) { return t.IndicatorInfo.XPos; }},
            {"IndicatorInfoYPos", [](const Table& t) { return t.IndicatorInfo.YPos; }},
            {"MainmenuIconHeight", [](const Table& t) { return t.MainmenuIconHeight; }},
            {"ShortcutMenuTitleFontColor(Red)", [](const Table& t) { return t.ShortcutMenuTitleFont.ColorRed; }},
            {"FooterFontSize", [](const Table& t) { return t.FooterFont.Size; }},
            {"ListFontColor(Blue)", [](const Table& t) { return t.ListFont.ColorBlue; }},
            {"ListBackgroundOpacity", [](const Table& t) { return t.ListBackground.Opacity; }},
            {"BodyBackgroundColor(Green)", [](const Table& t) { return t.BodyBackground.Green; }},
            {"BodyBackgroundOpacity", [](const Table& t) { return t.BodyBackground.Opacity; }},
        });
    ASSERT_EQ(Pallatix4Columns().size(), 47u);
    ExpectTableReadsEveryColumn<Table>("ZorvanePallatix4ModelDB", Pallatix4Columns(), checks);
}

TEST(HandsetModelDBTest, MissingColumnFailsNamingTheWorkbookAndTheColumn)
{
    TempFolder folder;
    struct Case {
        std::string sheet;
        std::string column;
        std::string error;
    };
    // The Pallatix tables spell "IndicatorInfoXpos"; the feature-phone spelling does not do.
    TableColumns misspelt = Without(Pallatix3Columns(), "IndicatorInfoXpos");
    // The only difference is the case of one letter, so this case shows that column names are
    // matched with regard to case.
    misspelt.push_back({"IndicatorInfoXPos", false});
    // The workbooks are written and opened while this array is being filled. They can share one
    // folder because each table has a file name of its own.
    const Case cases[] = {
        {"ZorvaneNonTouchModelDB", "Visable",
         OpenFailure<CZorvaneNonTouchModelDB>(folder, "ZorvaneNonTouchModelDB", Without(NonTouchColumns(), "Visable"))},
        {"ZorvanePallatix3ModelDB", "IndicatorInfoXpos",
         OpenFailure<CZorvanePallatix3ModelDB>(folder, "ZorvanePallatix3ModelDB", misspelt)},
        {"ZorvanePallatix4ModelDB", "FooterFontStyle",
         OpenFailure<CZorvanePallatix4ModelDB>(folder, "ZorvanePallatix4ModelDB",
                                               Without(Pallatix4Columns(), "FooterFontStyle"))},
    };
    for (const auto& c : cases) {
        // The message must quote the full path of the workbook, not just its file name, and the
        // sheet bears the same name as the file without its extension.
        const std::string workbook = (folder / (c.sheet + ".kvdb")).string();
        EXPECT_EQ(c.error, "The workbook \"" + workbook + "\" has no column \"" + c.column + "\" in its sheet \"" +
                               c.sheet + "\".");
    }
}

TEST(HandsetModelDBTest, DisplayNameIsTheNumberWithTheNameInParentheses)
{
    EXPECT_EQ(ModelDisplayName("QZ-M7781", "Tamblo"), "QZ-M7781(Tamblo)");
    // Covers a plain pair, an empty name, a number stored as a numeric cell, surrounding blanks
    // and a row with both cells empty.
    const RecordCells records = {
        {{"ModelNo", "QZ-M7781"}, {"ModelName", "Tamblo"}},   {{"ModelNo", "A1"}, {"ModelName", TestCell()}},
        {{"ModelNo", 7781}, {"ModelName", "Tamblo"}},         {{"ModelNo", " A "}, {"ModelName", "B "}},
        {{"ModelNo", TestCell()}, {"ModelName", TestCell()}},
    };
    // An empty cell adds nothing but the parentheses stay, hence "A1()" and "()". Blanks are kept
    // as they are, and the numeric 7781 reads as "7781" without decimals.
    const std::vector<std::string> expected = {"QZ-M7781(Tamblo)", "A1()", "7781(Tamblo)", " A (B )", "()"};
    // The same records have to give the same names in both workbook formats. Each round gets its
    // own folder, so the second can't read the workbook of the first.
    for (const TableFormat format : {TableFormat::Xlsx, TableFormat::Xls}) {
        TempFolder folder;
        WriteTable(folder, "ZorvanePallatix4ModelDB", TableSheet(Pallatix4Columns(), records), format);
        CZorvanePallatix4ModelDB table(folder.Path());
        EXPECT_EQ(DisplayNames(table), expected);
    }
}

TEST(HandsetModelDBTest, OnlyAVisableOfOneIsOfferedYetEveryModelIsFound)
{
    struct Case {
        TestCell visable;
        bool offered;
    };
    // Only the value 1 counts, whether stored as a whole number, as 1.0 or as the text "1". Other
    // numbers, -1 and 2 included, and an empty cell mean not offered.
    const Case cases[] = {
        {1, true}, {0, false}, {2, false}, {-1, false}, {TestCell(), false}, {1.0, true}, {"1", true},
    };
    RecordCells records;
    // Row i carries case i and is named after it, "M0(n)" to "M6(n)", so the loop below can walk
    // rows and cases in step.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        records.push_back({{"ModelNo", "M" + std::to_string(i)}, {"ModelName", "n"}, {"Visable", cases[i].visable}});
    TempFolder folder;
    WriteTable(folder, "ZorvaneNonTouchModelDB", TableSheet(NonTouchColumns(), records));
    CZorvaneNonTouchModelDB table(folder.Path());
    // Open already stands on the first row; the loop below relies on that and calls no MoveFirst.
    ASSERT_TRUE(table.Open()) << table.LastError();
    for (const auto& c : cases) {
        // ASSERT stops the test if rows run out early, since the fields would then no longer
        // belong to the case being checked.
        ASSERT_FALSE(table.IsEOF());
        EXPECT_EQ(table.IsOffered(), c.offered) << table.m_strDisplayName;
        table.MoveNext();
    }
    table.Close();

    // M1 is the row with Visable 0. A lookup must still find it, so filtering by IsOffered is left
    // to the caller. The table was closed just before, so FindModel has to open it by itself.
    EXPECT_EQ(table.FindModel("M1(n)"), WorkbookScan::Found);
    EXPECT_EQ(table.Visable, 0);
    EXPECT_FALSE(table.IsOffered());
}

TEST(HandsetModelDBTest, FindModelStopsAtTheFirstEqualNameAndComparesExactly)
{
    // The first two rows have the same display name "A(x)" and differ only in ScreenWidth, which
    // therefore tells which of them was taken.
    const RecordCells records = {
        {{"ModelNo", "A"}, {"ModelName", "x"}, {"ScreenWidth", 1}},
        {{"ModelNo", "A"}, {"ModelName", "x"}, {"ScreenWidth", 2}},
        {{"ModelNo", "B"}, {"ModelName", "y"}, {"ScreenWidth", 3}},
    };
    TempFolder folder;
    WriteTable(folder, "ZorvanePallatix3ModelDB", TableSheet(Pallatix3Columns(), records));
    CZorvanePallatix3ModelDB table(folder.Path());
    EXPECT_EQ(table.FindModel("A(x)"), WorkbookScan::Found);
    EXPECT_EQ(table.ScreenWidth, 1);
    // The lookup closes the table again but leaves the fields of the found row readable.
    EXPECT_FALSE(table.IsOpen());
    // Differs from a stored name only in case, so it must not match.
    EXPECT_EQ(table.FindModel("a(x)"), WorkbookScan::NotFound);
    // A miss doesn't reset the fields: after reading all three rows they still hold the last one.
    // Callers have to look at the result before they use them.
    EXPECT_EQ(table.m_strDisplayName, "B(y)") << "the last row read";
    EXPECT_EQ(table.ScreenWidth, 3);

    // A workbook that can't be opened gives Failed, which is distinct from NotFound, where the
    // table was read but held no such model.
    CZorvanePallatix3ModelDB elsewhere(folder / "missing");
    EXPECT_EQ(elsewhere.FindModel("A(x)"), WorkbookScan::Failed);
    // Checks for the path alone, leaving the rest of the wording open.
    EXPECT_NE(elsewhere.LastError().find((folder / "missing" / "ZorvanePallatix3ModelDB.kvdb").string()),
              std::string::npos)
        << elsewhere.LastError();
}
