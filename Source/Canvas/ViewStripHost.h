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

    // The step carries the canvas's selection.
    SStripEditResult Edit(const std::function<SStripEditResult()>& edit) override;
    void FrameSelected(int frame) override;
    void SelectPropertyElement(int code, int item) override;
    void SelectComponent(int code, int item) override;
    void SelectTreeItemSilently(int code) override;
    void SaveScenePreview() override;
    void RepaintView() override;
    void RepaintPreviews() override;
    bool OpenFlashSetting(FlashSettingKind kind) override;
    void RunImageCommand(int commandId) override;
    bool IsImageCommandEnabled(int commandId) const override;

private:
    CKivView& m_view;
    IViewPanes& m_panes;
    const CCommandRegistry& m_commands;
    FlashSettingRunner m_runFlashSetting;
};
