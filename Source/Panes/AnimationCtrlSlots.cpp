// The strip's image slot edits of the touch families.
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationStripHost.h"
#include "Panes/ImageSlotEdits.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// The filter of the image file dialogs: the table's "label(patterns)|patterns|..." pairs as the
// dialog reads them, "label (pattern pattern)" joined by ";;".
QString ImageFileFilter()
{
    const QStringList parts =
        QString::fromUtf8(ResourceString(kStringSupportedImageFiles)).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].section('(', 0, 0).trimmed();
        filters << label + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace

std::vector<ImageSlotRecord*> CAnimationCtrl::SlotCellList() const
{
    std::vector<ImageSlotRecord*> cellSlots;
    for (const SStripCell& cell : m_model.Cells())
        cellSlots.push_back(cell.slot);
    return cellSlots;
}

SSlotSelection CAnimationCtrl::SlotSelection() const
{
    return {m_model.SlotElement(), m_model.SubItem(),   m_model.Current(),
            m_model.IsMultiSlot(), m_model.Selection(), m_model.EmptyCells()};
}

SSlotPaging CAnimationCtrl::SlotPaging() const
{
    return {m_model.Paging(), static_cast<int>(m_model.FrameValues().dockEntries.size())};
}

void CAnimationCtrl::RunSlotCommand(StripImageCommand command)
{
    const std::vector<ImageSlotRecord*> cells = SlotCellList();
    const SSlotSelection selection = SlotSelection();
    const bool flash = m_model.IsFlashBackground();
    switch (command) {
    case StripImageCommand::Copy:
        CopySlotImages(cells, selection, m_slotClipboard);
        break;
    case StripImageCommand::Cut:
        CopySlotImages(cells, selection, m_slotClipboard);
        (void)RunEdit([&] { return DeleteSlotImages(cells, selection); });
        break;
    case StripImageCommand::Paste:
        (void)RunEdit(
            [&] { return PasteSlotImages(m_model.Type(), cells, selection, SlotPaging(), m_slotClipboard, m_import); });
        break;
    case StripImageCommand::Add:
        if (flash) {
            OpenFlashSetting();
        } else if (ImageSlotRecord* target = m_model.FindEmptySlot()) {
            if (const std::filesystem::path file = ChooseImageFile(); !file.empty())
                (void)RunEdit([&] { return AddSlotImage(target, file, m_import); });
        }
        break;
    case StripImageCommand::Delete:
        if (flash)
            OpenFlashSetting();
        else
            DeleteSlots();
        break;
    case StripImageCommand::Change:
        if (flash) {
            OpenFlashSetting();
        } else if (!selection.selected.empty()) {
            if (const std::filesystem::path file = ChooseImageFile(); !file.empty())
                (void)RunEdit([&] { return ChangeSlotImage(cells, selection, file, m_import); });
        }
        break;
    }
}

void CAnimationCtrl::DeleteSlots()
{
    (void)RunEdit([this] { return DeleteSlotImages(SlotCellList(), SlotSelection()); });
}

void CAnimationCtrl::SwapSlotWith(int target)
{
    (void)RunEdit([this, target] { return SwapSlots(m_model.Type(), SlotCellList(), SlotSelection(), target); });
}

bool CAnimationCtrl::DropFilesOnSlotCells(const std::vector<std::filesystem::path>& files)
{
    // One "Yes all" answer per drop.
    m_import.StartBatch();
    SSlotSelection selection = SlotSelection();
    return RunEdit([&] {
               return DropFilesOnSlots(m_model.Type(), SlotCellList(), selection, SlotPaging(), files, m_import);
           })
        .bChanged;
}

void CAnimationCtrl::OpenFlashSetting()
{
    const std::optional<FlashSettingKind> kind = FlashSettingKindOf(m_model.SlotElement());
    if (!kind || !m_model.Records().pPallatix4Project || !m_pHost)
        return;
    // The dialog's choice is an edit like any other: undone and redone as one step.
    const SStripEditResult applied = m_pHost->Edit([&] {
        SStripEditResult result;
        result.bChanged = m_pHost->OpenFlashSetting(*kind);
        result.undoAction = "Change Property";
        return result;
    });
    if (applied.bChanged)
        RepaintAll();
}

std::filesystem::path CAnimationCtrl::ChooseImageFile() const
{
    if (m_chooseImageFile)
        return m_chooseImageFile(m_strProjectFolder);
    const QString chosen =
        QFileDialog::getOpenFileName(const_cast<CAnimationCtrl*>(this), QString(),
                                     QString::fromStdString(m_strProjectFolder.string()), ImageFileFilter());
    return chosen.toStdString();
}
