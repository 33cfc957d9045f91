#include "Frame/ApplicationLook.h"

#include "Platform/CommandIds.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <iterator>

namespace {

// Only the 2007 looks have their colours fixed; the colours of 210 to 214 are neutral greys
// and whites that suit their plainer widgets.
constexpr ApplicationLookColors kLooks[] = {
    {ID_VIEW_APPLOOK_WIN_2000, 0xFFF0F0F0, 0, false, 0xFFE0E0E0, 0xFFFFFFFF},
    {ID_VIEW_APPLOOK_OFF_XP, 0xFFF7F6F3, 0, false, 0xFFE8E6E1, 0xFFFFFFFF},
    {ID_VIEW_APPLOOK_WIN_XP, 0xFFF1EFE2, 0, false, 0xFFE3E0D0, 0xFFFFFFFF},
    {ID_VIEW_APPLOOK_OFF_2003, 0xFFE3EFFF, 0, false, 0xFFD6E4F7, 0xFFFFFFFF},
    {ID_VIEW_APPLOOK_VS_2005, 0xFFF5F5F5, 0, false, 0xFFE6E6E6, 0xFFFFFFFF},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, 0xFFE4EFF8, 0xFFD1E1F8, true, 0xFFDBE9F8, 0xFFE4EFF8},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, 0xFFF2F2F4, 0xFFDBDDE0, true, 0xFFEBECEE, 0xFFF2F2F4},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, 0xFFE1E6E8, 0xFFD9E0E2, true, 0xFFE8ECED, 0xFFE1E6E8},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, 0xFFEAECF3, 0xFFD8DBE8, true, 0xFFE6E8F0, 0xFFEAECF3},
};

// The widget colours of the 2007 looks: each named after the colour of its window frame. The
// panes and the canvas keep the colours above.
struct LookPalette {
    int id;
    QRgb window;
    QRgb windowText;
    QRgb button;
    QRgb buttonText;
    QRgb base;
    QRgb text;
    QRgb highlight;
    QRgb disabledText;
};

constexpr LookPalette kPalettes[] = {
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, 0xFFC5D9F1, 0xFF15294B, 0xFFDCE8F6, 0xFF15294B, 0xFFFFFFFF, 0xFF15294B, 0xFF3D7DCA,
     0xFF7C8BA1},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, 0xFF3A3D42, 0xFFF0F0F0, 0xFF50545B, 0xFFF0F0F0, 0xFF2A2C30, 0xFFF0F0F0, 0xFFE39B2E,
     0xFF8E9299},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, 0xFFD8DDE1, 0xFF25282C, 0xFFE8EBEE, 0xFF25282C, 0xFFFFFFFF, 0xFF25282C,
     0xFF6F8AA6, 0xFF8A9096},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, 0xFFCCDDE6, 0xFF12343F, 0xFFE0ECF1, 0xFF12343F, 0xFFFFFFFF, 0xFF12343F, 0xFF2F8FA6,
     0xFF738A94},
};

QPalette LookPaletteOf(const LookPalette& look)
{
    QPalette palette;
    const auto both = [&palette](QPalette::ColorRole role, QRgb color) {
        palette.setColor(QPalette::Active, role, QColor::fromRgba(color));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgba(color));
    };
    const QColor window = QColor::fromRgba(look.window);
    const QColor button = QColor::fromRgba(look.button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::Base, QColor::fromRgba(look.base));
        palette.setColor(group, QPalette::AlternateBase, QColor::fromRgba(look.base).darker(106));
        palette.setColor(group, QPalette::Light, button.lighter(130));
        palette.setColor(group, QPalette::Midlight, button.lighter(115));
        palette.setColor(group, QPalette::Mid, button.darker(130));
        palette.setColor(group, QPalette::Dark, button.darker(160));
        palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        palette.setColor(group, QPalette::Highlight, QColor::fromRgba(look.highlight));
        palette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, QColor(0, 0, 0));
    }
    both(QPalette::WindowText, look.windowText);
    both(QPalette::ButtonText, look.buttonText);
    both(QPalette::Text, look.text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgba(look.disabledText));
    return palette;
}

} // namespace

ApplicationLookColors LookColors(int id)
{
    for (const auto& look : kLooks) {
        if (look.id == id)
            return look;
    }
    ApplicationLookColors fallback = LookColors(ID_VIEW_APPLOOK_OFF_2007_BLUE);
    fallback.id = id;
    return fallback;
}

void ApplyLookToApplication(int id)
{
    const bool classic = id == ID_VIEW_APPLOOK_WIN_2000;
    const QString styleName = classic ? QStringLiteral("Windows") : QStringLiteral("Fusion");
    if (QApplication::style()->name().compare(styleName, Qt::CaseInsensitive) != 0) {
        if (QStyle* style = QStyleFactory::create(styleName))
            QApplication::setStyle(style);
    }
    QApplication::setPalette(LookPaletteFor(id));
}

QPalette LookPaletteFor(int id)
{
    for (const auto& look : kPalettes) {
        if (look.id == id)
            return LookPaletteOf(look);
    }
    return QApplication::style()->standardPalette();
}
