#pragma once

// What the animation and image strip asks of the program, answered by the design view, the
// panes it talks to and the frame's command registry. The frame's panes object makes one when it
// binds the strip to the view. UI thread only.

#include "Panes/AnimationStripHost.h"

#include <functional>

class CCommandRegistry;
class CKivView;
class IViewPanes;

class CViewStripHost : public IAnimationStripHost {
public:
    // Runs the Flash setting dialog of a kind modally; true when it was applied.
    using FlashSettingRunner = std::function<bool(FlashSettingKind kind)>;

    CViewStripHost(CKivView& view, IViewPanes& panes, const CCommandRegistry& commands);

    // Without a runner the Flash setting is not offered (nothing happens).
    void SetFlashSettingRunner(FlashSettingRunner runner) { m_runFlashSetting = std::move(runner); }

    void SaveUndo(std::string_view actionName) override;
    void FrameSelected(int frame) override;
    void ShowPropertyElement(int code) override;
    void SelectPropertyElement(int code, int item) override;
    // The rows are refreshed from the records, so that every row shows them as they are now and
    // the current row stays where it was.
    void SetPropertyItemText(const SSlotItemText& item) override;
    void SelectComponent(int code, int item) override;
    void SelectTreeItemSilently(int code) override;
    void SaveScenePreview() override;
    void RepaintView() override;
    void RepaintPreviews() override;
    bool OpenFlashSetting(FlashSettingKind kind) override;
    // The rows are refreshed, as for SetPropertyItemText.
    void SetFlashItem(int item, const SFlashItemText& text) override;
    void RunImageCommand(int commandId) override;
    bool IsImageCommandEnabled(int commandId) const override;

private:
    CKivView& m_view;
    IViewPanes& m_panes;
    const CCommandRegistry& m_commands;
    FlashSettingRunner m_runFlashSetting;
};
