#include "Panes/StripImageImport.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/AnimationStripModel.h"
#include "Panes/ImageImportPrompts.h"
#include "Platform/AtomicFile.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>

namespace {

constexpr std::string_view kCopyPrefix = "copy-";
// The longest destination path the "copy-" search may make.
constexpr std::size_t kLongestImportPath = 254;

enum class SlotSize { Screen, WideScreen, MenuIcon, RssiIcon, BatteryIcon };

struct FitRow {
    int firstCode;
    int lastCode;
    SlotSize size;
    SlotFitRule rule;
};

constexpr FitRow kPallatix3Fit[] = {
    {1, 2, SlotSize::WideScreen, SlotFitRule::Height},
    {3, 3, SlotSize::RssiIcon, SlotFitRule::ExactSize},
    {4, 4, SlotSize::BatteryIcon, SlotFitRule::ExactSize},
    {5, 11, SlotSize::MenuIcon, SlotFitRule::Within},
};

constexpr FitRow kPallatix4Fit[] = {
    {1, 2, SlotSize::Screen, SlotFitRule::Within},
    {3, 4, SlotSize::WideScreen, SlotFitRule::Height},
    {5, 11, SlotSize::MenuIcon, SlotFitRule::Within},
};

int Number(const NumberField& field)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(field.Text()), -9999, 99999));
}

// The sizes a fit row names, read from the records.
struct SlotSizes {
    SizeRecord lcd;
    SizeRecord menuIcon;
    SizeRecord rssiIcon;
    SizeRecord batteryIcon;
};

template <std::size_t N>
SSlotFit FitOf(const FitRow (&table)[N], const SlotSizes& sizes, int slotElement)
{
    for (const FitRow& row : table) {
        if (slotElement < row.firstCode || slotElement > row.lastCode)
            continue;
        const auto fit = [&](const SizeRecord& size) {
            return SSlotFit {row.rule, Number(size.width), Number(size.height)};
        };
        switch (row.size) {
        case SlotSize::Screen:
            return fit(sizes.lcd);
        case SlotSize::WideScreen: {
            SSlotFit wide = fit(sizes.lcd);
            wide.width = static_cast<int>(1.5 * wide.width);
            return wide;
        }
        case SlotSize::MenuIcon:
            return fit(sizes.menuIcon);
        case SlotSize::RssiIcon:
            return fit(sizes.rssiIcon);
        case SlotSize::BatteryIcon:
            return fit(sizes.batteryIcon);
        }
    }
    return {};
}

// A name that stays inside its folder: one step, no "..".
bool IsBareName(std::string_view name)
{
    return IsSafeStoredName(name) && name.find_first_of("/\\") == std::string_view::npos && name != ".";
}

// The name up to and including its last dot; empty without a dot.
std::string_view BaseOf(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot + 1);
}

// A dotless name keeps itself whole: its new extension is added, never put in its place.
std::string WithExtension(std::string_view name, std::string_view extension)
{
    const std::string_view base = BaseOf(name);
    return base.empty() ? std::string(name) + "." + std::string(extension) : std::string(base) + std::string(extension);
}

std::string TemporaryNameOf(std::string_view name)
{
    const std::string_view extension = ResourceString(kStringTemporaryExtension);
    std::string temporary = WithExtension(name, extension);
    // A ".tmp" image would be its own temporary file, which the import removes at its end.
    if (EqualsNoCase(temporary, name))
        temporary = std::string(name) + "." + std::string(extension);
    return temporary;
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, error) && !error;
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

SImportedImage Failed(int messageId, const std::string& argument = {},
                      ImageImportResult result = ImageImportResult::Failed)
{
    Prompt(LoadResourceString(messageId) + argument, PromptButtons::Ok, PromptIcon::Error);
    return {result, {}};
}

SImportedImage Imported(std::string name)
{
    return {ImageImportResult::Imported, std::move(name)};
}

} // namespace

OverwriteAnswer AskOverwriteThroughPrompter(std::string_view text)
{
    switch (Prompt(text, PromptButtons::YesAllYesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::YesAll:
        return OverwriteAnswer::YesAll;
    case PromptAnswer::Yes:
        return OverwriteAnswer::Yes;
    case PromptAnswer::No:
        return OverwriteAnswer::No;
    default:
        return OverwriteAnswer::Cancel;
    }
}

SSlotFit SlotFitPallatix3(const Pallatix3ThemeRecord& theme, const Pallatix3ProjectRecord& project, int slotElement)
{
    const Pallatix3TargetInfo& target = project.TargetInfo;
    return FitOf(
        kPallatix3Fit,
        {theme.Lcd, target.MainmenuInfo.MenuIconSize, target.IdleInfo.RSSIIconSize, target.IdleInfo.BatteryIconSize},
        slotElement);
}

SSlotFit SlotFitPallatix4(const Pallatix4ThemeRecord& theme, const Pallatix4ProjectRecord& project, int slotElement)
{
    return FitOf(kPallatix4Fit, {theme.Lcd, project.TargetInfo.MainmenuInfo.MenuIconSize, {}, {}}, slotElement);
}

SSlotFit SlotFitOf(const CAnimationStripModel& model)
{
    const SStripRecords& records = model.Records();
    if (records.type == PROJECT_ORMO_2X && records.pPallatix4Theme && records.pPallatix4Project)
        return SlotFitPallatix4(*records.pPallatix4Theme, *records.pPallatix4Project, model.SlotElement());
    if (records.type != PROJECT_NONTOUCH && records.type != PROJECT_ORMO_2X && records.pPallatix3Theme &&
        records.pPallatix3Project)
        return SlotFitPallatix3(*records.pPallatix3Theme, *records.pPallatix3Project, model.SlotElement());
    return {};
}

FitAction ChooseFitAction(const SSlotFit& fit, int width, int height)
{
    switch (fit.rule) {
    case SlotFitRule::Any:
        return FitAction::Import;
    case SlotFitRule::Within:
        return width > fit.width || height > fit.height ? FitAction::ScaleDown : FitAction::Import;
    case SlotFitRule::Height:
        return height > fit.height ? FitAction::ScaleDown : FitAction::Import;
    case SlotFitRule::ExactSize:
        if (width == fit.width && height == fit.height)
            return FitAction::Import;
        return width + height < fit.width + fit.height ? FitAction::CentreOnCanvas : FitAction::ScaleDown;
    }
    return FitAction::Import;
}

// ---- CStripImageImport

SImportedImage CStripImageImport::ImportImageFile(std::string_view name, const std::filesystem::path& source)
{
    return ImportImageFileAs(name, source, {});
}

SImportedImage CStripImageImport::ImportImageFileAs(std::string_view name, const std::filesystem::path& source,
                                                    std::string_view newExtension)
{
    if (!IsBareName(name))
        return Failed(kStringFileNameError);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::is_directory(source, error) ? source : source.parent_path();
    if (newExtension.empty() && SameFolder(folder, m_strThemeDataFolder))
        return Imported(std::string(name));
    const std::string stored = newExtension.empty() ? std::string(name) : WithExtension(name, newExtension);
    return CopyIn(folder / std::string(name), stored);
}

SImportedImage CStripImageImport::CopyIn(const std::filesystem::path& source, std::string name)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error))
        return Failed(kStringCannotFindImage, source.string(), ImageImportResult::ChosenFileMissing);
    std::optional<std::filesystem::path> target = ResolveStoredName(m_strThemeDataFolder, name);
    if (!target)
        return Failed(kStringFileNameError);
    if (Exists(*target)) {
        const OverwriteAnswer answer = m_bOverwriteAll ? OverwriteAnswer::YesAll : AskOverwrite(name);
        if (answer == OverwriteAnswer::Cancel)
            return SImportedImage {}; // cancelled
        if (answer == OverwriteAnswer::YesAll)
            m_bOverwriteAll = true;
        if (answer == OverwriteAnswer::No) {
            // Both files stay: the new one takes the first free "copy-" name.
            do {
                name.insert(0, kCopyPrefix);
                target = m_strThemeDataFolder / name;
                if (target->string().size() > kLongestImportPath)
                    return Failed(kStringCopyFailed);
            } while (Exists(*target));
        }
    }
    return CopyOver(source, *target) ? Imported(std::move(name)) : Failed(kStringCopyFailed);
}

bool CStripImageImport::CopyOver(const std::filesystem::path& source, const std::filesystem::path& target) const
{
    std::string bytes;
    return ReadWholeFile(source, bytes) && WriteFileAtomically(target, bytes);
}

OverwriteAnswer CStripImageImport::AskOverwrite(std::string_view name) const
{
    const std::string text = "\"" + std::string(name) + "\" " + LoadResourceString(kStringOverwriteTarget);
    return m_askOverwrite ? m_askOverwrite(text) : AskOverwriteThroughPrompter(text);
}

SImportedImage CStripImageImport::FitImageToSlot(std::string_view name, const std::filesystem::path& folder, int width,
                                                 int height)
{
    return FitImageToSlot(m_pModel ? SlotFitOf(*m_pModel) : SSlotFit {}, name, folder, width, height);
}

SImportedImage CStripImageImport::FitImageToSlot(const SSlotFit& fit, std::string_view name,
                                                 const std::filesystem::path& folder, int width, int height)
{
    const FitAction action = ChooseFitAction(fit, width, height);
    // Kept at its own size, an image too large to decode whole would show nothing; a resize reads
    // it at the smaller size when its format can.
    const ImageStoring storing = action == FitAction::Import ? ImageStoring::AsItIs : ImageStoring::MayScaleDown;
    if (IsBareName(name) && !CheckUsableImage(folder / std::string(name), storing))
        return {ImageImportResult::Failed, {}};
    switch (action) {
    case FitAction::ScaleDown:
        return ResizeImageToFit(name, folder, fit.width, fit.height);
    case FitAction::CentreOnCanvas:
        return ResizeImageOnCanvas(name, folder, fit.width, fit.height);
    case FitAction::Import:
        break;
    }
    return ImportImageFile(name, folder);
}

SImportedImage CStripImageImport::ResizeImageToFit(std::string_view name, const std::filesystem::path& folder,
                                                   int targetWidth, int targetHeight)
{
    return Resize(ResizeKind::ScaleDown, name, folder, targetWidth, targetHeight);
}

SImportedImage CStripImageImport::ResizeImageOnCanvas(std::string_view name, const std::filesystem::path& folder,
                                                      int targetWidth, int targetHeight)
{
    return Resize(ResizeKind::Canvas, name, folder, targetWidth, targetHeight);
}

SImportedImage CStripImageImport::Resize(ResizeKind kind, std::string_view name, const std::filesystem::path& folder,
                                         int targetWidth, int targetHeight)
{
    if (!IsBareName(name))
        return Failed(kStringFileNameError);
    if (Prompt(ResourceString(kStringResizeQuestion), PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
        return SImportedImage {}; // cancelled
    const std::string temporary = TemporaryNameOf(name);
    PixelSize saved;
    const bool written = kind == ResizeKind::ScaleDown
                             ? CThemeCommon::SaveImageScaledToFit(folder, name, m_strThemeDataFolder, temporary,
                                                                  targetWidth, targetHeight, &saved)
                             : CThemeCommon::SaveImageOnCanvas(folder, name, m_strThemeDataFolder, temporary,
                                                               m_strResourcesFolder, targetWidth, targetHeight);
    const std::filesystem::path temporaryPath = m_strThemeDataFolder / temporary;
    SImportedImage stored = written ? CopyIn(temporaryPath, std::string(name)) : Failed(kStringCopyFailed);
    // The author asked for a resize and sees a hair-thin image: say that it was meant so.
    if (stored.Imported() && (saved.width == 1 || saved.height == 1) && targetWidth > 1 && targetHeight > 1)
        Prompt(LoadResourceString(kStringImageKeptOnePixel) + "\n\n" + std::to_string(saved.width) + "X" +
                   std::to_string(saved.height),
               PromptButtons::Ok, PromptIcon::Information);
    std::error_code error;
    std::filesystem::remove(temporaryPath, error);
    return stored;
}
