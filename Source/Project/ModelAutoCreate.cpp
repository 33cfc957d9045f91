#include "Project/ModelAutoCreate.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "Project/MenuTextSlots.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kAutoCreateMark = "AutoCreate";

void AssignRect(const ModelRectColumns& columns, RectRecord& rect)
{
    rect.posx.AssignNumber(columns.XPos);
    rect.posy.AssignNumber(columns.YPos);
    rect.width.AssignNumber(columns.Width);
    rect.height.AssignNumber(columns.Height);
}

void AssignFontFace(const ModelFontColumns& columns, FontRecord& font)
{
    font.name.Assign(columns.Name);
    font.size.AssignNumber(columns.Size);
    font.style.Assign(columns.Style);
}

void AssignFont(const ModelFontColumns& columns, ProjectFontRecord& font)
{
    AssignFontFace(columns, font.font);
    font.color.red.AssignNumber(columns.ColorRed);
    font.color.green.AssignNumber(columns.ColorGreen);
    font.color.blue.AssignNumber(columns.ColorBlue);
}

void AssignColorStyle(const ModelColorColumns& columns, ColorStyleRecord& style)
{
    style.color.Assign(FormatModelColor(columns.Red, columns.Green, columns.Blue));
    style.opacity.AssignNumber(columns.Opacity);
}

void AssignSize(std::int32_t width, std::int32_t height, SizeRecord& size)
{
    size.width.AssignNumber(width);
    size.height.AssignNumber(height);
}

// The columns that both touch families' rows and records have, under the same names.
template <class Row, class Project>
void AssignTouchTarget(const Row& row, Project& project)
{
    auto& target = project.TargetInfo;
    project.ProjectInfo.AutoCreate.Assign(kAutoCreateMark);
    target.TargetName.Assign(row.m_strDisplayName);
    target.InputType.Assign(row.InputType);
    target.Platform.Assign(row.Platform);
    AssignRect(row.IndicatorInfo, target.IndicatorInfo);
    AssignSize(row.MainmenuIconWidth, row.MainmenuIconHeight, target.MainmenuInfo.MenuIconSize);
    AssignFont(row.MainmenuTitleFont, target.MainmenuInfo.MainmenuTitleFont);
    AssignFont(row.ShortcutMenuTitleFont, target.ShortCutMenu.ShortCutMenuTitleFont);
    AssignFont(row.ListFont, target.ListInfo.ListFontInfo);
    AssignColorStyle(row.ListBackground, target.ListInfo.ListBackgroundColorInfo);
}

} // namespace

std::string FormatModelColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    char text[16];
    std::snprintf(text, sizeof text, "0X%02X%02X%02X", std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                  std::clamp(blue, 0, 255));
    return text;
}

void AutoCreateNonTouch(const CZorvaneNonTouchModelDB& row, NonTouchProjectRecord& project, CMenuTextSlots& textSlots,
                        NonTouchThemeRecord& theme)
{
    NonTouchTargetInfo& target = project.TargetInfo;
    project.ProjectInfo.AutoCreate.Assign(kAutoCreateMark);
    target.TargetName.Assign(row.m_strDisplayName);
    target.ScreenInfo.inputtype.Assign(row.InputType);
    target.ScreenInfo.width.AssignNumber(row.ScreenWidth);
    target.ScreenInfo.height.AssignNumber(row.ScreenHeight);
    AssignRect(row.IndicatorInfo, target.IndicatorInfo);
    AssignRect(row.TitleInfo, target.TitleInfo);
    AssignRect(row.SoftkeyInfo, target.SoftkeyInfo);
    AssignRect(row.ListInfo, target.ListInfo);
    target.ListNumber.AssignNumber(row.ListNumber);
    theme.MainMenuType.Assign(row.MainMenuType);
    project.AnimObjectInfo.MenuIconAnimObj.MainMenuNum.AssignNumber(row.MainMenuNumber);
    theme.MainMenuNum.AssignNumber(row.MainMenuNumber);
    AssignFont(row.FocusMenuFont, target.MainmenuInfo.FocusIconFont);
    AssignFont(row.UnfocusMenuFont, target.MainmenuInfo.UnfocusIconFont);
    for (int i = 0; i < CZorvaneNonTouchModelDB::kMainmenuIDCount; ++i)
        textSlots.SetSlot(i, row.MainmenuID[i]);
    WriteMenuKeys(textSlots, std::min(row.MainMenuNumber, CZorvaneNonTouchModelDB::kMainmenuIDCount), project, theme);
    target.Platform.Assign(row.Platform);
}

void AutoCreatePallatix3(const CZorvanePallatix3ModelDB& row, Pallatix3ProjectRecord& project)
{
    AssignTouchTarget(row, project);
    Pallatix3TargetInfo& target = project.TargetInfo;
    Pallatix3ListInfo& list = target.ListInfo;
    AssignColorStyle(row.Background, target.BackgroundColorInfo);
    AssignSize(row.RSSIIconWidth, row.RSSIIconHeight, target.IdleInfo.RSSIIconSize);
    AssignSize(row.BatteryIconWidth, row.BatteryIconHeight, target.IdleInfo.BatteryIconSize);
    AssignFont(row.FocusTabFont, list.FocusTabFontInfo);
    AssignFont(row.UnfocusTabFont, list.UnfocusTabFontInfo);
    AssignFont(row.PageTitleFont, list.PageTitleFontInfo);
    AssignFont(row.HeaderFont, list.HeaderFontInfo);
    AssignFont(row.MorePanelMenuFont, list.MorepanelMenuFontInfo);
    AssignFontFace(row.SoftkeyFont, list.SoftkeyFontInfo.font);
    list.SoftkeyFontInfo.color.red.AssignNumber(255);
    list.SoftkeyFontInfo.color.green.AssignNumber(255);
    list.SoftkeyFontInfo.color.blue.AssignNumber(255);
}

void AutoCreatePallatix4(const CZorvanePallatix4ModelDB& row, Pallatix4ProjectRecord& project)
{
    AssignTouchTarget(row, project);
    Pallatix4ListInfo& list = project.TargetInfo.ListInfo;
    AssignFontFace(row.HeaderFont, list.HeaderFontInfo.font);
    AssignFontFace(row.FooterFont, list.FooterFontInfo.font);
    AssignColorStyle(row.BodyBackground, list.BodyBackgroundColorInfo);
}

std::unique_ptr<CHandsetModelDB> ModelTableOfFamily(ProjectType family, const std::filesystem::path& dataBasePath)
{
    switch (family) {
    case PROJECT_NONTOUCH:
        return std::make_unique<CZorvaneNonTouchModelDB>(dataBasePath);
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return std::make_unique<CZorvanePallatix3ModelDB>(dataBasePath);
    case PROJECT_ORMO_2X:
        return std::make_unique<CZorvanePallatix4ModelDB>(dataBasePath);
    }
    return nullptr;
}
