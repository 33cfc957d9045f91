#pragma once

// Stand-ins for the view, the document and the log, recording what the shell asks of them.

#include "Frame/DocumentTemplate.h"
#include "Frame/FrameView.h"
#include "Platform/WindowMessage.h"
#include "Project/ShellLog.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FakeView : public IFrameView {
public:
    FakeView()
    {
        messages.Bind(WM_AUTO_CHECK_VERSION, [this](MessageParam, MessageParam) {
            ++versionChecks;
            return MessageResult {0};
        });
    }

    // The frame owns the widget once it asked for it.
    QWidget* Widget() override
    {
        if (m_owned)
            m_widget = m_owned.release();
        return m_widget;
    }
    CMessageTarget& Messages() override { return messages; }
    bool IsProjectOpen() const override { return projectOpen; }
    bool IsModified() const override { return modified; }
    ::ProjectType ProjectType() const override { return projectType; }
    bool SaveProject() override
    {
        ++saves;
        return saveSucceeds;
    }
    bool SaveExportImages() override
    {
        ++exportImageSaves;
        return exportImagesSucceed;
    }
    void RestoreProjectSkin() override { ++skinRestores; }
    bool OpenProject(const std::string& path) override
    {
        openedProjects.push_back(path);
        if (whileOpening)
            whileOpening();
        return openSucceeds;
    }
    void SetZoomPercent(float percent) override { zooms.push_back(percent); }
    void OnFrameSized() override { ++frameSizes; }
    void Repaint() override { ++repaints; }
    void EndStartup() override { ++startupsEnded; }
    void ShowIntro() override { ++intros; }

    CMessageTarget messages;
    bool projectOpen = false;
    bool modified = false;
    ::ProjectType projectType = PROJECT_NONTOUCH;
    int exportImageSaves = 0;
    bool exportImagesSucceed = true;
    bool saveSucceeds = true;
    bool openSucceeds = true;
    int saves = 0;
    int skinRestores = 0;
    std::vector<std::string> openedProjects;
    std::function<void()> whileOpening; // runs inside OpenProject
    std::vector<float> zooms;
    int frameSizes = 0;
    int repaints = 0;
    int startupsEnded = 0;
    int intros = 0;
    int versionChecks = 0;

private:
    std::unique_ptr<QWidget> m_owned = std::make_unique<QWidget>();
    QWidget* m_widget = nullptr;
};

class FakeDocument : public IFrameDocument {
public:
    bool OnNewDocument() override
    {
        ++newDocuments;
        return true;
    }
    bool OnOpenDocument(const std::string& path) override
    {
        opened.push_back(path);
        return path.ends_with(".kvproj") && path.find("refused") == std::string::npos;
    }

    int newDocuments = 0;
    std::vector<std::string> opened;
};

class RecordingLog : public IShellLog {
public:
    void CreateLogFile() override { lines.push_back("<created>"); }
    void WriteLog(std::string_view text) override { lines.emplace_back(text); }
    void AppendLogLine(std::string_view text) override { lines.emplace_back(text); }
    // The source's line number is left out, so that tests do not depend on it.
    void WriteLogWithSource(std::string_view text, const char* source, int line) override
    {
        lines.push_back(std::string(text) + " (File:" + source + ")");
        sourceLines.push_back(line);
    }

    std::vector<std::string> lines;
    std::vector<int> sourceLines;
};
