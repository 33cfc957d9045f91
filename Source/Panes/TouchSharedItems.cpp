#include "Panes/TouchSharedItems.h"

#include "Data/DataFolderNames.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectRecordParts.h"
#include "Data/RecordParts.h"
#include "Data/ThemeCommon.h"
#include "Panes/PropertyPane.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr int kOpacityMinimum = 0;
constexpr int kOpacityMaximum = 100;
// A size field holds four digits.
constexpr int kLargestFieldNumber = 9999;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::optional<int> WholeNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The imports store what they copied into "ThemeData" under its bare name; anything else is
// treated as nothing imported, so a record never names a file outside the project.
bool IsBareName(std::string_view name)
{
    return IsSafeStoredName(name) && name.find_first_of("/\\") == std::string_view::npos;
}

void AddColorStyleItems(CPropertyRows& rows, const ColorStyleRecord& style, CPropertyRow& group,
                        const QString& description)
{
    auto colour = std::make_unique<CPropertyRow>(PropertyKind::Colour, ResourceText(kStringColorRow),
                                                 ColourText(ParseColorText(style.color.Text())), description);
    colour->SetDefaultColour(ColourText(kWhite));
    rows.AddSubRow(group, std::move(colour));

    auto opacity =
        std::make_unique<CPropertyRow>(PropertyKind::Number, ResourceText(kStringOpacityRow),
                                       ToQString(style.opacity.Text()), ResourceText(kStringOpacityDescription));
    opacity->SetSpinLimits(kOpacityMinimum, kOpacityMaximum);
    rows.AddSubRow(group, std::move(opacity));
    rows.Expand(group, false);
}

// Pallatix 4.0 refuses nothing, but tells the author which colours the phone cannot show.
void WarnAboutUnreadableColour(const CPropertyRow& row, std::uint32_t rgb)
{
    const QString group = row.Parent() ? row.Parent()->Name() : QString();
    const bool textGroup =
        group == ResourceText(kStringHeaderFooterText) || group == ResourceText(kStringHeaderFooterPressedText);
    if (textGroup && rgb == kBlack)
        Prompt(ResourceString(kStringBlackRefused), PromptButtons::Ok, PromptIcon::Warning);
    else if (group == ResourceText(kStringHeaderFooterButtonBg) && rgb == kWhite)
        Prompt(ResourceString(kStringWhiteRefused), PromptButtons::Ok, PromptIcon::Warning);
}

enum class ColourFamily { Pallatix3, Pallatix4 };

void ApplyColorStyle(CPropertyRows& rows, CPropertyRow& row, ColorStyleRecord& style, ColourFamily family)
{
    if (row.Name() == ResourceText(kStringColorRow)) {
        const std::optional<std::uint32_t> rgb = row.ColourValue();
        if (!rgb)
            return;
        if (family == ColourFamily::Pallatix4)
            WarnAboutUnreadableColour(row, *rgb);
        style.color.Assign(FormatColorText(*rgb));
    } else if (row.Name() == ResourceText(kStringOpacityRow)) {
        const std::string text = row.Value().toStdString();
        if (IsValueInRange(text, kOpacityMinimum, kOpacityMaximum)) {
            // The number, not the text as typed: "+50" or "050" are stored as "50".
            style.opacity.AssignNumber(*WholeNumber(text));
            rows.SetValue(row, ToQString(style.opacity.Text()));
        } else {
            Prompt(ResourceString(kStringDataInvalid));
            rows.SetValue(row, QString::number(LeadingDecimal(style.opacity.Text())));
        }
    }
}

} // namespace

std::uint32_t ParseColorText(std::string_view text)
{
    // An empty text reads as black here, where the renderers draw it transparent.
    return text.empty() ? kBlack : CThemeCommon::ParseHexColor(text) & kWhite;
}

std::string FormatColorText(std::uint32_t rgb)
{
    char text[9] = {};
    std::snprintf(text, sizeof text, "0x%02x%02x%02x", (rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu);
    return text;
}

bool IsValueInRange(std::string_view text, int low, int high)
{
    const std::optional<int> value = WholeNumber(text);
    return value && *value >= low && *value <= high;
}

QString SlotSizeText(int width, int height)
{
    return QString::asprintf("%3d, %3d", width, height);
}

void OpenGroups(CPropertyRows& rows, std::initializer_list<int> indices)
{
    for (int n = 0; n < rows.RowCount(); ++n) {
        if (CPropertyRow* row = rows.Row(n); row->Kind() == PropertyKind::Group)
            rows.Expand(*row, false);
    }
    for (const int n : indices) {
        if (CPropertyRow* row = rows.Row(n)) {
            rows.Expand(*row, true);
            rows.SetCurrent(row);
        }
    }
}

CPropertyRow* AddImageSlotGroup(CPropertyRows& rows, const QString& name, const ImageSlotRecord& slot, int filterId,
                                int descriptionId)
{
    CPropertyRow* group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, name));

    auto file = std::make_unique<CPropertyRow>(PropertyKind::File, ResourceText(kStringImageFileRow),
                                               ToQString(slot.src.Text()), ResourceText(descriptionId));
    file->SetFileFilter(ResourceText(filterId));
    rows.AddSubRow(*group, std::move(file));
    AddSlotSizeRow(rows, *group, slot);
    return group;
}

void AddSlotSizeRow(CPropertyRows& rows, CPropertyRow& group, const ImageSlotRecord& slot)
{
    const PixelSize size = CThemeCommon::GetImageRecordSize(slot);
    auto sizeRow = std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringImageSizeRow),
                                                  SlotSizeText(size.width, size.height),
                                                  ResourceText(kStringImageSizeDescription));
    sizeRow->AllowEdit(false);
    rows.AddSubRow(group, std::move(sizeRow));
}

QString ManifestChooserFolder(const CPropertyPane& pane)
{
    const std::filesystem::path resources = pane.Host().ResourcesFolder();
    if (resources.empty())
        return {};
    std::string_view platform;
    PixelSize lcd;
    if (const Pallatix4ProjectRecord* project = pane.Pallatix4Project(); project && pane.Pallatix4Theme()) {
        platform = project->TargetInfo.Platform.Text();
        lcd = CThemeCommon::ParseSize(pane.Pallatix4Theme()->Lcd);
    } else if (const Pallatix3ProjectRecord* p3 = pane.Pallatix3Project(); p3 && pane.Pallatix3Theme()) {
        platform = p3->TargetInfo.Platform.Text();
        lcd = CThemeCommon::ParseSize(pane.Pallatix3Theme()->Lcd);
    }
    const std::filesystem::path folder = resources / DataFolderNames::ManifestFolder(platform, {lcd.width, lcd.height});
    return QString::fromStdString(folder.string());
}

CPropertyRow* AddManifestGroup(CPropertyPane& pane, const OrmoExportInfoRecord& exportInfo)
{
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringManifest)));
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group =
        rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringManifest)));
    auto file = std::make_unique<CPropertyRow>(PropertyKind::File, ResourceText(kStringManifestFile),
                                               ToQString(exportInfo.manifest.Text()),
                                               ResourceText(kStringSourceFileDescription));
    file->SetFileFilter(ResourceText(kStringManifestFilter));
    file->SetFileFolder(ManifestChooserFolder(pane));
    rows.AddSubRow(*group, std::move(file));
    return group;
}

void ApplyImageSlot(CPropertyPane& pane, CPropertyRow& fileRow, ImageSlotRecord& slot, SlotFit fit, PixelSize iconSize)
{
    CPropertyRows& rows = pane.Rows();
    const std::string chosen = fileRow.Value().toStdString();
    const std::size_t separator = chosen.find_last_of("/\\");
    if (separator == std::string::npos) {
        rows.SetValue(fileRow, ToQString(slot.src.Text()));
        return;
    }
    const std::string folder = chosen.substr(0, separator + 1);
    const std::string name = chosen.substr(separator + 1);
    const PixelSize chosenSize = CThemeCommon::GetImageSize(chosen);

    std::string stored = pane.Host().FitImageToSlot(fit, folder, name, chosenSize, iconSize);
    PixelSize storedSize;
    if (!IsBareName(stored))
        stored.clear();
    if (!stored.empty()) {
        if (const auto path = ResolveStoredName(pane.ImportFolder(), stored))
            storedSize = CThemeCommon::GetImageSize(*path);
    }
    storedSize.width = std::clamp(storedSize.width, 0, kLargestFieldNumber);
    storedSize.height = std::clamp(storedSize.height, 0, kLargestFieldNumber);

    slot.src.Assign(stored);
    slot.width.AssignNumber(storedSize.width);
    slot.height.AssignNumber(storedSize.height);
    rows.SetValue(fileRow, ToQString(stored));
    if (CPropertyRow* group = fileRow.Parent()) {
        if (CPropertyRow* sizeRow = group->SubRow(1))
            rows.SetValue(*sizeRow, SlotSizeText(storedSize.width, storedSize.height));
    }
}

void AddColorStyleItemsPallatix3(CPropertyRows& rows, const ColorStyleRecord& style, CPropertyRow& group)
{
    AddColorStyleItems(rows, style, group, ResourceText(kStringColorDescription));
}

void AddColorStyleItemsPallatix4(CPropertyRows& rows, const ColorStyleRecord& style, CPropertyRow& group,
                                 const QString& description)
{
    AddColorStyleItems(rows, style, group, description);
}

void ApplyColorStylePallatix3(CPropertyRows& rows, CPropertyRow& row, ColorStyleRecord& style)
{
    ApplyColorStyle(rows, row, style, ColourFamily::Pallatix3);
}

void ApplyColorStylePallatix4(CPropertyRows& rows, CPropertyRow& row, ColorStyleRecord& style)
{
    ApplyColorStyle(rows, row, style, ColourFamily::Pallatix4);
}
