// The showcase templates of the Pallatix 3.0 families: feature phones with touch (family 1) and
// ormo 1.x phones (family 2) share the folders Showcase/Pallatix3.0/{W}X{H}/. Each folder holds the
// family-2 theme as theme.xml and, on 240-wide screens, the family-1 themes theme_KEL3.xml and
// (240 x 400) theme_Tamblo.xml; the Default_KEL3 folder's theme.xml is the family-1 theme.

#include "Chrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectType.h"
#include "DataWriter.h"
#include "Handsets.h"
#include "Platform/StringTable.h"
#include "ShowcaseCommon.h"

#include <QPainter>

#include <cmath>

namespace {

namespace names = DataFolderNames;

// Builds the showcase template folders: the images are drawn, then theme files and a project file
// are saved that refer to them. The skeleton functions spell out the empty XML elements in order,
// and the fill functions put values into the matching records; both go together to the save calls.
// WriteImages runs once per template and returns a record whose image slots are already set, and
// each theme variant starts from a copy of it, so the images must be made before any theme is
// saved. The slot tables tie element name, file name and record field together for both steps.
// Sizes are mostly given for a 240-wide screen and scaled by width.
constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr int kIconNameIds = 4850;       // + 1 to 50: the icon elements of Pallatix 3.0 themes
constexpr int kOrmo1Icon34NameId = 4921; // "MainMenuIcon34": the element of icon 34 in family 2
// Icons 1 to 34 get an image file and a filled slot. ThemeSkeleton still writes an element for
// every icon up to kMainMenuIconCount, so elements above 34 have no image from here.
constexpr int kIconsWithImages = 34;

// The skins the showcases start with, by showcase.
constexpr const char* kShowcaseSkins[] = {"Default Blue", "Silver", "Dark Night", "Scarlet", "Orange", "Sky Blue"};

// The image slots that are direct children of the root, in the file's order; the file each names.
struct SlotImage {
    // Serves twice: as the XML element name in the skeleton and as the key by which WriteImages
    // picks what to draw. Renaming one therefore also changes which drawing rule applies.
    const char* element;
    const char* file;
    // A pointer to member, so that one table works on any record: WriteImages fills the slot
    // through it, and the family-2 theme clears family-1 slots through it.
    ImageSlotRecord Pallatix3ThemeRecord::*field;
};
// Makes the element string and the member pointer from one identifier, so the two cannot drift
// apart. The file name is passed separately because it often differs, as with PreviewImage and
// "Preview_Image.png".
#define IMAGE_SLOT(element, file)                                                                                      \
    {                                                                                                                  \
#element, file, &Pallatix3ThemeRecord::element                                                                 \
    }
// ThemeSkeleton emits the elements in this order, so moving a row moves its element in the theme
// file. File names ending in .9.png stand for nine-patch images; SkinImage is asked by file name,
// the drawing fallback by element name.
const SlotImage kSlots[] = {
    IMAGE_SLOT(Edit_List_Contact, "Edit_List_Contact.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Left_Fix, "EditQwertySoftkeyLeftFix.9.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Left_Fix_Qwertyfix, "Edit_Qwerty_Softkey_Left_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Left_Press_Fix_Fix, "Edit_Qwerty_Softkey_Left_Press_Fix_Fix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix,
               "Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_More_Fix_Qwertyfix, "Edit_Qwerty_Softkey_More_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_More_Icon, "Edit_Qwerty_Softkey_More_Icon.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_More_Icon_Pressed, "Edit_Qwerty_Softkey_More_Icon_Pressed.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix,
               "Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Right_Fix, "EditQwertySoftkeyRightFix.9.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Right_Fix_Qwertyfix, "Edit_Qwerty_Softkey_Right_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Right_Press_Fix_Fix, "Edit_Qwerty_Softkey_Right_Press_Fix_Fix.png"),
    IMAGE_SLOT(Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix,
               "Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix.png"),
    IMAGE_SLOT(Edit_Softkey_More_Fix_Fix, "EditSoftkeyMoreFixFix.9.png"),
    IMAGE_SLOT(Edit_Softkey_More_Press_Fix_Fix, "Edit_Softkey_More_Press_Fix_Fix.png"),
    IMAGE_SLOT(IdleWallpaper, "IdleWallpaper.png"),
    IMAGE_SLOT(MorePanelBG, "MorePanelBG.9.png"),
    IMAGE_SLOT(MorePanelBGClosed, "MorePanelBGClosed.png"),
    IMAGE_SLOT(MorePanelBGPressed, "MorePanelBGPressed.png"),
    IMAGE_SLOT(PreviewImage, "Preview_Image.png"),
    IMAGE_SLOT(RssiIcon1, "RssiIcon1.png"),
    IMAGE_SLOT(RssiIcon2, "RssiIcon2.png"),
    IMAGE_SLOT(RssiIcon3, "RssiIcon3.png"),
    IMAGE_SLOT(RssiIcon4, "RssiIcon4.png"),
    IMAGE_SLOT(RssiIcon5, "RssiIcon5.png"),
    IMAGE_SLOT(RssiIcon6_AirplaneMode, "RssiIcon6_AirplaneMode.png"),
    IMAGE_SLOT(RssiIcon7_NetworkSearch, "RssiIcon7_NetworkSearch.png"),
    IMAGE_SLOT(RssiIcon8_NosimMode, "RssiIcon8_NosimMode.png"),
    IMAGE_SLOT(RssiIcon9_Noservice, "RssiIcon9_Noservice.png"),
    IMAGE_SLOT(SoftKeyLeftIcon, "SoftKeyLeftIcon.png"),
    IMAGE_SLOT(SoftKeyLeftText, "SoftKeyLeftText.png"),
    IMAGE_SLOT(SoftKeyRightIcon, "SoftKeyRightIcon.png"),
    IMAGE_SLOT(SoftKeyRightText, "SoftKeyRightText.png"),
    IMAGE_SLOT(StatusBarBGHeader, "StatusBarBGHeader.9.png"),
    IMAGE_SLOT(StatusBarBGTitlePage, "StatusBarBGTitlePage.9.png"),
    IMAGE_SLOT(StatusBarHorizontal, "StatusBarHorizontal.png"),
    IMAGE_SLOT(StatusBarVertical, "StatusBarVertical.png"),
    IMAGE_SLOT(TabBG, "TabBG.9.png"),
    IMAGE_SLOT(TabEditBG, "TabEditBG.png"),
    IMAGE_SLOT(TabEditImage, "TabEditImage.png"),
    IMAGE_SLOT(TabFocusBG, "TabFocusBG.9.png"),
    IMAGE_SLOT(TabWcAppTab, "TabWcAppTab.png"),
    IMAGE_SLOT(TabWcHeader, "TabWcHeader.png"),
    IMAGE_SLOT(TabWcAppTab_W, "TabWcAppTab_W.png"),
    IMAGE_SLOT(TabWcAppTab_WF, "TabWcAppTab_WF.png"),
    IMAGE_SLOT(TabWcHeader_W, "TabWcHeader_W.png"),
    IMAGE_SLOT(ThumbnailImage, "Thumbnail.png"),
};
// Family 1 only.
const SlotImage kFeatureTouchSlots[] = {
    IMAGE_SLOT(MainMenuIndiHorizontal, "MainMenuIndiHorizontal.png"),
    IMAGE_SLOT(MainMenuIndiVertical, "MainMenuIndiVertical.png"),
    IMAGE_SLOT(MainMenuIndiIdleHorizontal, "MainMenuIndiIdleHorizontal.png"),
    IMAGE_SLOT(MainMenuIndiIdleVertical, "MainMenuIndiIdleVertical.png"),
    IMAGE_SLOT(MainMenuPageBarBtn, "MainMenuPageBarBtn.png"),
    IMAGE_SLOT(MainMenuPageBarBtnPressed, "MainMenuPageBarBtnPressed.png"),
};
#undef IMAGE_SLOT

// Style elements by index of the record's Style array; 21 has no element.
constexpr const char* kStyleElements[kPallatix3StyleCount] = {
    "Style_B043L5P", "Style_B043L6P", "Style_B095L1", "Style_B095L4", "Style_B021",    "Style_B031L1",
    "Style_B043L1",  "Style_B043L2",  "Style_B095L2", "Style_B095L3", "Style_B043L1P", "Style_B043L2P",
    "Style_B043L3P", "Style_B043L4P", "Style_B082L1", "Style_B083L1", "Style_B084L1",  "Style_B097L1",
    "Style_W283L1",  "Style_W284L1",  "Style_W284L2", nullptr,        "Style_B111",    "Style_B112L1",
    "Style_B112L2",  "Style_B113L1",  "Style_B113L2", "Style_B114L1", "Style_B115L1",  "Style_B116L1",
    "Style_B117L1",  "Style_B118L1",
};

// Takes the 1-based icon number. Icon 7 gives string 4857 in both families; icon 34 gives 4884 in
// family 1 but 4921 in family 2.
std::string IconElement(ProjectType projectType, int icon)
{
    const int id = projectType == PROJECT_ORMO_1X && icon == 34 ? kOrmo1Icon34NameId : kIconNameIds + icon;
    return std::string(ResourceString(id));
}

// Concatenates empty elements in document order. The families differ in three places: the extra
// page-indicator slots, the element name of icon 34, and how many styles follow at the end.
std::string ThemeSkeleton(ProjectType projectType)
{
    const bool featureTouch = projectType == PROJECT_FEATURE_TOUCH;
    std::string xml =
        std::string(kHeader) + "<ZorvaneThemePallatix3><Version/><Name/>" + Leaf("Lcd", {"width", "height"});
    for (int n = 1; n <= kBatteryIconCount; ++n)
        xml += SlotLeaf("BatteryIcon" + std::to_string(n));
    for (const SlotImage& slot : kSlots)
        xml += SlotLeaf(slot.element);
    if (featureTouch) {
        for (const SlotImage& slot : kFeatureTouchSlots)
            xml += SlotLeaf(slot.element);
    }
    for (int icon = 1; icon <= kMainMenuIconCount; ++icon)
        xml += SlotLeaf(IconElement(projectType, icon));
    for (const char* ringtone : {"EmailRingtone", "MessageRingtone", "VideocallRingtone", "VoicecallRingtone"})
        xml += Leaf(ringtone, {"src"});
    // Family 2 stops at kFeatureTouchFirstStyle, so the styles from that index on must stay at the
    // end of the style table; a common style added behind them would be missing from family-2
    // themes.
    const int styles = featureTouch ? kPallatix3StyleCount : kFeatureTouchFirstStyle;
    for (int k = 0; k < styles; ++k) {
        // The null entry holds index 21 so that later names keep their record index; it must be
        // skipped, as no string can be built from it.
        if (kStyleElements[k])
            xml += Leaf(kStyleElements[k], {"color", "opacity"});
    }
    return xml + "</ZorvaneThemePallatix3>\n";
}

// A font is two leaves inside one named element: name, size and style in the first, the colour
// split into red, green and blue in the second.
std::string FontNode(std::string_view name)
{
    return "<" + std::string(name) + ">" + Leaf("Font", {"name", "size", "style"}) +
           Leaf("Color", {"red", "green", "blue"}) + "</" + std::string(name) + ">";
}

// The element names follow the fields of Pallatix3ProjectRecord that FillProject assigns, letter
// for letter. TargetInfo is opened early and closed only after ListInfo, so a new section for the
// target has to go between those two points.
std::string ProjectSkeleton()
{
    std::string xml = std::string(kHeader) + "<ThemePallatix3Project><Version/>";
    xml += "<ProjectInfo><Name/><FileName/><AutoCreate/></ProjectInfo>";
    xml +=
        "<TargetInfo><TargetName/><InputType/><Platform/>" + Leaf("IndicatorInfo", {"posx", "posy", "width", "height"});
    xml += Leaf("BackgroundColorInfo", {"color", "opacity"});
    xml += "<IdleInfo>" + Leaf("RSSIIconSize", {"width", "height"}) + Leaf("BatteryIconSize", {"width", "height"}) +
           "</IdleInfo>";
    xml += "<MainmenuInfo><MainmenuNum/>" + Leaf("MenuIconSize", {"width", "height"}) + FontNode("MainmenuTitleFont");
    // The number of leaves is the same constant that bounds the position loop in FillProject,
    // which assigns every one of them even when the grid has fewer cells.
    xml += MenuIconPosLeaves(kMenuIconPositions);
    xml += "</MainmenuInfo><ShortCutMenu>" + FontNode("ShortCutMenuTitleFont");
    // Three shortcut positions, numbered from 1 here and from 0 in the record; the loop in
    // FillProject must keep the same count.
    for (int n = 1; n <= 3; ++n)
        xml += Leaf("ShortCutMenuIconPos" + std::to_string(n), {"posx", "posy"});
    xml += "</ShortCutMenu><ListInfo><StyleSkin/>" + FontNode("FocusTabFontInfo") + FontNode("UnfocusTabFontInfo");
    xml += "<PageTitleHeight/>" + FontNode("PageTitleFontInfo") + FontNode("HeaderFontInfo") + "<ListItemHeight/>";
    xml += FontNode("ListFontInfo") + "<MorepanelItmeHeight/>" + FontNode("MorepanelMenuFontInfo");
    xml += "<QuickpanelMenuFontSize/><QuickpanelMenuStartYPos/><QuickpanelNotiStartYPos/><QuickpanelNotiHeight/>";
    xml += Leaf("InputModeSoftkeySize", {"width", "height"}) + FontNode("SoftkeyFontInfo");
    xml += Leaf("ListBackgroundColorInfo", {"color", "opacity"}) + "</ListInfo></TargetInfo>";
    xml += "<ORMOExportInfo>" + SlotLeaf("MainmenuIcon") + SlotLeaf("LaunchImage") + Leaf("manifest", {"src"});
    return xml + "</ORMOExportInfo></ThemePallatix3Project>\n";
}

int Scaled(double value, ScreenSize lcd)
{
    return std::max(1, int(std::lround(value * lcd.width / 240.0)));
}

// The main-menu grid of a screen: columns, rows and the icon positions.
struct Grid {
    int columns, rows;
    // Returns the top left corner of icon i, counted from 0 along the rows, centred in its column;
    // icon is the icon's width. On 240 x 400 with 3 x 4 cells the pitches are 80 and (400 - 50 -
    // 81) / 4 = 67, so icon 5 at a width of 50 lands at x = 160 + 15 = 175, y = 50 + 67 = 117.
    QPoint Position(int i, ScreenSize lcd, int icon) const
    {
        // Integer division drops the remainder, so the grid can end a few pixels short of the
        // right edge but does not run past it.
        const int pitchX = lcd.width / columns;
        // Between the page bar and the dock; a row holds the icon and its title.
        const int top = Scaled(50, lcd);
        const int pitchY = (lcd.height - top - Scaled(81, lcd)) / rows;
        return {(i % columns) * pitchX + (pitchX - icon) / 2, top + (i / columns) * pitchY};
    }
};

// 480 and wider gives 4 x 4; narrower screens give 3 x 4 when taller than 320 and 3 x 3 otherwise.
// Both limits are real pixels, not scaled ones.
Grid GridOf(ScreenSize lcd)
{
    if (lcd.width >= 480)
        return {4, 4};
    return lcd.height > 320 ? Grid {3, 4} : Grid {3, 3};
}

// On "KEL3" every cell carries its icon and title backgrounds, 72 pixels tall from 3 above the
// icon: rows closer than that would hide each title under the next row's backgrounds.
Grid Kel3GridOf(ScreenSize lcd)
{
    Grid grid = GridOf(lcd);
    // The same space that Grid::Position divides among its rows; the margins 50 and 81 must be
    // changed in both places together.
    const int available = lcd.height - Scaled(50, lcd) - Scaled(81, lcd);
    // Asks for 76 scaled pixels a row, a little over the 72 of the backgrounds. On 240 x 400, 269
    // / 76 allows 3 of the 4 rows; on 240 x 320, 189 / 76 allows 2 of 3. The clamp leaves at least
    // one row and does not exceed the normal grid.
    grid.rows = std::clamp(available / Scaled(76, lcd), 1, grid.rows);
    return grid;
}

// Takes w and h in 240-wide units and scales them itself, so callers must not pass lengths that
// are already scaled.
QImage Button(ScreenSize lcd, int w, int h, const QColor& color, bool pressed)
{
    return ButtonImage(Scaled(w, lcd), Scaled(h, lcd), color, pressed);
}

// The images of one template and the record values they give; shared by its theme variants.
struct Pallatix3Images {
    Pallatix3ThemeRecord record {}; // slots, icons and sizes
    // One and a half screens wide; a screen-wide view such as the preview has to cut out a part.
    QImage wallpaper;
    // Zero-based: entry i is icon i + 1.
    std::vector<QImage> icons;
};

// Puts each image under its file name and hands over the record slot that belongs to it. The
// battery and main-menu icons come first, then the slot tables, then the preview, which needs the
// finished wallpaper and icons. Family-1 images are made for every template, even where just
// family 2 is written, and the theme step drops their slots there.
Pallatix3Images WriteImages(CTemplateImages& images, const ShowcaseStyle& style, ScreenSize lcd, const SkinColors& skin)
{
    Pallatix3Images result;
    Pallatix3ThemeRecord& r = result.record;
    const Palette& c = style.palette;
    // The family-2 metrics serve both families, because the theme variants of a folder share one
    // set of images.
    const HandsetMetrics m = MetricsOf(PROJECT_ORMO_1X, lcd);
    const int indicator = m.indicator.height();
    for (int n = 1; n <= kBatteryIconCount; ++n)
        images.Put("BatteryIcon" + std::to_string(n) + ".png",
                   BatteryIcon(n, m.batteryIcon.width(), m.batteryIcon.height(), c), r.BatteryIcon[n - 1]);
    result.wallpaper = WithDockShade(Wallpaper(style, lcd.width * 3 / 2, lcd.height));
    for (int icon = 1; icon <= kIconsWithImages; ++icon) {
        // The longest name, MainMenuIcon34.png, takes 18 characters and the terminator, well
        // inside the buffer. The two-digit padding gives MainMenuIcon01.png for the first icon.
        char name[32];
        std::snprintf(name, sizeof name, "MainMenuIcon%02d.png", icon);
        // PallatixAppGlyph is asked with a zero-based index while AppIcon gets the 1-based number,
        // hence icon - 1 in one argument and icon in the other.
        const QImage image =
            AppIcon(style, PallatixAppGlyph(PROJECT_ORMO_1X, icon - 1), icon, m.menuIcon.width(), m.menuIcon.height());
        images.Put(name, image, r.MainMenuIcon[icon - 1]);
        result.icons.push_back(image);
    }
    // Draws an element by its name, and the first matching rule wins. The exact names starting
    // with Edit_ must therefore be tested before the Edit_ prefix further down, or they would turn
    // into plain buttons. A name without a rule yields a null image, so those slots depend on
    // SkinImage.
    const auto draw = [&](std::string_view element) -> QImage {
        const std::string_view name = element;
        if (name == "IdleWallpaper")
            return result.wallpaper;
        // The character after the eight of "RssiIcon" is the state, so RssiIcon6_AirplaneMode
        // gives 6. This reads a single digit; a state 10 would be taken as 1.
        if (name.starts_with("RssiIcon"))
            return SignalIcon(name[8] - '0', m.rssiIcon.width(), m.rssiIcon.height(), c);
        if (name == "StatusBarVertical")
            return StatusBar(lcd.width, indicator, Mix(c.dark, c.accent, 0.3));
        // The horizontal bar is as long as the screen is high, 400 pixels on 240 x 400, but keeps
        // the same indicator height.
        if (name == "StatusBarHorizontal")
            return StatusBar(lcd.height, indicator, Mix(c.dark, c.accent, 0.3));
        if (name == "Edit_List_Contact")
            return AppIcon(style, Glyph::Person, 1, Scaled(40, lcd), Scaled(40, lcd));
        if (name == "Edit_Qwerty_Softkey_More_Icon" || name == "Edit_Qwerty_Softkey_More_Icon_Pressed")
            return AppIcon(style, Glyph::Grid, name.ends_with("Pressed") ? 3 : 0, Scaled(24, lcd), Scaled(24, lcd));
        if (name == "TabEditImage")
            return AppIcon(style, Glyph::Memo, 2, Scaled(24, lcd), Scaled(24, lcd));
        // Fixed at 116 x 116 pixels on every screen, unlike the scaled images around it.
        if (name == "ThumbnailImage")
            return Wallpaper(style, 116, 116, 3);
        if (name.starts_with("MainMenuIndi"))
            return name.ends_with("Horizontal") ? Button(lcd, 60, 8, c.accent2, false)
                                                : Button(lcd, 8, 60, c.accent2, false);
        if (name.starts_with("Edit_") || name.starts_with("MainMenuPageBarBtn") || name.starts_with("TabWc") ||
            name == "TabEditBG") {
            // Searching for "Press" covers both spellings, as in MainMenuPageBarBtnPressed and
            // Edit_Softkey_More_Press_Fix_Fix; the suffix _WF adds TabWcAppTab_WF, which carries
            // neither.
            const bool pressed = name.find("Press") != std::string_view::npos || name.ends_with("_WF");
            // Matches TabWcHeader and TabWcHeader_W, which span the full 240 units; the other
            // buttons here are 60 wide.
            const bool wide = name.find("Header") != std::string_view::npos;
            return wide ? Button(lcd, 240, 36, skin.base, pressed) : Button(lcd, 60, 36, skin.base, pressed);
        }
        return {};
    };
    // Each slot takes the skin's own image if there is one, then a nine-patch for three soft keys,
    // and last the drawing by name. A skin that has a file thus overrides the drawn version.
    for (const SlotImage& slot : kSlots) {
        const std::string element = slot.element;
        // The preview is composed from the finished icons after this loop and stored then.
        if (element == "PreviewImage")
            continue;
        QImage image = SkinImage(slot.file, skin, lcd);
        // These three have .9.png files, so the plain button that draw would return lacks the
        // nine-patch margins. Whole names are compared, which leaves their _Qwertyfix relatives to
        // draw.
        if (image.isNull() && (element == "Edit_Qwerty_Softkey_Left_Fix" ||
                               element == "Edit_Qwerty_Softkey_Right_Fix" || element == "Edit_Softkey_More_Fix_Fix")) {
            const QImage body = ButtonImage(Scaled(60, lcd), Scaled(36, lcd), skin.base, false);
            const int edge = Scaled(10, lcd);
            image = NinePatch(body, QMargins(edge, edge, edge, edge), QMargins(edge, 2, edge, 2));
        }
        if (image.isNull())
            image = draw(element);
        images.Put(slot.file, image, r.*slot.field);
    }
    // No skin image is looked up for these; they are drawn in any case.
    for (const SlotImage& slot : kFeatureTouchSlots)
        images.Put(slot.file, draw(slot.element), r.*slot.field);
    // The preview: the first main-menu page over the wallpaper.
    const Grid grid = GridOf(lcd);
    // Cuts the middle screen width out of the wide wallpaper: on 240 pixels the wallpaper is 360
    // wide and the cut starts at 60.
    QImage preview = result.wallpaper.copy((result.wallpaper.width() - lcd.width) / 2, 0, lcd.width, lcd.height);
    {
        // The inner block ends the painter before the preview is passed on; a QImage should not be
        // handed around while a painter is still active on it.
        QPainter p(&preview);
        // Starts with icon 4, at index 3: a 3 x 4 grid shows icons 4 to 15 and a 4 x 4 grid 4 to
        // 19. The size test protects the vector if the grid grows or fewer icons are made.
        for (int i = 0; i < grid.columns * grid.rows && i + 3 < int(result.icons.size()); ++i) {
            const QPoint at = grid.Position(i, lcd, m.menuIcon.width());
            p.drawImage(at, result.icons[static_cast<std::size_t>(i + 3)]);
        }
    }
    images.Put("Preview_Image.png", preview, r.PreviewImage);
    return result;
}

// Sets every style of the record at full opacity, including those a family's skeleton leaves out.
// The tamblo flag changes the main-menu background and nothing else.
void SetStyles(Pallatix3ThemeRecord& r, const Palette& c, const SkinColors& skin, bool tamblo)
{
    const QColor white(255, 255, 255);
    // Parallel to kStyleElements: a position here is the style index there. Inserting or removing
    // a colour shifts all later ones, so index 21 keeps a filler although it has no element. Too
    // few entries would still compile and leave invalid colours at the end.
    const QColor colors[kPallatix3StyleCount] = {
        white,                     // 0 quick panel focus text
        Mix(white, c.accent, 0.3), // 1 quick panel unfocus text
        skin.text,                 // 2 soft key normal text
        white,                     // 3 soft key pressed text
        skin.text,
        skin.base,
        QColor(0x22, 0x22, 0x22),
        QColor(0x66, 0x6A, 0x72), // 4 to 7
        skin.light,
        skin.base,
        white,
        white,
        white,
        white,                                      // 8 to 13
        skin.light,                                 // the focused row, under the list's dark text
        UnderWhiteText(Mix(skin.base, white, 0.4)), // pressed looks under white texts
        UnderWhiteText(Mix(skin.base, white, 0.6)),
        skin.text, // 14 to 17
        white,
        skin.light,
        skin.base,                                  // 18 to 20
        QColor(0, 0, 0),                            // 21 (no element)
        tamblo ? QColor(0x00, 0x2F, 0x67) : c.dark, // 22 main-menu background
        Mix(c.light, c.accent, 0.15),
        Mix(c.light, c.accent, 0.3), // 23, 24 icon and text background
        Mix(c.accent, white, 0.2),
        Mix(c.accent, white, 0.35), // 25, 26 pressed
        c.dark,
        Mix(c.dark, c.accent, 0.5),
        c.dark,
        white,
        white, // 27 to 31; 31 is the page bar's button and its "Edit" over the dark main menu
    };
    for (int k = 0; k < kPallatix3StyleCount; ++k)
        SetColorStyle(r.Style[k], colors[k], 100);
}

// Fills the project record with geometry worked out from the same metrics and grid code as the
// images, so positions fit the icon sizes drawn. The platform string is both stored and used to
// choose the grid.
void FillProject(Pallatix3ProjectRecord& p, const std::string& name, const char* platform, ScreenSize lcd,
                 const char* skin, const Palette& c)
{
    const HandsetMetrics m = MetricsOf(PROJECT_ORMO_1X, lcd);
    auto& t = p.TargetInfo;
    p.Version.Assign("1.0");
    p.ProjectInfo.Name.Assign(name);
    p.ProjectInfo.FileName.Assign(names::kThemeFile);
    t.TargetName.Assign("TBD");
    t.InputType.Assign("touch");
    t.Platform.Assign(platform);
    t.IndicatorInfo.posx.AssignNumber(0);
    t.IndicatorInfo.posy.AssignNumber(0);
    t.IndicatorInfo.width.AssignNumber(m.indicator.width());
    t.IndicatorInfo.height.AssignNumber(m.indicator.height());
    t.BackgroundColorInfo.color.Assign("0X002F67");
    t.BackgroundColorInfo.opacity.AssignNumber(100);
    t.IdleInfo.RSSIIconSize.width.AssignNumber(m.rssiIcon.width());
    t.IdleInfo.RSSIIconSize.height.AssignNumber(m.rssiIcon.height());
    t.IdleInfo.BatteryIconSize.width.AssignNumber(m.batteryIcon.width());
    t.IdleInfo.BatteryIconSize.height.AssignNumber(m.batteryIcon.height());
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address.
    const Grid grid = std::string_view(platform) == "KEL3" ? Kel3GridOf(lcd) : GridOf(lcd);
    auto& menu = t.MainmenuInfo;
    // The number of cells on one page: on 240 x 400 that is 9 for "KEL3" and 12 otherwise.
    menu.MainmenuNum.AssignNumber(grid.columns * grid.rows);
    menu.MenuIconSize.width.AssignNumber(m.menuIcon.width());
    menu.MenuIconSize.height.AssignNumber(m.menuIcon.height());
    const QColor white(255, 255, 255);
    // Small enough that the longest titles fit their column and stay on the screen.
    SetProjectFont(menu.MainmenuTitleFont, Scaled(grid.columns == 4 ? 7.5 : 10, lcd), "normal", white);
    // Positions beyond the last cell repeat cell 0, so every record entry gets a place on the
    // grid. With 9 cells, entry 9 and those after it equal entry 0 instead of falling into a row
    // below the grid.
    for (int i = 0; i < kMenuIconPositions; ++i) {
        const QPoint at = grid.Position(i < grid.columns * grid.rows ? i : 0, lcd, m.menuIcon.width());
        menu.MenuIconPos[i].posx.AssignNumber(at.x());
        menu.MenuIconPos[i].posy.AssignNumber(at.y());
    }
    SetProjectFont(t.ShortCutMenu.ShortCutMenuTitleFont, Scaled(12, lcd), "normal", white);
    for (int i = 0; i < 3; ++i) {
        // Multiplying before dividing spreads the rounding: on 320 pixels the third column starts
        // at 640 / 3 = 213, not at 2 * 106 = 212.
        t.ShortCutMenu.ShortCutMenuIconPos[i].posx.AssignNumber(i * lcd.width / 3 +
                                                                (lcd.width / 3 - m.menuIcon.width()) / 2);
        t.ShortCutMenu.ShortCutMenuIconPos[i].posy.AssignNumber(lcd.height - m.menuIcon.height() - Scaled(18, lcd));
    }
    // The list row height below depends on the screen's shape, not its pixel count: the height is
    // converted to a 240-wide screen first. 480 x 800 counts as 400 and gets rows of 36 units, 72
    // pixels; 240 x 320 gets 28.
    auto& list = t.ListInfo;
    list.StyleSkin.Assign(skin);
    SetProjectFont(list.FocusTabFontInfo, Scaled(14, lcd), "bold", white);
    SetProjectFont(list.UnfocusTabFontInfo, Scaled(14, lcd), "normal", Mix(white, c.accent, 0.4));
    list.PageTitleHeight.AssignNumber(Scaled(30, lcd));
    SetProjectFont(list.PageTitleFontInfo, Scaled(15, lcd), "bold", QColor(0x22, 0x22, 0x22));
    SetProjectFont(list.HeaderFontInfo, Scaled(14, lcd), "bold", white);
    // Every row of the sample list lies above the soft keys.
    // The eight rows of the sample list and its header lie between the indicator and the soft keys.
    list.ListItemHeight.AssignNumber(Scaled(lcd.height * 240 / lcd.width <= 320 ? 28 : 36, lcd));
    SetProjectFont(list.ListFontInfo, Scaled(15, lcd), "normal", QColor(0x1E, 0x1E, 0x1E));
    list.MorepanelItmeHeight.AssignNumber(Scaled(40, lcd));
    SetProjectFont(list.MorepanelMenuFontInfo, Scaled(13, lcd), "normal", white);
    list.QuickpanelMenuFontSize.AssignNumber(Scaled(13, lcd));
    list.QuickpanelMenuStartYPos.AssignNumber(Scaled(40, lcd));
    list.QuickpanelNotiStartYPos.AssignNumber(Scaled(90, lcd));
    list.QuickpanelNotiHeight.AssignNumber(Scaled(70, lcd));
    list.InputModeSoftkeySize.width.AssignNumber(Scaled(60, lcd));
    list.InputModeSoftkeySize.height.AssignNumber(Scaled(36, lcd));
    SetProjectFont(list.SoftkeyFontInfo, Scaled(14, lcd), "bold", white);
    list.ListBackgroundColorInfo.color.Assign("0XFFFFFF");
    list.ListBackgroundColorInfo.opacity.AssignNumber(100);
    // No image is assigned to the export slots; they get an explicit size of 0 x 0.
    for (ImageSlotRecord* slot : {&p.ORMOExportInfo.MainmenuIcon, &p.ORMOExportInfo.LaunchImage}) {
        slot->width.AssignNumber(0);
        slot->height.AssignNumber(0);
    }
}

} // namespace

// Writes one folder: images first, then the themes, then the project. Without kel3Default,
// showcase must be 0 to 5, since it indexes kShowcaseSkins unchecked. With it, the skin is fixed
// and theme.xml becomes a family-1 theme.
void WritePallatix3Showcase(CDataWriter& out, int showcase, ScreenSize lcd, bool kel3Default)
{
    const std::string name(ResourceString(names::kPallatixShowcaseFirstId + showcase));
    // The suffix goes into the folder name alone; the theme, the project and the project's file
    // name keep the plain showcase name.
    const std::string folderName = kel3Default ? name + std::string(names::kKel3ShowcaseSuffix) : name;
    const std::filesystem::path folder = ShowcaseFolder(PROJECT_ORMO_1X, lcd, folderName);
    const ShowcaseStyle& style = PallatixShowcaseStyle(showcase);
    const char* skinName = kel3Default ? "Default Blue" : kShowcaseSkins[showcase];
    const SkinColors skin = SkinColorsOf(SkinIndexOf(skinName));
    CTemplateImages images(out, folder / names::kThemeData);
    const Pallatix3Images made = WriteImages(images, style, lcd, skin);
    // Limited to one screen size and to the normal folder, so that a showcase does not enter the
    // sheets again for each size or for its KEL3 folder.
    if (lcd == ScreenSize {240, 400} && !kel3Default) {
        out.AddToSheet("Wallpapers", "1 Pallatix3.0 " + name, made.wallpaper);
        // Counting from 100 gives all 34 names three digits, 100 to 133, so their order as text is
        // also the icon order.
        for (std::size_t i = 0; i < made.icons.size(); ++i)
            out.AddToSheet("Icons", "1 Pallatix3.0 " + name + " " + std::to_string(100 + i), made.icons[i]);
    }

    // Returns the fill callback for one theme variant. The two parameters are captured by value
    // because the returned callback outlives this call; the rest are references to locals of the
    // surrounding function, so the callback must not be kept beyond it.
    const auto theme = [&](ProjectType projectType, bool tamblo) {
        return [&, projectType, tamblo](Pallatix3ThemeRecord& r) {
            // Replaces the whole record, so it has to come before the assignments below. The copy
            // also means that slots cleared for one variant remain set for the next.
            r = made.record;
            r.Version.Assign("1.0");
            r.Name.Assign(name);
            r.Lcd.width.AssignNumber(lcd.width);
            r.Lcd.height.AssignNumber(lcd.height);
            SetStyles(r, style.palette, skin, tamblo);
            if (projectType != PROJECT_FEATURE_TOUCH) {
                // Family 2 has none of the family-1 slots; its page applications end before icon 34.
                for (const SlotImage& slot : kFeatureTouchSlots)
                    r.*slot.field = {};
            }
            // Index 33 is icon 34. Just this variant's slot is emptied; the image file stays, as
            // the other themes in the folder use it.
            if (tamblo)
                r.MainMenuIcon[33] = {};
        };
    };
    const bool featureTouchSize = lcd.width == 240;
    const std::string themeFile(names::kThemeFile);
    if (kel3Default) {
        SavePallatix3Theme(out, images.Folder(), themeFile, ThemeSkeleton(PROJECT_FEATURE_TOUCH), PROJECT_FEATURE_TOUCH,
                           theme(PROJECT_FEATURE_TOUCH, false));
    } else {
        SavePallatix3Theme(out, images.Folder(), themeFile, ThemeSkeleton(PROJECT_ORMO_1X), PROJECT_ORMO_1X,
                           theme(PROJECT_ORMO_1X, false));
    }
    // Applies to the KEL3 folder as well, which on 240-wide screens therefore holds family-1
    // content under both theme.xml and the KEL3 file name.
    if (featureTouchSize) {
        SavePallatix3Theme(out, images.Folder(), std::string(names::kThemeKel3File),
                           ThemeSkeleton(PROJECT_FEATURE_TOUCH), PROJECT_FEATURE_TOUCH,
                           theme(PROJECT_FEATURE_TOUCH, false));
        if (lcd == ScreenSize {240, 400})
            SavePallatix3Theme(out, images.Folder(), std::string(names::kThemeTambloFile),
                               ThemeSkeleton(PROJECT_FEATURE_TOUCH), PROJECT_FEATURE_TOUCH,
                               theme(PROJECT_FEATURE_TOUCH, true));
    }
    // Also decides the grid in FillProject: "KEL3" gets the one with fewer rows.
    const char* platform = kel3Default ? "KEL3" : "KEL1";
    // The project goes into the template folder itself, while the themes go to the folder of the
    // images. The callback receives a record pointer for each project version, and the Pallatix 3
    // one is filled here.
    SavePallatixProject(out, folder, name + std::string(names::kTemplateExtension), ProjectSkeleton(), PROJECT_ORMO_1X,
                        [&](Pallatix3ProjectRecord* p, Pallatix4ProjectRecord*) {
                            FillProject(*p, name, platform, lcd, skinName, style.palette);
                        });
}

// Saves a theme that carries colours but no image slots. It takes the family-1 type because its
// skeleton lists the complete style set, including the styles family 2 leaves out.
void WriteSkinColorFile(CDataWriter& out, const std::filesystem::path& folder, const std::string& name,
                        const SkinColors& skin, ScreenSize lcd)
{
    std::string skeleton =
        std::string(kHeader) + "<ZorvaneThemePallatix3><Version/><Name/>" + Leaf("Lcd", {"width", "height"});
    for (const char* element : kStyleElements) {
        if (element)
            skeleton += Leaf(element, {"color", "opacity"});
    }
    skeleton += "</ZorvaneThemePallatix3>\n";
    // SetStyles wants a palette beside the skin, so one is mixed from the skin's own colours. The
    // result depends on the skin alone and not on any showcase; the last entry is the base colour
    // blended with black.
    const Palette palette {skin.light, skin.base,  skin.base,
                           skin.light, skin.light, Mix(skin.base, QColor(0, 0, 0), 0.45)};
    SavePallatix3Theme(out, folder, std::string(names::kSkinColorFile), skeleton, PROJECT_FEATURE_TOUCH,
                       [&](Pallatix3ThemeRecord& r) {
                           r.Version.Assign("1.0");
                           r.Name.Assign(name);
                           r.Lcd.width.AssignNumber(lcd.width);
                           r.Lcd.height.AssignNumber(lcd.height);
                           SetStyles(r, palette, skin, false);
                       });
}
