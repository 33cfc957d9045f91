#pragma once

// How a Pallatix 4.0 theme colours the phone's list screens: three sample screens (Contacts,
// Messages, My files) drawn from the theme's six list styles and the project's list settings,
// saved as images and composed on the canvas with the chosen screen in front and the two others
// smaller and faded beside it. Every coloured element belongs to the list style that colours it
// (its part); a click on an element selects that part. The emulator shows the Contacts screen and
// the view of the exported ormo theme application with its launch fade and three buttons.

#include "Screens/IScreenRenderer.h"
#include "Screens/Pallatix4Screen.h"

#include <array>
#include <string>

inline constexpr int kListStyleCount = 6; // Style_B051, B071, B072L1, B072L1P, B073L2, B074

enum class ListSample : int {
    Contacts = 0,
    Messages = 1,
    MyFiles = 2,
};
inline constexpr int kListSampleCount = 3;

// The coloured elements of the sample screens, whose rectangles the drawing records.
enum class ListElement : int {
    HeaderBackground,
    HeaderTitle,
    HeaderButtonLeft,
    HeaderButtonRight,
    ListRow,
    FooterBackground,
    TabLeft,
    TabMiddle,
    TabRight,
    TabTextLeft,
    TabTextMiddle,
    TabTextRight,
    FooterButton,
    SegmentLeft,
    SegmentRight,
    SegmentTextLeft,
    SegmentTextRight,
    FilesButton1,
    FilesButton2,
    FilesButton3,
    FilesButton4,
    FilesText1,
    FilesText2,
    FilesText3,
    FilesText4,
    Count,
};
inline constexpr int kListElementCount = static_cast<int>(ListElement::Count);

// The application view's buttons: which preview it shows.
enum class AppView : int {
    LockPreview = 0,
    MainMenuPreview = 1,
    ListPreview = 2,
    None = 3, // no button pressed
};

class CPallatix4SubmenuScreen : public CPallatix4Screen {
public:
    // The open project's file name: the application view's title without ".kvproj".
    void SetProjectFileName(std::string name) { m_strProjectFileName = std::move(name); }

    // The canvas shows the side screens, the front screen and the frames of the selected part,
    // after writing the screen images again when a side click has made them stale. The preview
    // is the Contacts screen.
    // On a press: the side screen under the point (nScreen, which the click brings to the front,
    // its part cleared), then the part of the front screen's element under the point (nPart).
    // The number is the front screen's code after the click; a release keeps the selection.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    // Codes 12 and 13 bring Contacts to the front, 14 Messages, 15 My files, with the item as the
    // part; any other code brings Contacts with no part.
    int SelectComponent(const ElementChoice& choice) override;
    int GetSelectedComponent() const override;
    int GetSelectedPart() const { return m_nSelectedPart; }
    ListSample GetFrontScreen() const { return m_eFront; }
    // The screen in a canvas slot: 0 the front, 1 and 2 the others in their order.
    ListSample SlotScreen(int slot) const;
    ThemeBounds ContentExtent() override;
    // The rectangle of an element of a sample screen as last drawn (LCD pixels).
    ThemeRect ElementRect(ListSample screen, ListElement element) const;

    // The list preview, "Preview_Tabrix.png" with the theme's PreviewTabrix, the three screen
    // images; each screen is drawn over the one before, whose pixels show through a list
    // background that is not opaque.
    [[nodiscard]] bool SavePreview() override;

    // ---- Emulator (Pallatix4SubmenuAppView.cpp)
    // DrawEmulatorScreen draws the Contacts screen's image.
    // The application view: the launch image fading in while the counter runs, else the view.
    void DrawAppEmulatorScreen(QImage& target, float scale, ThemePoint origin);
    // The emulator's fade timer: 1 to 9 fade the launch image in and hold it, 0 shows the view.
    int StepAppLaunch();
    int GetLaunchCounter() const { return m_nLaunchCounter; }
    // The emulator starts with the lock preview shown and no button pressed.
    void ResetAppView();
    // The view opens: the launch counter + 1 (0 after 9); closing it also ends the launch.
    void StartAppLaunch();
    void CloseAppView();
    // Points relative to the screen's corner in the emulator's pixels.
    bool AppEmulatorMouseDown(float scale, int x, int y);
    bool AppEmulatorMouseMove(float scale, int x, int y);
    void AppEmulatorMouseUp();
    AppView GetShownView() const { return m_eShownView; }
    AppView GetPressedButton() const { return m_ePressed; }

private:
    struct ListSettings {
        PixelSize lcd;
        int statusHeight = 0;
        int itemHeight = 0;
        ThemeFont header;
        ThemeFont footer;
        ThemeFont list;
        std::array<ThemeColor, kListStyleCount> styles;
        ThemeColor background;
        PixelSize side;          // a side screen's size
        ThemePoint sideSlots[2]; // slots 1 and 2
    };
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void DrawCanvas(CPainter& painter);
    void LoadListStyles();
    // What a press hits: the front screen is brought as the side click asks and measured again.
    ScreenHit FindPressed(ThemePoint point, CanvasZoom zoom);
    // A position that the screen class sets: for classes 3, 4 and 5.
    ThemePoint ByScreenClass(const ThemePoint (&byClass)[3]) const;

    // ---- Samples (Pallatix4SubmenuSamples.cpp)
    void DrawSample(CPainter& painter, ListSample screen);
    void DrawContacts(CPainter& painter, int headerBottom);
    void DrawMessages(CPainter& painter, int headerBottom);
    void DrawMyFiles(CPainter& painter, int headerBottom);
    int DrawHeader(CPainter& painter, ListSample screen);
    ThemeRect DrawTinted(CPainter& painter, std::string_view name, int style, int x, int y, ListElement element);
    void DrawCentredText(CPainter& painter, std::string_view text, const ThemeFont& font, int style,
                         const ThemeRect& on, ListElement element);
    ThemeRect FillRow(CPainter& painter, int y, ListElement element);
    void Record(ListElement element, const ThemeRect& rect);
    // Draws the front screen without a target, so that its rectangles are those of the records.
    void RecordFrontScreen();
    void DrawPartFrames(CPainter& painter) const;
    QImage NewSampleImage() const;
    // Leaves writes running in the batch; its Wait gives their results.
    bool SaveListFiles(QImage& image, CImageWriteBatch& batch);

    void DrawAppView(CPainter& painter);
    ThemeRect AppButtonRect(int button) const;

    std::string m_strProjectFileName;
    ListSettings m_settings;
    ListSample m_eFront = ListSample::Contacts;
    ListSample m_eDrawing = ListSample::Contacts; // the sample whose rectangles are being recorded
    int m_nSelectedPart = -1;
    bool m_bImagesDirty = false;
    std::array<std::array<ThemeRect, kListElementCount>, kListSampleCount> m_rcElements {};

    AppView m_eShownView = AppView::LockPreview;
    AppView m_ePressed = AppView::None;
    int m_nLaunchCounter = 0;
};
