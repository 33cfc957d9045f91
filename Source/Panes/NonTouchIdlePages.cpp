// The feature-phone pages of the basic images and the idle screen (NonTouchElementPages.h).

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchTextArea.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchObjectItems.h"
#include "Panes/PropertyPane.h"
#include "Platform/StringIds.h"

#include <array>

namespace {

struct SBasicImage {
    int nameId;
    NonTouchImageRecord NonTouchThemeRecord::*image;
};

constexpr SBasicImage kBasicImages[] = {
    {kStringBaseImage, &NonTouchThemeRecord::BaseImage},
    {kStringDialingImage, &NonTouchThemeRecord::DialingImage},
    {kStringPopupImage, &NonTouchThemeRecord::PopupImage},
    {kStringNonTouchPreviewImage, &NonTouchThemeRecord::PreviewImage},
};

constexpr std::array kGraphicTypeOptions {kStringWordFlash, kStringWordNative};
constexpr std::array kBackgroundTypeOptions {kStringWordFixed, kStringWordAnimated};

// The idle objects a group of the Idle Object page stands for.
enum class IdlePart { None, Plmn, Date, Time, Digit };

struct SIdleGroup {
    int nameId;
    IdlePart part;
};

constexpr SIdleGroup kIdleGroups[] = {
    {kStringPlmnObject, IdlePart::Plmn},
    {kStringDateObject, IdlePart::Date},
    {kStringTimeObject, IdlePart::Time},
};

// The canvas kinds of the network name, the date and the time, whose groups become current.
struct SSelectedObject {
    int selectedKind;
    int nameId;
};

constexpr SSelectedObject kSelectedObjects[] = {
    {13, kStringPlmnObject},
    {14, kStringDateObject},
    {15, kStringTimeObject},
};

// The fields of the part a group stands for; those it lacks stay null.
struct SIdleFields {
    IdlePart part = IdlePart::None;
    NumberField* posx = nullptr;
    NumberField* posy = nullptr;
    NumberField* width = nullptr;
    NumberField* height = nullptr;
    NumberField* size = nullptr;
    RgbRecord* color = nullptr;
};

SIdleFields TextAreaFields(IdlePart part, NonTouchTextObject& area)
{
    return {part, &area.posx, &area.posy, &area.width, &area.height, &area.size, &area.color};
}

SIdleFields IdleFieldsOf(NonTouchThemeRecord& theme, const QString& groupName)
{
    for (const SIdleGroup& group : kIdleGroups) {
        if (groupName != RowText(group.nameId))
            continue;
        switch (group.part) {
        case IdlePart::Plmn:
            return {IdlePart::Plmn, &theme.PlmnObject.posx, &theme.PlmnObject.posy, nullptr,
                    nullptr,        &theme.PlmnObject.size, &theme.PlmnObject.color};
        case IdlePart::Date:
            return TextAreaFields(IdlePart::Date, theme.DateObject);
        default:
            return TextAreaFields(IdlePart::Time, theme.TimeObject);
        }
    }
    for (const STimeDigitPosition& digit : TimeDigitPositions()) {
        if (groupName == RowText(digit.nameId)) {
            PositionRecord& position = theme.*digit.position;
            return {IdlePart::Digit, &position.posx, &position.posy};
        }
    }
    return {};
}

// The text areas of the date and the time follow their font size: measured again, with the rows
// showing the new size.
void MeasureIdleText(CPropertyPane& pane, const CPropertyRow& row, IdlePart part)
{
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    const NonTouchIdleInfo& fonts = pane.NonTouchProject()->TargetInfo.IdleInfo;
    const CPainter painter(nullptr, {}, 0, 0);
    NonTouchTextObject* area = nullptr;
    if (part == IdlePart::Date) {
        area = &theme.DateObject;
        CThemeCommon::UpdateIdleDateTextSize(&fonts.DateFont.font, area->width, area->height, painter);
    } else if (part == IdlePart::Time) {
        area = &theme.TimeObject;
        CThemeCommon::UpdateIdleTimeTextSize(&fonts.TimeFont.font, theme.TimeInfoType.Text(), area->width, area->height,
                                             painter);
    }
    if (area)
        ShowAreaSize(pane, row, area->width, area->height);
}

void ApplyIdleObjectField(CPropertyPane& pane, CPropertyRow& row, const SIdleFields& fields)
{
    if (IsRowNamed(row, kStringPosX) && fields.posx) {
        pane.ClampPosition(row, *fields.posx);
    } else if (IsRowNamed(row, kStringPosY) && fields.posy) {
        pane.ClampPosition(row, *fields.posy);
    } else if ((IsRowNamed(row, kStringWidth) && fields.width) || (IsRowNamed(row, kStringHeight) && fields.height)) {
        if (!pane.ClampSize(row, IsRowNamed(row, kStringWidth) ? *fields.width : *fields.height))
            return;
        // Left without width or height, the area takes its text's size as opening would give it.
        const NonTouchTextArea area =
            fields.part == IdlePart::Date ? NonTouchTextArea::IdleDate : NonTouchTextArea::IdleTime;
        if (SettleNonTouchTextArea(*pane.NonTouchTheme(), *pane.NonTouchProject(), area))
            ShowAreaSize(pane, row, *fields.width, *fields.height);
    } else if (IsRowNamed(row, kStringSize) && fields.size) {
        // A font size is held to the opacity's 0 to 100.
        if (!pane.ClampOpacity(row, *fields.size))
            return;
        pane.CopyObjectFontSizes();
        MeasureIdleText(pane, row, fields.part);
    } else if (IsRowNamed(row, kStringColorRow) && fields.color) {
        CPropertyPane::WriteColorFields(row, fields.color->red, fields.color->green, fields.color->blue);
        SyncIdleFontsToProject(*pane.NonTouchTheme(), *pane.NonTouchProject());
    }
}

} // namespace

void BuildBasicComponentPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringBasicComponent));
    if (!HasNonTouchRecords(pane))
        return;
    const NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    for (const SBasicImage& image : kBasicImages)
        AddImageItem(pane, theme.*image.image, RowText(image.nameId), nullptr, GroupState::Expanded);
    CPropertyRow* fontData = AddGroupRow(pane.Rows(), nullptr, RowText(kStringFontData), GroupState::Expanded);
    AddFileRow(pane.Rows(), fontData, kStringSourceFile, ToQString(theme.FontData.Text()), kStringAllFilesFilter,
               kStringSourceFileDescription);
}

void ApplyBasicComponent(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    const QString group = AncestorName(row, 1);
    if (IsRowNamed(row, kStringImageFileRow)) {
        for (const SBasicImage& image : kBasicImages) {
            if (group == RowText(image.nameId))
                ApplyImageFile(pane, row, theme.*image.image);
        }
    } else if (IsRowNamed(row, kStringSourceFile) && group == RowText(kStringFontData)) {
        pane.ImportFile(row, theme.FontData);
    }
}

void BuildIdleTypePage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringIdleType));
    if (!HasNonTouchRecords(pane))
        return;
    const NonTouchComponent& component = pane.NonTouchTheme()->IdleComponent;
    CPropertyRows& rows = pane.Rows();
    AddChoiceRow(rows, nullptr, kStringGraphicType, ToQString(component.gtype.Text()), kGraphicTypeOptions,
                 kStringGraphicTypeDescription, RowEditing::ReadOnly);
    CPropertyRow* source = AddFileRow(rows, nullptr, kStringSourceFile, ToQString(component.src.Text()),
                                      kStringFlashFilter, kStringSourceFileDescription);
    rows.Enable(*source, ToQString(component.gtype.Text()) != RowText(kStringWordNative));
}

void ApplyIdleType(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchComponent& component = pane.NonTouchTheme()->IdleComponent;
    if (IsRowNamed(row, kStringGraphicType)) {
        AssignRowText(component.gtype, row);
        RebuildPage(pane);
    } else if (IsRowNamed(row, kStringSourceFile)) {
        pane.ImportFile(row, component.src);
    }
}

void BuildIdleBackgroundPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringIdleBackground));
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    AddChoiceRow(pane.Rows(), nullptr, kStringBackgroundType, ToQString(theme.IdleBgType.Text()),
                 kBackgroundTypeOptions, kStringBackgroundTypeDescription, RowEditing::ReadOnly);
    if (ToQString(theme.IdleBgType.Text()) == RowText(kStringWordAnimated))
        AddAnimationItem(pane, pane.NonTouchProject()->AnimObjectInfo.IdleBgAnimObj,
                         RowText(kStringIdleBackgroundAnimation), GroupState::Expanded);
    else
        AddPositionedImageItem(pane, theme.IdleBgImage, theme.IdleBgImagePos, RowText(kStringIdleBackgroundImage),
                               GroupState::Expanded);
}

void ApplyIdleBackground(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    const QString image = RowText(kStringIdleBackgroundImage);
    if (IsRowNamed(row, kStringBackgroundType)) {
        AssignRowText(theme.IdleBgType, row);
        RebuildPage(pane);
        return;
    }
    const bool onImage =
        (IsRowNamed(row, kStringImageFileRow) && AncestorName(row, 1) == image) ||
        (IsRowNamed(row, kStringImagePosition) && AncestorName(row, 1) == image) ||
        ((IsRowNamed(row, kStringPosX) || IsRowNamed(row, kStringPosY)) && AncestorName(row, 2) == image);
    if (onImage) {
        ApplyPositionedImage(pane, row, theme.IdleBgImage, theme.IdleBgImagePos);
        return;
    }
    const bool frameCount = IsRowNamed(row, kStringFrame);
    ApplyAnimationItem(pane, row, pane.NonTouchProject()->AnimObjectInfo.IdleBgAnimObj);
    if (frameCount)
        RebuildPage(pane);
}

void BuildIdleObjectPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringIdleObject));
    if (!HasNonTouchRecords(pane))
        return;
    const NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    CPropertyRows& rows = pane.Rows();
    CPropertyRow& plmn = AddTextObjectItem(pane, theme.PlmnObject, RowText(kStringPlmnObject), GroupState::Expanded);
    CPropertyRow& date =
        AddTextAreaItem(pane, theme.DateObject, RowText(kStringDateObject), nullptr, GroupState::Expanded);
    CPropertyRow& time = AddTimeObjectItem(pane, theme, RowText(kStringTimeObject), GroupState::Expanded);
    for (const SSelectedObject& object : kSelectedObjects) {
        if (pane.SelectedKind() != object.selectedKind)
            continue;
        for (CPropertyRow* group : {&plmn, &date, &time}) {
            if (group->Name() == RowText(object.nameId))
                rows.SetCurrent(group);
        }
    }
    AddTextRow(rows, nullptr, kStringDelimiterAction, ToQString(theme.DelimiterAction.Text()), 0, RowEditing::Typed);
}

void ApplyIdleObject(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    if (row.Parent())
        ApplyIdleObjectField(pane, row, IdleFieldsOf(theme, row.Parent()->Name()));
    if (IsRowNamed(row, kStringDelimiterAction)) {
        AssignRowText(theme.DelimiterAction, row);
    } else if (IsRowNamed(row, kStringTimeInformationType)) {
        const bool wasImage = CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text());
        AssignRowText(theme.TimeInfoType, row);
        // A clock of images has no text area: its size is 0 x 0, as opening the project makes it.
        if (wasImage != CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text())) {
            const CPainter painter(nullptr, {}, 0, 0);
            CThemeCommon::UpdateIdleTimeTextSize(&pane.NonTouchProject()->TargetInfo.IdleInfo.TimeFont.font,
                                                 theme.TimeInfoType.Text(), theme.TimeObject.width,
                                                 theme.TimeObject.height, painter);
        }
        RebuildPage(pane);
    } else if (IsRowNamed(row, kStringInteractionType)) {
        AssignRowText(theme.InteractionType, row);
    } else if (IsRowNamed(row, kStringImageFileRow) && AncestorName(row, 2) == RowText(kStringTimeImage)) {
        const QString group = AncestorName(row, 1);
        const int digit =
            group == RowText(kStringTimeDot) ? kTimeImageCount - 1 : NumberAfterPrefix(group, RowText(kStringNumber));
        if (digit >= 0 && digit < kTimeImageCount)
            ApplyImageFile(pane, row, theme.TimeImage[digit].image);
    }
}

void SyncIdleFontsToProject(const NonTouchThemeRecord& theme, NonTouchProjectRecord& project)
{
    NonTouchIdleInfo& fonts = project.TargetInfo.IdleInfo;
    fonts.PlmnFont.font.size = theme.PlmnObject.size;
    fonts.PlmnFont.color = theme.PlmnObject.color;
    fonts.DateFont.font.size = theme.DateObject.size;
    fonts.DateFont.color = theme.DateObject.color;
    fonts.TimeFont.font.size = theme.TimeObject.size;
    fonts.TimeFont.color = theme.TimeObject.color;
    RgbRecord& dialing = project.TargetInfo.DialingInfo.color;
    dialing.red = theme.DialingFont.red;
    dialing.green = theme.DialingFont.green;
    dialing.blue = theme.DialingFont.blue;
}
