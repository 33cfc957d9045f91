#pragma once

// The application object: starts the single-instance designer, keeps the profile and the recent
// files, opens the files of the command line, of the recent list and of drops through the
// document, and owns the about box. There is one, made by main() after the QApplication.

#include "Frame/DocumentTemplate.h"
#include "Platform/Profile.h"

#include <QStringList>

#include <memory>
#include <string>

class CMainFrame;
class CSingleInstance;
class IFrameView;
class IShellLog;

class CKivApp {
public:
    // log may be null while the program has no log. lockFolder: where the single-instance lock
    // lives; empty for the user's runtime folder.
    explicit CKivApp(CDocumentTemplate documentTemplate = {}, IShellLog* log = nullptr, std::string lockFolder = {});
    ~CKivApp();
    CKivApp(const CKivApp&) = delete;
    CKivApp& operator=(const CKivApp&) = delete;

    // The running application object, or null.
    static CKivApp* Instance();

    // The start-up: false when the program ends at once (another copy runs, or the document
    // cannot set up its folders), with no window left. A command-line file that does not open
    // leaves the program started as without a file.
    [[nodiscard]] bool InitInstance(const QStringList& arguments);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    IFrameDocument* Document() const { return m_document.get(); }

    // Hands path to the document; a file it opened becomes the newest recent file, one it did not
    // open is not added (the document told the user why).
    bool OpenDocumentFile(const std::string& path);
    void AddToRecentFileList(const std::string& path);

    void OnAppAbout();

private:
    void RegisterCommands();
    void OnOpenRecentFile(int index);
    void ShowIntroOrCheckVersion();

    CDocumentTemplate m_template;
    IShellLog* m_log;
    std::string m_lockFolder;
    CProfile m_profile;
    std::unique_ptr<CSingleInstance> m_instance;
    std::unique_ptr<IFrameDocument> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    IFrameView* m_view = nullptr;
};
