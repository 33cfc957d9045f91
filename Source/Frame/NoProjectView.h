#pragma once

// The view of a designer that cannot open projects yet: an empty canvas in the frame's canvas
// colour. No project is ever open; asked to open one, it tells the user that it cannot.

#include "Frame/FrameView.h"
#include "Platform/WindowMessage.h"

#include <QWidget>

class CMainFrame;

class CNoProjectView : public QWidget, public IFrameView {
    Q_OBJECT
public:
    explicit CNoProjectView(const CMainFrame& frame);

    QWidget* Widget() override { return this; }
    CMessageTarget& Messages() override { return m_messages; }
    bool IsProjectOpen() const override { return false; }
    bool IsModified() const override { return false; }
    ::ProjectType ProjectType() const override { return PROJECT_NONTOUCH; }
    bool SaveProject() override { return false; }
    bool SaveExportImages() override { return false; }
    void RestoreProjectSkin() override { }
    bool OpenProject(const std::string& path) override;
    void SetZoomPercent(float) override { }
    void OnFrameSized() override { }
    void Repaint() override { update(); }
    void EndStartup() override { }
    void ShowIntro() override { }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CMainFrame& m_frame;
    CMessageTarget m_messages;
};
