#include "App/KivApp.h"

#include "Frame/AboutDlg.h"
#include "Frame/FrameView.h"
#include "Frame/MainFrm.h"
#include "Frame/RibbonLayout.h"
#include "Platform/CommandIds.h"
#include "Platform/Prompter.h"
#include "Platform/ResourceText.h"
#include "Platform/SingleInstance.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/Widgets/CommandActions.h"
#include "Platform/WindowMessage.h"

#include <QApplication>
#include <QFileInfo>

namespace {

CKivApp* g_app = nullptr;

// The project named on the command line: the first argument after the program's that is not
// an option.
std::string CommandLineFile(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].isEmpty() && !arguments[i].startsWith(QLatin1Char('-')))
            return arguments[i].toStdString();
    }
    return {};
}

} // namespace

CKivApp::CKivApp(CDocumentTemplate documentTemplate, IShellLog* log, std::string lockFolder)
    : m_template(std::move(documentTemplate)), m_log(log), m_lockFolder(std::move(lockFolder))
{
    g_app = this;
}

CKivApp::~CKivApp()
{
    // The frame goes first and takes the view with it; the document outlives both.
    m_frame.reset();
    m_document.reset();
    if (g_app == this)
        g_app = nullptr;
}

CKivApp* CKivApp::Instance()
{
    return g_app;
}

bool CKivApp::InitInstance(const QStringList& arguments)
{
    const QString name = ResourceText(kStringApplicationName);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane"));
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setApplicationDisplayName(name);
    // The desktop matches the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velunor"));
    UseIconThemes();
    QApplication::setWindowIcon(ProgramIcon());

    m_instance = std::make_unique<CSingleInstance>(name.toStdString(), m_lockFolder);
    if (!m_instance->Acquire()) {
        Prompt(ResourceString(kStringProgramRunning));
        return false;
    }

    m_frame = std::make_unique<CMainFrame>(m_profile, m_log);
    if (m_template.createDocument)
        m_document = m_template.createDocument(*m_frame);
    if (m_document && m_template.createView)
        m_view = m_template.createView(*m_frame, *m_document);
    if (m_view)
        m_frame->AttachView(*m_view);
    RegisterCommands();
    m_frame->SetRecentFiles(m_profile.RecentFiles());
    m_frame->Actions().Refresh();
    QObject::connect(m_frame.get(), &CMainFrame::FileDropped, m_frame.get(),
                     [this](const QString& path) { OpenDocumentFile(path.toStdString()); });

    // A file that does not open (the document told the user why) leaves the designer started as
    // without one.
    const std::string file = CommandLineFile(arguments);
    const bool opened = !file.empty() && OpenDocumentFile(file);
    if (!opened && m_document && !m_document->OnNewDocument()) {
        m_frame.reset();
        m_view = nullptr;
        return false;
    }

    m_frame->show();
    if (m_view)
        m_view->EndStartup();
    if (!opened)
        ShowIntroOrCheckVersion();
    m_frame->setAcceptDrops(true);
    return true;
}

void CKivApp::ShowIntroOrCheckVersion()
{
    if (!m_view)
        return;
    if (m_profile.CreateIntro() == 0 || m_profile.ShowIntro() != 0)
        m_view->ShowIntro(); // its first paint starts the update check
    else
        m_view->Messages().Send(WM_AUTO_CHECK_VERSION);
}

void CKivApp::RegisterCommands()
{
    CCommandRegistry& commands = m_frame->Commands();
    commands.Add(ID_APP_ABOUT, [this] { OnAppAbout(); });
    for (int i = 0; i < kRecentFileCount; ++i) {
        commands.Add(
            ID_FILE_MRU_FILE1 + i, [this, i] { OnOpenRecentFile(i); }, [this] { return m_document != nullptr; });
    }
}

bool CKivApp::OpenDocumentFile(const std::string& path)
{
    if (!m_document || !m_document->OnOpenDocument(path))
        return false;
    AddToRecentFileList(QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
    return true;
}

void CKivApp::AddToRecentFileList(const std::string& path)
{
    m_profile.AddRecentFile(path);
    if (m_frame)
        m_frame->SetRecentFiles(m_profile.RecentFiles());
}

void CKivApp::OnOpenRecentFile(int index)
{
    const std::vector<std::string> files = m_profile.RecentFiles();
    if (index >= static_cast<int>(files.size()))
        return;
    // A file that does not open keeps its place: the document told the user why, and a file on a
    // folder that is not there just now may open again later.
    (void)OpenDocumentFile(files[static_cast<std::size_t>(index)]);
}

void CKivApp::OnAppAbout()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}
