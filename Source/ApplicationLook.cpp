#include "ApplicationLook.h"

#include <iterator>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "Platform/CommandIds.h"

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
    QPalette palette = QApplication::style()->standardPalette();
    const ApplicationLookColors colors = LookColors(id);
    if (colors.setsStrip) {
        // The 2007 looks tint the whole window in the style's colour.
        palette.setColor(QPalette::Window, QColor::fromRgb(colors.tree));
        palette.setColor(QPalette::Button, QColor::fromRgb(colors.preview));
    }
    QApplication::setPalette(palette);
}
