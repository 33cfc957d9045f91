#pragma once

// The common-services object: a value member of every screen renderer, and a bag of services
// that any part builds as a local for one call.
//
// The services read record fields (Data/RecordParts.h) at the point of use, work on image files
// and measure texts. Record fields are UTF-8 texts; numbers in them are their leading decimal
// integer (0 when there is none). Names read from records are resolved inside their folder: a
// name that would leave it is treated as a missing file. Parsing never fails.

#include "Data/CanvasZoom.h"
#include "Data/NonTouchChromeStyles.h"
#include "Data/PallatixChrome.h"
#include "Data/RecordParts.h"
#include "Data/ThemeValues.h"
#include "Platform/Clock.h"
#include "Platform/FixedField.h"
#include "Qmg/QmgEncoder.h"

#include <array>
#include <concepts>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class CPainter;
class QImage;
enum class ImageFileUse; // Data/ImageFile.h
struct NonTouchProjectRecord;
struct NonTouchStyleItem;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

// The outcome of a QMG conversion. Conversions run on the export worker, which shows no message:
// a failure names its string-table message, and the text that follows it, for the caller on the
// UI thread to show.
struct QmgConversionResult {
    bool ok = false;
    int messageId = 0;           // 0 on success
    std::string messageArgument; // appended to the message (the path of a missing file), or empty

    explicit operator bool() const { return ok; }
    // The message as the user reads it; empty on success.
    std::string MessageText() const;
};

// What an image import does when the target folder already holds a file of the chosen name.
enum class ImageImportClash {
    Replace,
    KeepBoth, // the new file is copied as "copy-" + its name
    Cancel,
};
// The caller's answer to such a clash (on the UI thread, the user's).
using ImageImportClashPolicy = std::function<ImageImportClash()>;

enum class ImageImportResult {
    Imported,
    ChosenFileMissing, // the chosen file is not there (any more)
    Cancelled,
    Failed, // a name that would leave the folder, or a copy that could not be written
};

// A style item of the feature-phone theme: a colour with its brightness step and opacity.
template <class Item>
concept NonTouchStyleFields = requires(const Item& item)
{
    {
        item.red.Text()
        } -> std::convertible_to<std::string_view>;
    {
        item.green.Text()
        } -> std::convertible_to<std::string_view>;
    {
        item.blue.Text()
        } -> std::convertible_to<std::string_view>;
    {
        item.Brightness.Text()
        } -> std::convertible_to<std::string_view>;
    {
        item.Opacity.Text()
        } -> std::convertible_to<std::string_view>;
};

class CThemeCommon {
public:
    void SetImageFolder(std::filesystem::path folder) { m_strImageFolder = std::move(folder); }
    void SetResourceFolder(std::filesystem::path folder) { m_strResourceFolder = std::move(folder); }
    const std::filesystem::path& ImageFolder() const { return m_strImageFolder; }
    const std::filesystem::path& ResourceFolder() const { return m_strResourceFolder; }

    // ---- Record fields into drawing values
    // Red, green and blue 0 to 255 (clamped), alpha 255.
    static ArgbColor ParseColor(const RgbRecord& rgb);
    // Brightness -20 to 20 and opacity 0 to 100, both clamped.
    template <NonTouchStyleFields Item>
    static ThemeColor ParseColorStyle(const Item& item);
    // A style item with the font record that follows it.
    template <NonTouchStyleFields Item>
    static ThemeFont ParseThemeFont(const Item& style, const FontRecord& font);
    static ThemeFont ParseProjectFont(const ProjectFontRecord& font);
    static ThemeFontFace ParseFontFace(const FontRecord& font);
    // "normal" 0, "bold" 1, "italic" 2, "outline" -1, in any case; any other text 0.
    static int ParseFontStyleCode(std::string_view style);
    // "0x" and six hexadecimal digits, red first: characters 2 to 7 are the digits, a character
    // that is no digit (or is missing) counts as 0. An empty text is transparent white.
    static ArgbColor ParseHexColor(std::string_view text);
    static ThemeRect ParseRect(const RectRecord& rect);
    static PixelSize ParseSize(const SizeRecord& size);
    // A Pallatix colour style: the colour by ParseHexColor, the opacity as a number, brightness 0.
    static ThemeColor ParseColorStyleRecord(const ColorStyleRecord& style);
    static ThemePoint ParsePosition(const PositionRecord& position);
    // Values outside -999 to 9999 are clamped to that range, which fits the fields.
    static void FormatPosition(int x, int y, PositionRecord& position);
    static ThemeImageFile ParseImageFile(const NonTouchImageRecord& image);
    static std::string GetImageRecordName(const ImageSlotRecord& slot);
    static PixelSize GetImageRecordSize(const ImageSlotRecord& slot);
    static void CopyImageRecord(const ImageSlotRecord& source, ImageSlotRecord& destination);
    static ThemeAnimInfo ParseAnimInfo(const AnimObjectHeader& header);
    static ThemeAnimFrame ParseAnimFrame(const AnimFrameRecord& frame);

    // ---- Geometry
    // True when the point (target pixels) lies in the rectangle (design pixels) mapped through the
    // zoom as the painter maps it. Right and bottom edges are outside.
    static bool HitTestRect(CanvasZoom zoom, int px, int py, int x, int y, int width, int height);
    // Grows bounds by an element; left and top never become positive through it, right and
    // bottom grow to at least minRight and minBottom.
    static void ExtendBounds(ThemeBounds& bounds, int x, int y, int width, int height, int minRight, int minBottom);

    // ---- Codes
    // 128 wide: 0, 176: 1, 240: 2 when 320 high else 3, 320: 4, 480: 5, any other width: 2.
    static int GetScreenClass(int lcdWidth, int lcdHeight);
    // "2.0.4 (Build 3918)" with the build number, "2.0.4" without.
    static std::string GetProgramVersion(bool withBuild);
    // Platform codes compared exactly: a feature phone's (fallback 2), a Pallatix 3.0 project's
    // (fallback 0) and any code of the touch families (fallback 0).
    static int GetNonTouchPlatformIndex(std::string_view platform);
    static int GetPallatixPlatformIndex(std::string_view platform);
    static int GetPlatformIndexFromCode(std::string_view platform);
    // The feature-phone theme's TimeInfoType is "image": the idle clock is drawn from images.
    static bool IsIdleTimeImage(std::string_view timeInfoType);
    // The feature-phone theme's MainMenuOrderingType is "application" (not "position").
    static bool IsMainMenuOrderedByApp(std::string_view orderingType);
    // The project's TargetName is exactly the model.
    static bool IsTargetModel(std::string_view targetName, std::string_view model);
    // The ormo export information names a main-menu icon, a launch image and a manifest.
    static bool IsOrmoExportInfoSet(const ImageSlotRecord& mainmenuIcon, const ImageSlotRecord& launchImage,
                                    std::string_view manifest);

    // ---- Image files (ThemeCommonImageFiles.cpp)
    // The decoded image's size; 0 x 0 when the file cannot be loaded as an image. An image too
    // large for the decoder gives the size its header names.
    static PixelSize GetImageSize(const std::filesystem::path& path);
    // "BMP", "PNG", "JPEG" or "GIF" from the file's content; empty for any other content (also
    // for a damaged image; one too large for the decoder has its header's format).
    static std::string GetImageFormatName(const std::filesystem::path& path);
    // The size of the intro screen's picture (picture 334 in the resource folder's "Intro"
    // folder); 0 x 0 when it is missing.
    PixelSize GetIntroBitmapSize() const;
    // A regular file named name in folder can be opened for reading.
    static bool FileExists(const std::filesystem::path& folder, std::string_view name);
    static bool ImageHasSize(const std::filesystem::path& folder, std::string_view name, int width, int height);
    // Every pixel of the outermost rows and columns has alpha 0; false when it cannot be loaded.
    static bool HasTransparentBorder(const std::filesystem::path& path);
    // Checks a file name being typed and mends it in place: characters of the forbidden set are
    // removed wherever they are, and so are leading digits. False (after telling the user) when
    // anything was removed. Characters outside the 7-bit range are never refused.
    static bool IsFileNameValid(std::string& name);
    // Savers: false when the type has no encoder or the file could not be written; a failed save
    // leaves an existing file as it was.
    [[nodiscard]] static bool SaveBitmapAsPng(const QImage& bitmap, const std::filesystem::path& path);
    [[nodiscard]] static bool SaveBitmapAs(const QImage& bitmap, const std::filesystem::path& path,
                                           std::string_view mimeType);
    // A copy scaled to exactly width x height, in the source's format (other formats as PNG). The
    // target may be the source itself. The first form saves it as the user's own image.
    [[nodiscard]] static bool SaveThumbnail(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                            const std::filesystem::path& targetFolder, std::string_view targetName,
                                            int width, int height);
    [[nodiscard]] static bool SaveThumbnail(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                            const std::filesystem::path& targetFolder, std::string_view targetName,
                                            int width, int height, ImageFileUse use);
    // A copy scaled to fit the box with its aspect ratio, the scale cut down to two decimals
    // (an image so long that the cut scale is 0 takes the exact scale); each side keeps at least
    // one pixel. *savedSize receives the size written.
    [[nodiscard]] static bool SaveImageScaledToFit(const std::filesystem::path& sourceFolder,
                                                   std::string_view sourceName,
                                                   const std::filesystem::path& targetFolder,
                                                   std::string_view targetName, int boxWidth, int boxHeight,
                                                   PixelSize* savedSize = nullptr);
    // The source scaled by its longer side, centred on the canvas "TransparentBG.png" of the
    // resource folder, and the centre width x height of that canvas saved in the source's format.
    // False when the source or the canvas cannot be loaded, the canvas is smaller than the cut,
    // or the file cannot be written.
    [[nodiscard]] static bool SaveImageOnCanvas(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                                const std::filesystem::path& targetFolder, std::string_view targetName,
                                                const std::filesystem::path& resourceFolder, int width, int height);
    // Copies the file chosen at chosenPath (named fileName) into the target folder and stores its
    // name, format and size in image. When the folder already holds a file of that name, onClash
    // decides (once): replace it, keep it and copy as "copy-" + fileName, or cancel. Nothing is
    // stored unless the result is Imported; a file already in the target folder is not copied,
    // only measured. Asks nobody itself, so it may run on any thread.
    [[nodiscard]] static ImageImportResult
    ImportImageFile(std::string_view fileName, const std::filesystem::path& chosenPath, NonTouchImageRecord& image,
                    const std::filesystem::path& targetFolder, const ImageImportClashPolicy& onClash);
    // Opens a file, a folder or a web address with the desktop's program for it.
    static bool OpenWithShell(std::string_view target);

    // ---- QMG conversion (ThemeCommonQmg.cpp)
    // The encoder settings of this object's conversions: mode 0 lossy or 1 lossless, level 0 to
    // 25, automatic level 1 on, dither strength 0 to 5 (values outside make conversions fail). All
    // are 0 after construction; the exporters set them before their first conversion.
    void SetQmgOptions(int mode, int level, int autoLevel, int dither);
    // The encoder's options made of the settings and the pixel type (0 to 7), all else 0.
    QmgEncodeOptions MakeQmgOptions(int pixelType) const;
    // Converts the image file at source into a QMG still image at target, which is replaced as a
    // whole (a failed conversion leaves an existing target as it was) without waiting for the
    // disk: targets are intermediate files that the export packs, and the package is what it
    // makes durable. Failures: 6012 with the
    // source path when it cannot be read, 6009 when it is no image the encoder reads, 6007 when
    // encoding or writing fails. threads: the encoder may search a large image on up to that
    // many threads (the caller's included); the file is the same for every count.
    QmgConversionResult CompressImageToQmg(const std::filesystem::path& source, const std::filesystem::path& target,
                                           int pixelType, int threads = 1) const;
    // Converts a frame animation whose frame files are named in folder into one QMG animation
    // file at target, replaced as a whole as above. The frame count is bounded by the frame array; with one
    // frame or none the first frame becomes a still image (6008 when it has no name). Failures:
    // 6012 with the path of a frame that cannot be read (or whose name leaves the folder), 6010
    // when the first frame is no image, 6011 when a frame is too large to encode, 6006 when the
    // animation cannot be made, a frame fails to encode or the file cannot be written. threads:
    // as above, for the still image of one frame.
    QmgConversionResult CompressAnimToQmg(const AnimObjectHeader& anim, const std::filesystem::path& folder,
                                          const std::filesystem::path& target, int pixelType, int threads = 1) const;
    // The two conversions above with the QMG file's bytes put into qmg instead of written to a
    // target, for an export that packs them from memory; the same failures but those of writing.
    // qmg is left as it was on failure.
    QmgConversionResult EncodeImageToQmg(const std::filesystem::path& source, std::string& qmg, int pixelType,
                                         int threads = 1) const;
    QmgConversionResult EncodeAnimToQmg(const AnimObjectHeader& anim, const std::filesystem::path& folder,
                                        std::string& qmg, int pixelType, int threads = 1) const;
    // Brightness "-1" for a colour whose mean of red, green and blue is below 128, else "1".
    static void SetBrightnessFromColor(NonTouchStyleItem& item);
    // The brightness of every style item of the theme and of the style part of every font item.
    static void SetExportBrightness(NonTouchThemeRecord& theme);

    // ---- Texts (ThemeCommonTexts.cpp)
    // The display name of a main-menu application key; the key itself when it is not known.
    static std::string GetMainMenuAppName(std::string_view key);
    // "Tue 29 May": English whatever the locale. "14:03": hours 00 to 23.
    static std::string FormatIdleDate(const LocalTime& time);
    static std::string FormatIdleTime(const LocalTime& time);
    // The size of a text in a font (opaque black), measured through a copy of the painter.
    static PixelSize MeasureFontText(CPainter painter, const FontRecord& font, std::string_view text);
    // Sizes in the project's fonts (DateFont, TimeFont, FocusIconFont); 0 x 0 without a font
    // (no project). Date and clock are those of the current clock.
    static PixelSize MeasureIdleDateText(const FontRecord* dateFont, const CPainter& painter);
    static PixelSize MeasureIdleTimeText(const FontRecord* timeFont, const CPainter& painter);
    static PixelSize MeasureMainMenuTitle(const FontRecord* titleFont, std::string_view key, const CPainter& painter);
    static PixelSize MeasureMenuItemText(const FontRecord* titleFont, std::string_view text, const CPainter& painter);
    // Write the measured size into a text area's width and height (DateObject, TimeObject or a
    // MenuTextPos entry). A clock drawn from images gets 0 x 0.
    static void UpdateIdleDateTextSize(const FontRecord* dateFont, NumberField& width, NumberField& height,
                                       const CPainter& painter);
    static void UpdateIdleTimeTextSize(const FontRecord* timeFont, std::string_view timeInfoType, NumberField& width,
                                       NumberField& height, const CPainter& painter);
    static void UpdateMainMenuTitleSize(const FontRecord* titleFont, std::string_view key, NumberField& width,
                                        NumberField& height, const CPainter& painter);
    // The stored area is narrower or lower than the measured text.
    static bool IsTextAreaTooSmall(const NumberField& width, const NumberField& height, PixelSize measured);

    // ---- Feature-phone chrome (ThemeCommonNonTouchChrome.cpp)
    // The chrome of the feature-phone screens: indicator bar, soft-key bar and the popup and list
    // style samples, in screen pixels that the painter zooms and offsets. Chrome images are files
    // of the image folder. The loaders and drawers need both record pointers and do nothing
    // without them.
    void LoadNonTouchSoftkeyStyle();
    void LoadNonTouchIndicatorStyle();
    void LoadNonTouchPopupStyle();
    // The rectangle filled with the style's colour moved by its brightness, at its opacity.
    static void FillRectWithColorStyle(const ThemeColor& style, CPainter painter, int x, int y, int width, int height);
    // An image of the painter's folder stretched into the rectangle through a colour matrix that
    // takes the style's colour, brightness and opacity.
    static void DrawTintedImage(const ThemeColor& style, CPainter painter, std::string_view name, int x, int y,
                                int width, int height);
    // Sets the painter's font to the theme font and its next text colour to the font's colour
    // moved by its brightness, at its opacity.
    static void SetThemeTextFont(CPainter& painter, const ThemeFont& font);
    // The theme's BackgroundOverlay over the whole screen (mode 1) or the two bars (mode 0); any
    // other mode draws nothing.
    void FillNonTouchBackground(int mode, CPainter painter) const;
    // The indicator bar, then the soft-key bar.
    void DrawNonTouchChrome(bool noCentre, bool transparent, CPainter painter);
    // Both bars record where their items were drawn, for the next hit test.
    void DrawNonTouchIndicatorBar(CPainter painter);
    // noCentre hides the centre image; transparent draws the bar's background and effect with
    // alpha 0 (the loaded style keeps its opacities).
    void DrawNonTouchSoftkeyBar(bool noCentre, bool transparent, CPainter painter);
    // Dims the screen and draws the popup sample or the list sample (any value but None and
    // Popup); None draws nothing. The samples record nothing and draw no selection frames.
    void DrawNonTouchStyleSample(StyleSample sample, CPainter painter) const;
    // Ids 64 to 68 select in the soft-key bar, 69 to 72 in the indicator bar; any other id clears
    // both selections. The name plays no part.
    void SetNonTouchChromeSelection(std::string_view name, NonTouchKind id);
    // The component id at a point relative to the screen origin in target pixels, against the
    // rectangles of the last draw scaled by zoom; -1 for none. The selections are left as found:
    // SetNonTouchChromeSelection makes the answer the selection.
    NonTouchKind HitTestNonTouchChrome(CanvasZoom zoom, bool noCentre, int px, int py) const;
    // Writes the theme record's PreviewImage: "IdlePreview.png" for a platform of index 2, else
    // "MainMenuPreview.png", type "PNG", and the size of that file in the image folder.
    void SetNonTouchPreviewImage();

    // ---- Pallatix chrome (ThemeCommonPallatix3Chrome.cpp, ThemeCommonPallatix4Chrome.cpp)
    // Status bars, page bars, page indicators and shortcut menus of the Pallatix screens, in
    // screen pixels that the painter zooms and offsets. Chrome images are files of the image
    // folder, measured there. The Pallatix 3.0 operations need both Pallatix 3.0 record pointers,
    // the Pallatix 4.0 ones both Pallatix 4.0 pointers, and do nothing (or answer none) without.
    // Drawing records the rectangles that the next hit test and focus frame use.
    void SetPallatix3StatusBarImages(PallatixStatusScreen screen);
    void LoadPallatix3ImageSlots();
    // Status bar, signal, battery and clock images; frames the selected icon unless noFrame.
    void DrawPallatix3StatusBar(CPainter painter, bool noFrame);
    // The idle page bar of the platforms other than "KEL3", the idle page bar of "KEL3" and the
    // main-menu page bar. Page counts are held to 0 to 8 (the page images there are).
    void DrawPallatix3PageBar(int focusedPage, int pageCount, bool fill, CPainter painter);
    void DrawPallatix3IdlePageBar(int focusedPage, int pageCount, CPainter painter);
    void DrawPallatix3MainMenuPageBar(int focusedPage, int pageCount, bool fill, CPainter painter);
    // Keypad, Contacts and Messages of the platforms other than "KEL3"; the "KEL3" shortcut menu.
    void DrawPallatix3ShortcutMenuItems(bool background, bool labels, CPainter painter);
    void DrawPallatix3ShortcutMenu(bool mainMenu, bool labels, bool pressed, CPainter painter);
    // Type -1 clears, 3 and 4 pick the signal or battery image shown (a value outside the slots
    // is ignored), 5 to 11 select a shortcut item or (on "KEL3") a page-bar element; a value that
    // names no element is ignored.
    void SelectPallatix3Element(int type, int value);
    void DrawPallatix3MainMenuFocus(CPainter painter);
    void DrawPallatix3PageBarFocus(CPainter painter) const;
    // Point relative to the screen origin in target pixels, rectangles mapped through the zoom.
    // These answer and select nothing: the screens make the answer the selection.
    // The indicator bar answers -1 outside it, 3 or 4 on an icon, else the current selection.
    int HitTestPallatix3IndicatorBar(CanvasZoom zoom, int px, int py) const;
    // The shortcut item under the point; -1 for none.
    int HitTestPallatix3ShortcutMenu(CanvasZoom zoom, int px, int py) const;
    // The page-bar element (index from 22) under the point; -1 for none. Unzoomed: the main-menu
    // screen passes LCD pixels.
    int HitTestPallatix3PageBar(int px, int py) const;

    void SetPallatix4StatusBarImages(PallatixStatusScreen screen, const std::filesystem::path& folder);
    void DrawPallatix4StatusBar(CPainter painter) const;
    // Counts outside 2 to 8 draw nothing (with the box the count is always 8).
    void DrawPallatix4PageIndicator(CPainter painter, int focusedPage, int pageCount, bool box) const;
    // The fixed row of the main-menu layout: the layout indices of its entries (the frame's dock
    // entries). Fewer than two entries draw nothing; more than five are cut to five. With
    // lastIcon the last drawn position shows the row's last-but-one icon, else its last one.
    void DrawPallatix4ShortcutIcons(std::span<const int> dockEntries, bool lastIcon, bool titles, CPainter painter);
    void SelectPallatix4ShortcutIcon(int type, int value);
    void DrawPallatix4ShortcutFocus(CPainter painter) const;
    // The dock icon drawn under the point; -1 for none. Selects nothing.
    int HitTestPallatix4ShortcutIcon(CanvasZoom zoom, int px, int py) const;

    // The records of the open Pallatix project, not owned; set by the renderers.
    Pallatix3ThemeRecord* m_pPallatix3Theme = nullptr;
    Pallatix3ProjectRecord* m_pPallatix3Project = nullptr;
    Pallatix4ThemeRecord* m_pPallatix4Theme = nullptr;
    Pallatix4ProjectRecord* m_pPallatix4Project = nullptr;
    Pallatix3ImageSlots m_Pallatix3Slots;
    ThemePoint m_ptIndicatorOrigin;                  // added to the indicator rectangles in their hit test
    int m_nIndicatorSelection = kPallatixSelectNone; // 3 signal, 4 battery
    ThemeRect m_rcIndicatorBar;
    ThemeRect m_rcSignalIcon;
    ThemeRect m_rcBatteryIcon;
    int m_nShortcutSelection = kPallatixSelectNone; // 0 to 2
    std::array<ThemeRect, kPallatix3ShortcutItems> m_rcShortcutItems {};
    int m_nPageBarSelection = kPallatixSelectNone; // component id - 22
    std::array<ThemeRect, kPageBarElementCount> m_rcPageBarElements {};
    int m_nIconsOnPage = 12;
    std::array<ThemeImageSlot, 2> m_Pallatix4StatusBar; // vertical, horizontal
    int m_nDockSelection = kPallatixSelectNone;
    std::array<ThemeRect, kPallatix4DockIcons> m_rcDockIcons {};
    int m_nDockIconsDrawn = 0; // the dock icons of the last draw, which the hit test tries

    // The records of the open feature-phone project, not owned; set by the renderers.
    NonTouchThemeRecord* m_pNonTouchTheme = nullptr;
    NonTouchProjectRecord* m_pNonTouchProject = nullptr;
    // Scale of the feature-phone chrome images: the LCD width divided by 240.
    float m_fChromeScale = 1.0f;
    NonTouchSoftkeyBar m_SoftkeyBar;
    NonTouchIndicatorBar m_IndicatorBar;
    NonTouchPopupStyle m_PopupStyle;
    NonTouchKind m_nNonTouchIndicatorSelection = NonTouchKind::None; // 69 to 72
    NonTouchKind m_nNonTouchSoftkeySelection = NonTouchKind::None;   // 64 to 68
    // Set while previews are written and the emulator paints: the chrome draws no frames.
    bool m_bNoSelection = false;

private:
    static int Number(std::string_view text);
    static int Number(std::string_view text, int low, int high);
    // A chrome image's size in the image folder, scaled by m_fChromeScale and cut to pixels.
    PixelSize ScaledChromeImageSize(std::string_view name) const;
    void DrawSoftkeyFrame(const NonTouchSoftkeyBar& bar, bool noCentre, CPainter& painter) const;
    void DrawSampleSoftkeyBar(std::string_view left, std::string_view right, CPainter& painter) const;
    void DrawPopupSample(CPainter& painter, int screenWidth, int screenHeight) const;
    void DrawListSample(CPainter& painter, int screenWidth, int screenHeight) const;
    bool HasPallatix3Records() const { return m_pPallatix3Theme && m_pPallatix3Project; }
    bool HasPallatix4Records() const { return m_pPallatix4Theme && m_pPallatix4Project; }
    // An image's size in the image folder; 0 x 0 when it is missing or leaves the folder.
    PixelSize ChromeImageSize(std::string_view name) const;
    ThemeImageSlot MeasuredSlot(std::string_view name, const std::filesystem::path& folder) const;
    // The "Edit" label size of the page bars by the theme's screen class.
    int PageBarLabelSize() const;
    struct PageBarImages;
    void DrawPageStrip(const PageBarImages& images, int focusedPage, int pageCount, bool fill, CPainter& painter);

    std::filesystem::path m_strImageFolder;    // the project's "ThemeData" folder
    std::filesystem::path m_strResourceFolder; // the data folder's "Resources" folder
    int m_nQmgMode = 0;
    int m_nQmgLevel = 0;
    int m_nQmgAutoLevel = 0;
    int m_nQmgDither = 0;
    int m_nAnimRangeX = 8; // motion search range of animation frames, in pixels
    int m_nAnimRangeY = 8;
};

template <NonTouchStyleFields Item>
ThemeColor CThemeCommon::ParseColorStyle(const Item& item)
{
    RgbRecord rgb;
    rgb.red.Assign(item.red.Text());
    rgb.green.Assign(item.green.Text());
    rgb.blue.Assign(item.blue.Text());
    return {Number(item.Brightness.Text(), -20, 20), Number(item.Opacity.Text(), 0, 100), ParseColor(rgb)};
}

template <NonTouchStyleFields Item>
ThemeFont CThemeCommon::ParseThemeFont(const Item& style, const FontRecord& font)
{
    const ThemeColor colour = ParseColorStyle(style);
    const ThemeFontFace face = ParseFontFace(font);
    return {colour.brightness, colour.opacity, colour.color, face.face, face.size, face.style};
}
