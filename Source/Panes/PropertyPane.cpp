#include "Panes/PropertyPane.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeElementCode.h"
#include "Model/ProjectModel.h"
#include "Panes/ImageImportPrompts.h"
#include "Panes/PropertyPaneHost.h"
#include "Platform/AtomicFile.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyClamps.h"
#include "Platform/ResourceText.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

namespace {

// A 5-byte field holds four characters: "-999" is the lowest number it can take.
constexpr int kLowestFieldNumber = -999;
constexpr int kHighestFieldNumber = 9999;
// Longer target paths are not tried for the "copy-" names.
constexpr std::size_t kLongestImportPath = 254;
constexpr int kMenuPages = 6;
// The three applications before the first page of a Pallatix 3.0 main menu are fixed.
constexpr int kPallatix3FixedItems = 3;
constexpr auto kChangeProperty = "Change Property";

// Family 0 main-menu pages that show no main-menu item's values.
constexpr int kNoMenuItemPages[] = {NonTouchCode::MainmenuBackground, NonTouchCode::Softkey, NonTouchCode::Indicator,
                                    NonTouchCode::Mainmenu};

// The row's text as a whole decimal number (sign, digits, spaces around); out-of-range numbers
// saturate, so they are clamped like any other number past a limit.
std::optional<int> WholeNumber(const QString& text)
{
    const std::string trimmed = text.trimmed().toStdString();
    std::size_t first = (!trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+')) ? 1 : 0;
    if (first == trimmed.size())
        return std::nullopt;
    for (std::size_t i = first; i < trimmed.size(); ++i) {
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return std::nullopt;
    }
    return static_cast<int>(std::clamp<long>(LeadingDecimal(trimmed), INT_MIN, INT_MAX));
}

SPropertyLimits FieldLimits(const char16_t* limitsName)
{
    SPropertyLimits limits = *PropertyLimitsOf(QString::fromUtf16(limitsName));
    limits.minimum = std::max(limits.minimum, kLowestFieldNumber);
    limits.maximum = std::min(limits.maximum, kHighestFieldNumber);
    return limits;
}

int CountOf(const NumberField& field, int highest)
{
    return std::clamp(static_cast<int>(std::clamp<long>(LeadingDecimal(field.Text()), INT_MIN, INT_MAX)), 0, highest);
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, error) && !error;
}

// Copies without replacing an existing file; a name that resolves to an existing file in any case
// counts as taken.
enum class CopyOutcome { Copied, Taken, Failed };

CopyOutcome CopyInto(const std::filesystem::path& source, const std::filesystem::path& folder, const std::string& name,
                     bool replace)
{
    const auto target = ResolveStoredName(folder, name);
    if (!target)
        return CopyOutcome::Failed;
    std::error_code error;
    if (!replace && std::filesystem::exists(*target, error))
        return CopyOutcome::Taken;
    return CopyFileAtomically(source, *target) ? CopyOutcome::Copied : CopyOutcome::Failed;
}

void PlaceAtOrigin(AnimFrameRecord& frame)
{
    frame.posx.Assign("0");
    frame.posy.Assign("0");
}

void ResetMenuAnim(MenuAnimRecord& entry, int k, bool inUse)
{
    entry.menupos.AssignNumber(k + 1);
    if (inUse)
        entry.menuid.Assign(ResourceString(kStringNonTouchMenuIds + k));
    else
        entry.menuid.Clear();
    entry.anim.frame.Assign("1");
    entry.anim.duration.Assign("0");
    entry.anim.repeat.Assign("0");
    entry.anim.frames.clear();
    if (inUse) {
        entry.anim.frames.resize(1);
        PlaceAtOrigin(entry.anim.frames.front());
    }
}

void CopyAnimHeader(const AnimObjectHeader& from, AnimObjectHeader& to)
{
    to.frame = from.frame;
    to.duration = from.duration;
    to.repeat = from.repeat;
}

// The theme file keeps one picture per main-menu animation, but reading it gives the entry as
// many frames as its count: the copy holds as many, or the record saved and read back would
// differ from the one in memory, and anything walking the count would step past the frames.
void CopyMenuAnimHeader(const AnimObjectHeader& from, AnimObjectHeader& to)
{
    CopyAnimHeader(from, to);
    to.frames.resize(from.frames.size());
}

} // namespace

CPropertyPane::CPropertyPane(CPropertyRows& rows, IPropertyPaneHost& host) : m_rows(rows), m_pHost(&host)
{
}

void CPropertyPane::AddPageTable(ProjectType family, PropertyPageTable table)
{
    if (IsValidProjectType(family) && table != nullptr)
        m_pageTables[ToInt(family)].push_back(table);
}

void CPropertyPane::BindProject(const CProjectModel& model)
{
    UnbindProject();
    m_pModel = &model;
    const OpenProjectRecords& project = model.Records();
    m_strImportFolder = project.imageFolder;
    // The author's files are found beside the project rather than in whatever folder the program
    // was started from.
    m_rows.SetFileFolder(QString::fromStdString(project.projectFile.parent_path().string()));
}

void CPropertyPane::UnbindProject()
{
    // The rows of the old project's page would apply into freed records.
    m_rows.RemoveAll();
    m_pModel = nullptr;
    m_pSlotBase = nullptr;
    m_pProjectSlot = nullptr;
    m_pThemeSlot = nullptr;
    m_strImportFolder.clear();
    m_rows.SetFileFolder({});
    m_nElementCode = 0;
    m_nSelectedKind = 0;
    m_nFrameIndex = 0;
    m_nMenuItemIndex = 5;
    m_strRefFrameType.clear();
    m_nRefFrameWidth = 0;
    m_nRefFrameHeight = 0;
    m_frameExpanded.clear();
}

const OpenProjectRecords& CPropertyPane::Project() const
{
    static const OpenProjectRecords kNone;
    return m_pModel ? m_pModel->Records() : kNone;
}

std::optional<SPropertyPage> CPropertyPane::PageOf(int code) const
{
    if (!IsValidProjectType(Type()))
        return std::nullopt;
    const std::vector<PropertyPageTable>& tables = m_pageTables[ToInt(Type())];
    for (PropertyPageTable table : tables) {
        if (auto page = table(code))
            return page;
    }
    return tables.empty() ? std::nullopt : tables.front()(0);
}

void CPropertyPane::ShowElement(int code)
{
    // A row a page adds may make the view choose an element while the page is being built (the
    // current row names one); building that page at once would free the rows still being added,
    // so the latest such choice is built when this page is done.
    if (m_bBuildingPage) {
        m_nChosenWhileBuilding = code;
        return;
    }
    m_bBuildingPage = true;
    BuildPage(code);
    if (const std::optional<int> chosen = std::exchange(m_nChosenWhileBuilding, std::nullopt))
        BuildPage(*chosen);
    m_nChosenWhileBuilding.reset();
    m_bBuildingPage = false;
}

void CPropertyPane::BuildPage(int code)
{
    m_rows.RemoveAll();
    m_strCaption.clear();
    m_nElementCode = code;
    if (code < 0)
        return;
    if (const auto page = PageOf(code); page && page->build != nullptr)
        page->build(*this);
}

void CPropertyPane::RefreshRows()
{
    // Before the first page is shown there is nothing to bring up to date.
    if (m_nElementCode < 0 || m_rows.RowCount() == 0)
        return;
    const QScopedValueRollback<bool> following(m_bFollowing, true);
    // The current row by its names from the top, since the rows are made anew.
    std::vector<QString> path;
    for (const CPropertyRow* row = m_rows.Current(); row != nullptr; row = row->Parent())
        path.insert(path.begin(), row->Name());
    const QString caption = m_strCaption;
    ShowElement(m_nElementCode);
    if (m_strCaption.isEmpty())
        m_strCaption = caption;
    CPropertyRow* current = nullptr;
    for (int i = 0; !path.empty() && i < m_rows.RowCount() && current == nullptr; ++i) {
        CPropertyRow* row = m_rows.Row(i);
        if (row->Name() != path.front())
            continue;
        for (std::size_t depth = 1; row != nullptr && depth < path.size(); ++depth) {
            CPropertyRow* below = nullptr;
            for (int n = 0; n < row->SubRowCount() && below == nullptr; ++n) {
                if (row->SubRow(n)->Name() == path[depth])
                    below = row->SubRow(n);
            }
            row = below;
        }
        current = row;
    }
    if (current != nullptr)
        m_rows.SetCurrent(current);
}

void CPropertyPane::OnPropertyChanged(CPropertyRow& row)
{
    // A nested edit while the frame-count message box is open must not apply over the half-done
    // one: the edit that opened the box takes the step.
    if (!m_bApplyLocked) {
        const ProjectType family = Type();
        // Family 0's step has no name of its own; the root, lock-screen and wallpaper pages of
        // family 3 are steps like every page.
        (void)m_pHost->Edit(family == PROJECT_NONTOUCH ? "" : kChangeProperty, [&] {
            // The applier may build the page again, so row is not touched after it.
            if (const auto page = PageOf(m_nElementCode); page && page->apply != nullptr)
                page->apply(*this, row);
            // The export images page shows the main-menu pages as images, which the step keeps.
            if (IsPallatix3Family(family) && m_nElementCode == Pallatix3Code::Images)
                m_pHost->SaveMainMenuPageImages();
            // What follows from the edited records belongs to the same step.
            m_pHost->PropertyApplied();
            return true;
        });
        if (family == PROJECT_NONTOUCH)
            m_pHost->ShowStripNonTouchElement(m_nMenuItemIndex, m_nElementCode);
        else
            m_pHost->InvalidateStrip();
    }
    if (m_selectionSync)
        m_selectionSync();
}

void CPropertyPane::SetMenuItemIndex(int index)
{
    const bool itemPage = std::find(std::begin(kNoMenuItemPages), std::end(kNoMenuItemPages), m_nElementCode) ==
                          std::end(kNoMenuItemPages);
    m_nMenuItemIndex = (index >= 0 && m_pHost->IsMainMenuScene() && itemPage) ? index : 5;
}

SMainMenuPage CPropertyPane::MainMenuPageOf(int code) const
{
    if (!IsPallatixMainmenuCode(code))
        return {};
    SMainMenuPage page;
    page.index = PallatixMainmenuPageOfCode(code);
    const int pageSize = MainMenuPageSize();
    const int pageItems = Type() == PROJECT_ORMO_2X ? m_pHost->LastMainMenuItem() - m_pHost->LastFixedMenuItem()
                                                    : m_pHost->LastMainMenuItem() - kPallatix3FixedItems;
    // A page size of 0 from the file makes no pages, rather than a division by it.
    if (pageSize < 1 || pageItems < 1)
        return page;
    const bool lastPage = page.index + 1 == m_nMainmenuPages || page.index + 1 == kMenuPages;
    const int remainder = pageItems % pageSize;
    page.itemCount = (lastPage && remainder != 0) ? remainder : pageSize;
    return page;
}

int CPropertyPane::MainMenuPageSize() const
{
    if (Type() == PROJECT_ORMO_2X)
        return Pallatix4Project() ? CountOf(Pallatix4Project()->TargetInfo.MainmenuInfo.MainmenuNum, kMenuIconPositions)
                                  : 0;
    if (Type() == PROJECT_NONTOUCH || Pallatix3Project() == nullptr)
        return 0;
    return CountOf(Pallatix3Project()->TargetInfo.MainmenuInfo.MainmenuNum, kMenuIconPositions);
}

void CPropertyPane::SetWallpaperSlots(ImageSlotRecord* projectSlot, ImageSlotRecord* themeSlot)
{
    m_pProjectSlot = projectSlot;
    m_pThemeSlot = themeSlot;
}

void CPropertyPane::ExpandSelectedFrame()
{
    CPropertyRow* current = m_rows.Current();
    if (current == nullptr || current->Parent() == nullptr)
        return;
    const QString name = current->Name();
    if (name == ResourceText(kStringAnimationObject) || !name.contains(ResourceText(kStringAnimationWord)))
        return;
    CPropertyRow* frame = current->Parent()->SubRow(m_nFrameIndex);
    if (frame == nullptr)
        return;
    const QScopedValueRollback<bool> following(m_bFollowing, true);
    m_rows.SetCurrent(frame);
    // The flags were sized for the animation last built; a frame index past them gets its own.
    if (static_cast<std::size_t>(m_nFrameIndex) >= m_frameExpanded.size())
        m_frameExpanded.resize(static_cast<std::size_t>(m_nFrameIndex) + 1, false);
    std::vector<bool>::reference flag = m_frameExpanded[static_cast<std::size_t>(m_nFrameIndex)];
    if (!flag) {
        m_rows.Expand(*frame, true);
        flag = true;
    }
    if (!frame->IsExpanded() && flag)
        flag = false;
}

bool CPropertyPane::ClampToRowLimits(CPropertyRow& row, FieldRef field, const char16_t* limitsName)
{
    const std::optional<int> number = WholeNumber(row.Value());
    if (!number) {
        m_rows.SetValue(row, QString::fromUtf8(field.CStr(), static_cast<qsizetype>(field.Text().size())));
        Prompt(ResourceString(kStringDataInvalid));
        return false;
    }
    const SClampedNumber clamped = ClampToLimits(*number, FieldLimits(limitsName));
    if (clamped.clamped)
        Prompt(ResourceString(kStringDataInvalid));
    field.AssignNumber(clamped.value);
    m_rows.SetValue(row, QString::number(clamped.value));
    return true;
}

bool CPropertyPane::ClampPosition(CPropertyRow& row, FieldRef field)
{
    return ClampToRowLimits(row, field, u"PosX");
}

bool CPropertyPane::ClampSize(CPropertyRow& row, FieldRef field)
{
    return ClampToRowLimits(row, field, u"Width");
}

bool CPropertyPane::ClampBrightness(CPropertyRow& row, FieldRef field)
{
    return ClampToRowLimits(row, field, u"Brightness");
}

bool CPropertyPane::ClampOpacity(CPropertyRow& row, FieldRef field)
{
    return ClampToRowLimits(row, field, u"Opacity");
}

bool CPropertyPane::ClampDuration(CPropertyRow& row, FieldRef field)
{
    return ClampToRowLimits(row, field, u"Duration");
}

bool CPropertyPane::SetFrameCount(CPropertyRow& row, AnimObjectHeader& header)
{
    const std::optional<int> number = WholeNumber(row.Value());
    if (!number) {
        m_rows.SetValue(row, QString::fromUtf8(header.frame.CStr()));
        Prompt(ResourceString(kStringDataInvalid));
        return false;
    }
    const int oldCount = CountOf(header.frame, INT_MAX);
    const SClampedNumber clamped = ClampToLimits(*number, FieldLimits(u"Frame"));
    if (clamped.clamped) {
        m_bApplyLocked = true;
        Prompt(ResourceString(kStringDataInvalid));
        m_bApplyLocked = false;
    }
    ResizeAnimFrames(header, oldCount, clamped.value);
    m_pHost->FrameSelected();
    header.frame.AssignNumber(clamped.value);
    m_rows.SetValue(row, QString::number(clamped.value));
    return true;
}

void CPropertyPane::ResizeAnimFrames(AnimObjectHeader& header, int oldCount, int newCount)
{
    // A record read without this animation has no frames yet: they are made here, so the count
    // written next never names frames that are not there.
    const std::size_t wanted = static_cast<std::size_t>(std::max(newCount, 0));
    const std::size_t kept = std::min({static_cast<std::size_t>(std::max(oldCount, 0)), wanted, header.frames.size()});
    header.frames.resize(kept);
    header.frames.resize(wanted);
    for (std::size_t i = kept; i < wanted; ++i)
        PlaceAtOrigin(header.frames[i]);
}

void CPropertyPane::WriteColorFields(const CPropertyRow& row, FieldRef red, FieldRef green, FieldRef blue)
{
    const std::optional<std::uint32_t> rgb = row.ColourValue();
    if (!rgb)
        return;
    red.AssignNumber((*rgb >> 16) & 0xff);
    green.AssignNumber((*rgb >> 8) & 0xff);
    blue.AssignNumber(*rgb & 0xff);
}

bool CPropertyPane::ImportFile(CPropertyRow& row, FieldRef field)
{
    const std::string chosen = row.Value().toStdString();
    const std::size_t slash = chosen.find_last_of("/\\");
    std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const auto keepOld = [&] {
        m_rows.SetValue(row, QString::fromUtf8(field.CStr(), static_cast<qsizetype>(field.Text().size())));
        return false;
    };
    if (name.empty() || !IsSafeStoredName(name))
        return keepOld();

    if (slash != std::string::npos) {
        std::string sourceText = chosen;
        std::replace(sourceText.begin(), sourceText.end(), '\\', '/');
        const std::filesystem::path source(sourceText);
        if (!SameFolder(source.parent_path(), ThemeDataFolder())) {
            CopyOutcome outcome = CopyInto(source, ThemeDataFolder(), name, false);
            if (outcome == CopyOutcome::Taken) {
                switch (AskImageImportClash()) {
                case ImageImportClash::Replace:
                    outcome = CopyInto(source, ThemeDataFolder(), name, true);
                    break;
                case ImageImportClash::KeepBoth:
                    do {
                        name = "copy-" + name;
                        if ((m_strImportFolder / name).string().size() > kLongestImportPath) {
                            outcome = CopyOutcome::Failed;
                            break;
                        }
                        outcome = CopyInto(source, m_strImportFolder, name, false);
                    } while (outcome == CopyOutcome::Taken);
                    break;
                case ImageImportClash::Cancel:
                    return keepOld();
                }
            }
            if (outcome != CopyOutcome::Copied) {
                Prompt(ResourceString(kStringCopyFailed), PromptButtons::Ok, PromptIcon::Error);
                return keepOld();
            }
        }
    }
    field.Assign(name);
    m_rows.SetValue(row, QString::fromStdString(name));
    return true;
}

void CPropertyPane::FindReferenceFrame(const AnimObjectHeader& header, int skippedIndex)
{
    m_strRefFrameType.clear();
    m_nRefFrameWidth = 0;
    m_nRefFrameHeight = 0;
    const int count = std::min(CountOf(header.frame, INT_MAX), static_cast<int>(header.frames.size()));
    for (int i = 0; i < count; ++i) {
        const NonTouchImageRecord& image = header.frames[static_cast<std::size_t>(i)].image;
        if (i == skippedIndex || image.src.Empty())
            continue;
        m_strRefFrameType = image.type.Str();
        m_nRefFrameWidth = LeadingInt(image.width.Text());
        m_nRefFrameHeight = LeadingInt(image.height.Text());
        return;
    }
}

void CPropertyPane::ResizeMenuPositionLists(int oldCount, int newCount)
{
    if (NonTouchTheme() == nullptr)
        return;
    NonTouchThemeRecord& theme = *NonTouchTheme();
    oldCount = std::clamp(oldCount, 0, kMenuAnimListSize);
    newCount = std::clamp(newCount, 0, kMenuAnimListSize);
    const bool growing = newCount > oldCount;
    for (int k = std::min(oldCount, newCount); k < std::max(oldCount, newCount); ++k) {
        NonTouchMenuPosition* positions[] = {&theme.MenuPosIconPos[k], &theme.MenuFocusBgPos[k]};
        NonTouchMenuTextPosition& text = theme.MenuTextPos[k];
        for (NonTouchMenuPosition* position : positions) {
            if (growing)
                position->menupos.AssignNumber(k + 1);
            position->posx.Assign("0");
            position->posy.Assign("0");
        }
        if (growing)
            text.menupos.AssignNumber(k + 1);
        text.posx.Assign("0");
        text.posy.Assign("0");
        text.align_h.Assign(ResourceString(kStringAlignCenter));
        text.align_v.Assign(ResourceString(kStringAlignTop));
    }
}

void CPropertyPane::ResizeMenuAnimLists(int oldCount, int newCount)
{
    oldCount = std::clamp(oldCount, 0, kMenuAnimListSize);
    newCount = std::clamp(newCount, 0, kMenuAnimListSize);
    std::vector<MenuAnimRecord*> lists;
    if (NonTouchProject() != nullptr) {
        lists.push_back(NonTouchProject()->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj);
        lists.push_back(NonTouchProject()->AnimObjectInfo.MenuIconAnimObj.UnfocusMenuAnimObj);
    }
    if (NonTouchTheme() != nullptr) {
        lists.push_back(NonTouchTheme()->FocusMenuAnimObj);
        lists.push_back(NonTouchTheme()->UnfocusMenuAnimObj);
    }
    const bool growing = newCount > oldCount;
    for (MenuAnimRecord* list : lists) {
        for (int k = std::min(oldCount, newCount); k < std::max(oldCount, newCount); ++k)
            ResetMenuAnim(list[k], k, growing);
    }
}

void CPropertyPane::CopyAnimHeadersToTheme()
{
    if (NonTouchTheme() == nullptr || NonTouchProject() == nullptr)
        return;
    const NonTouchAnimObjectInfo& from = NonTouchProject()->AnimObjectInfo;
    NonTouchThemeRecord& to = *NonTouchTheme();
    to.MainMenuNum = from.MenuIconAnimObj.MainMenuNum;
    CopyAnimHeader(from.IdleBgAnimObj, to.IdleBgAnimObj);
    CopyAnimHeader(from.MainMenuBgAnimObj, to.MainMenuBgAnimObj);
    CopyAnimHeader(from.MenuIconAnimObj.FocusBgAnimObj, to.FocusBgAnimObj);
    const int items = CountOf(from.MenuIconAnimObj.MainMenuNum, kMenuAnimListSize);
    for (int k = 0; k < items; ++k) {
        CopyMenuAnimHeader(from.MenuIconAnimObj.FocusMenuAnimObj[k].anim, to.FocusMenuAnimObj[k].anim);
        CopyMenuAnimHeader(from.MenuIconAnimObj.UnfocusMenuAnimObj[k].anim, to.UnfocusMenuAnimObj[k].anim);
    }
}

void CPropertyPane::CopyObjectFontSizes()
{
    if (NonTouchTheme() == nullptr || NonTouchProject() == nullptr)
        return;
    NonTouchIdleInfo& fonts = NonTouchProject()->TargetInfo.IdleInfo;
    fonts.PlmnFont.font.size = NonTouchTheme()->PlmnObject.size;
    fonts.DateFont.font.size = NonTouchTheme()->DateObject.size;
    fonts.TimeFont.font.size = NonTouchTheme()->TimeObject.size;
}
