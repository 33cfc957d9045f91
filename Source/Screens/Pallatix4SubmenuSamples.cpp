// The three sample list screens of the Pallatix 4.0 submenu renderer, each drawn over whatever the
// image holds: background, header, the screen's own elements, status bar.

#include "Screens/Pallatix4SubmenuScreen.h"

#include <QImage>

namespace {

constexpr std::string_view kBackground = "PallatixBG.png";
constexpr std::string_view kHeader = "ContactsHeaderBG.png";
constexpr std::string_view kHeaderButton = "ContactsHeaderButton.png";
constexpr std::string_view kListTop = "ContactsListTop.png";
constexpr std::string_view kListBottom = "ContactsListBottom.png";
constexpr std::string_view kFooter = "ContactsFooterBG.png";
constexpr std::string_view kFooterTab = "ContactsFooterTab.png";
constexpr std::string_view kMessagesButton = "MessagesFooterButton.png";
constexpr std::string_view kSegmentLeft = "MessagesFooterSegmentLeft.png";
constexpr std::string_view kSegmentRight = "MessagesFooterSegmentRight.png";
constexpr std::string_view kMessagesList = "MessagesList.png";
constexpr std::string_view kFilesButton = "MyFilesFooterButton.png";
constexpr std::string_view kFilesList = "MyFilesList.png";

constexpr std::string_view kTitles[kListSampleCount] = {"Groups", "Messages", "My files"};

// The list styles by part.
enum Style : int {
    kB051 = 0,
    kB071 = 1,
    kB072L1 = 2,
    kB072L1P = 3,
    kB073L2 = 4,
    kB074 = 5,
};

// Classes 3, 4 and 5: the header buttons' margin and top, the Messages footer button.
constexpr ThemePoint kHeaderButtonPlace[3] = {{3, 24}, {4, 28}, {6, 48}};
constexpr ThemePoint kMessagesButtonPlace[3] = {{3, 366}, {5, 436}, {6, 732}};

struct FilesButton {
    ListElement button;
    ListElement text;
    std::string_view label;
    int buttonStyle;
    int textStyle;
};
constexpr FilesButton kFilesButtons[] = {
    {ListElement::FilesButton1, ListElement::FilesText1, "Share", kB051, kB072L1P},
    {ListElement::FilesButton2, ListElement::FilesText2, "Manage", kB074, kB072L1},
    {ListElement::FilesButton3, ListElement::FilesText3, "View by", kB074, kB072L1},
    {ListElement::FilesButton4, ListElement::FilesText4, "List by", kB074, kB072L1},
};

ArgbColor OpacityMask(int opacity)
{
    return opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(opacity);
}

} // namespace

ThemePoint CPallatix4SubmenuScreen::ByScreenClass(const ThemePoint (&byClass)[3]) const
{
    // Pallatix 4.0 handsets are of classes 3 to 5; any other screen takes the middle class's.
    const int screenClass = ScreenClass();
    return screenClass >= 3 && screenClass <= 5 ? byClass[screenClass - 3] : byClass[1];
}

ThemeRect CPallatix4SubmenuScreen::DrawTinted(CPainter& painter, std::string_view name, int style, int x, int y,
                                              ListElement element)
{
    const ThemeColor& colour = m_settings.styles[style];
    painter.DrawImageTinted(name, colour.color & 0x00FFFFFFu, colour.opacity, x, y);
    const PixelSize size = painter.GetImageSize(name);
    const ThemeRect rect {x, y, size.width, size.height};
    Record(element, rect);
    return rect;
}

void CPallatix4SubmenuScreen::DrawCentredText(CPainter& painter, std::string_view text, const ThemeFont& font,
                                              int style, const ThemeRect& on, ListElement element)
{
    const ThemeColor& colour = m_settings.styles[style];
    painter.SetFont(font.face, font.size, colour.color, font.style);
    const PixelSize size = painter.MeasureText(text);
    const ThemeRect rect {on.x + (on.width - size.width) / 2, on.y + (on.height - size.height) / 2, size.width,
                          size.height};
    painter.m_clrText = AdjustColorBrightness(colour.color, font.brightness);
    painter.m_clrTextMask = OpacityMask(colour.opacity);
    painter.DrawText(text, rect.x, rect.y);
    Record(element, rect);
}

ThemeRect CPallatix4SubmenuScreen::FillRow(CPainter& painter, int y, ListElement element)
{
    const ThemeColor& colour = m_settings.styles[kB051];
    const ThemeRect rect {0, y, m_settings.lcd.width, m_settings.itemHeight};
    painter.SetPen(colour.color & OpacityToAlphaMask(colour.opacity), 1.0f);
    painter.FillRect(rect.x, rect.y, rect.width, rect.height);
    Record(element, rect);
    return rect;
}

int CPallatix4SubmenuScreen::DrawHeader(CPainter& painter, ListSample screen)
{
    const ThemeColor& tint = m_settings.background;
    ColorMatrix matrix = painter.GetColorMatrix();
    matrix[0][0] = ((tint.color >> 16) & 0xFF) / 255.0f;
    matrix[1][1] = ((tint.color >> 8) & 0xFF) / 255.0f;
    matrix[2][2] = (tint.color & 0xFF) / 255.0f;
    matrix[3][3] = tint.opacity / 100.0f;
    painter.SetColorMatrix(matrix);
    painter.DrawImage(kBackground, 0, 0);

    const ThemeRect header =
        DrawTinted(painter, kHeader, kB071, 0, m_settings.statusHeight, ListElement::HeaderBackground);
    DrawCentredText(painter, kTitles[static_cast<int>(screen)], m_settings.header, kB072L1, header,
                    ListElement::HeaderTitle);
    return header.y + header.height;
}

void CPallatix4SubmenuScreen::DrawContacts(CPainter& painter, int headerBottom)
{
    const int width = m_settings.lcd.width;
    const ThemePoint margin = ByScreenClass(kHeaderButtonPlace);
    const PixelSize button = painter.GetImageSize(kHeaderButton);
    DrawTinted(painter, kHeaderButton, kB074, margin.x, margin.y, ListElement::HeaderButtonLeft);
    DrawTinted(painter, kHeaderButton, kB074, width - button.width - margin.x, margin.y,
               ListElement::HeaderButtonRight);

    painter.DrawImage(kListTop, 0, headerBottom);
    const ThemeRect row = FillRow(painter, headerBottom + painter.GetImageSize(kListTop).height, ListElement::ListRow);

    const PixelSize footerSize = painter.GetImageSize(kFooter);
    const ThemeRect footer = DrawTinted(painter, kFooter, kB071, 0, m_settings.lcd.height - footerSize.height,
                                        ListElement::FooterBackground);
    const PixelSize tab = painter.GetImageSize(kFooterTab);
    const int middle = (width - tab.width) / 2;
    const ThemeRect left = DrawTinted(painter, kFooterTab, kB074, middle - tab.width, footer.y, ListElement::TabLeft);
    const ThemeRect centre = DrawTinted(painter, kFooterTab, kB073L2, middle, footer.y, ListElement::TabMiddle);
    const ThemeRect right = DrawTinted(painter, kFooterTab, kB051, middle + tab.width, footer.y, ListElement::TabRight);
    DrawCentredText(painter, "Groups", m_settings.footer, kB072L1P, left, ListElement::TabTextLeft);
    DrawCentredText(painter, "Contacts", m_settings.footer, kB072L1, centre, ListElement::TabTextMiddle);
    DrawCentredText(painter, "Favourites", m_settings.footer, kB072L1P, right, ListElement::TabTextRight);

    painter.DrawImage(kListBottom, 0, row.y + row.height);
}

void CPallatix4SubmenuScreen::DrawMessages(CPainter& painter, int headerBottom)
{
    const PixelSize footerSize = painter.GetImageSize(kFooter);
    DrawTinted(painter, kFooter, kB071, 0, m_settings.lcd.height - footerSize.height, ListElement::FooterBackground);
    const ThemePoint place = ByScreenClass(kMessagesButtonPlace);
    DrawTinted(painter, kMessagesButton, kB051, place.x, place.y, ListElement::FooterButton);
    const int centre = m_settings.lcd.width / 2;
    const ThemeRect left = DrawTinted(painter, kSegmentLeft, kB073L2, centre - painter.GetImageSize(kSegmentLeft).width,
                                      place.y, ListElement::SegmentLeft);
    const ThemeRect right = DrawTinted(painter, kSegmentRight, kB074, centre, place.y, ListElement::SegmentRight);
    DrawCentredText(painter, "Conversation", m_settings.footer, kB072L1P, left, ListElement::SegmentTextLeft);
    DrawCentredText(painter, "Advanced", m_settings.footer, kB072L1, right, ListElement::SegmentTextRight);
    painter.DrawImage(kMessagesList, 0, headerBottom);
}

void CPallatix4SubmenuScreen::DrawMyFiles(CPainter& painter, int headerBottom)
{
    FillRow(painter, headerBottom, ListElement::ListRow);
    const PixelSize footerSize = painter.GetImageSize(kFooter);
    const ThemeRect footer = DrawTinted(painter, kFooter, kB071, 0, m_settings.lcd.height - footerSize.height,
                                        ListElement::FooterBackground);
    const int eighth = footer.width / 8;
    const PixelSize button = painter.GetImageSize(kFilesButton);
    int centreX = eighth;
    for (const FilesButton& item : kFilesButtons) {
        const ThemeRect at = DrawTinted(painter, kFilesButton, item.buttonStyle, centreX - button.width / 2,
                                        footer.y + footer.height / 2 - button.height / 2, item.button);
        DrawCentredText(painter, item.label, m_settings.footer, item.textStyle, at, item.text);
        centreX += 2 * eighth;
    }
    painter.DrawImage(kFilesList, 0, headerBottom);
}

void CPallatix4SubmenuScreen::DrawSample(CPainter& painter, ListSample screen)
{
    m_eDrawing = screen;
    const int headerBottom = DrawHeader(painter, screen);
    switch (screen) {
    case ListSample::Contacts:
        DrawContacts(painter, headerBottom);
        break;
    case ListSample::Messages:
        DrawMessages(painter, headerBottom);
        break;
    case ListSample::MyFiles:
        DrawMyFiles(painter, headerBottom);
        break;
    }
    BindChrome(m_Chrome, PallatixStatusScreen::Submenu);
    m_Chrome.DrawPallatix4StatusBar(painter);
}
