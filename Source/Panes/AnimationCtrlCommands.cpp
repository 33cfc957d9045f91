// What the view asks of the strip, and the edits of its commands.
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationStripHost.h"

#include <cctype>

namespace {

// The frame number a property row's text ends with ("Animation 3" gives "3").
std::string_view TrailingNumber(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1])))
        --begin;
    return text.substr(begin, end - begin);
}

} // namespace

void CAnimationCtrl::ShowElement(ProjectType type, int code, int item)
{
    if (type != m_model.Type())
        return;
    m_bDragging = false;
    m_bRubberBand = false;
    if (type == PROJECT_NONTOUCH)
        m_model.ShowNonTouchElement(item, code);
    else if (type == PROJECT_ORMO_2X)
        m_model.ShowPallatix4Element(code);
    else
        m_model.ShowPallatix3Element(code);
    Refresh();
}

void CAnimationCtrl::SelectSlot(ProjectType type, int item, int code)
{
    if (type != m_model.Type() || type == PROJECT_NONTOUCH)
        return;
    if (type == PROJECT_ORMO_2X)
        m_model.SelectSlotPallatix4(item, code);
    else
        m_model.SelectSlotPallatix3(item, code);
    Refresh();
}

void CAnimationCtrl::SelectFrame(std::string_view rowText)
{
    m_model.SelectFrame(TrailingNumber(rowText));
    Refresh();
}

SStripCommandState CAnimationCtrl::CommandState() const
{
    SStripCommandState state;
    state.bContent = m_model.IsEditable();
    state.bSlotSelection = m_model.Type() != PROJECT_NONTOUCH && m_model.IsMultiSlot();
    state.bEmptySlot = m_model.FindEmptySlot() != nullptr;
    state.bFlashBackground = m_model.IsFlashBackground();
    state.bSeveralFrames = m_model.Type() == PROJECT_NONTOUCH && m_model.IsEditable();
    return state;
}

void CAnimationCtrl::RunCommand(StripImageCommand command)
{
    if (m_model.Type() != PROJECT_NONTOUCH) {
        RunSlotCommand(command);
        return;
    }
    AnimObjectHeader* anim = m_model.AnimObject();
    if (!anim)
        return;
    switch (command) {
    case StripImageCommand::Copy: {
        SFrameSelection selection = m_model.FrameSelection();
        CopySelectedFrames(*anim, selection, m_frameClipboard);
        break;
    }
    case StripImageCommand::Cut:
        (void)RunFrameEdit([this](AnimObjectHeader& frames, SFrameSelection& selection) {
            return CutSelectedFrames(frames, selection, m_frameClipboard);
        });
        break;
    case StripImageCommand::Paste:
        (void)RunFrameEdit([this](AnimObjectHeader& frames, SFrameSelection& selection) {
            return PasteFrames(frames, selection, m_frameClipboard);
        });
        break;
    case StripImageCommand::Delete:
        DeleteFrames();
        break;
    case StripImageCommand::Add:
    case StripImageCommand::Change:
        // The view chooses the file and calls AddFrameImage or ChangeFrameImage.
        break;
    }
}

void CAnimationCtrl::DeleteFrames()
{
    (void)RunFrameEdit([this](AnimObjectHeader& frames, SFrameSelection& selection) {
        return DeleteSelectedFrames(frames, selection, m_frameClipboard);
    });
}

bool CAnimationCtrl::AddFrameImage(const std::filesystem::path& file)
{
    if (m_model.Type() != PROJECT_NONTOUCH || !m_model.IsEditable())
        return false;
    return RunFrameEdit([&](AnimObjectHeader& frames, SFrameSelection& selection) {
        return ::AddFrameImage(frames, selection, file, m_import);
    });
}

bool CAnimationCtrl::ChangeFrameImage(const std::filesystem::path& file)
{
    AnimObjectHeader* anim = m_model.AnimObject();
    if (m_model.Type() != PROJECT_NONTOUCH || !m_model.IsEditable() || !anim)
        return false;
    SFrameSelection selection = m_model.FrameSelection();
    // The view runs the change inside its own step, so it does not pass the door here.
    SStripEditResult result = ::ChangeFrameImage(*anim, selection, file.filename().string(), file, m_import);
    result.undoAction = {};
    FinishFrameEdit(selection, result);
    return result.bChanged;
}

bool CAnimationCtrl::DropFiles(const std::vector<std::filesystem::path>& files)
{
    if (files.empty())
        return false;
    if (m_model.Type() != PROJECT_NONTOUCH)
        return DropFilesOnSlotCells(files);
    // One "Yes all" answer per drop.
    m_import.StartBatch();
    if (!m_model.IsEditable() || !m_model.AnimObject()) {
        // Says that the element is no animation.
        SFrameSelection selection = m_model.FrameSelection();
        (void)DropFilesNonTouch(nullptr, selection, files, m_import);
        return false;
    }
    return RunFrameEdit([&](AnimObjectHeader& frames, SFrameSelection& selection) {
        return DropFilesNonTouch(&frames, selection, files, m_import);
    });
}

// ---- Running and finishing an edit

SStripEditResult CAnimationCtrl::ThroughDoor(const std::function<SStripEditResult()>& edit)
{
    const auto recorded = [&] {
        SStripEditResult result = edit();
        if (result.bChanged)
            m_model.RecordWallpaperImage();
        return result;
    };
    return m_pHost ? m_pHost->Edit(recorded) : recorded();
}

SStripEditResult CAnimationCtrl::RunEdit(const std::function<SStripEditResult()>& edit)
{
    const SStripEditResult result = ThroughDoor(edit);
    Finish(result);
    return result;
}

bool CAnimationCtrl::RunFrameEdit(const std::function<SStripEditResult(AnimObjectHeader&, SFrameSelection&)>& edit)
{
    AnimObjectHeader* anim = m_model.AnimObject();
    if (!anim)
        return false;
    const SFrameSelection before = m_model.FrameSelection();
    SFrameSelection selection = before;
    bool changed = false;
    const SStripEditResult result = ThroughDoor([&] {
        SStripEditResult made = edit(*anim, selection);
        changed = made.bChanged;
        return made;
    });
    // A change that the door put back left the frames, and so their selection, as they were.
    FinishFrameEdit(changed && !result.bChanged ? before : selection, result);
    return result.bChanged;
}

void CAnimationCtrl::FinishFrameEdit(const SFrameSelection& selection, const SStripEditResult& result)
{
    m_model.SetFrameSelection(selection);
    if (result.bChanged)
        m_model.ScrollToCell(m_model.Current());
    Finish(result);
}

void CAnimationCtrl::Finish(const SStripEditResult& result)
{
    Refresh();
    if (!result.bChanged || !m_pHost)
        return;
    if (result.bFrameSelected)
        FrameSelected();
    if (result.bScenePreview)
        m_pHost->SaveScenePreview();
    RepaintAll();
}

void CAnimationCtrl::FrameSelected()
{
    if (m_pHost && m_model.Type() == PROJECT_NONTOUCH)
        m_pHost->FrameSelected(m_model.Current());
}

void CAnimationCtrl::RepaintAll()
{
    if (m_pHost) {
        m_pHost->RepaintPreviews();
        m_pHost->RepaintView();
    }
    update();
}
