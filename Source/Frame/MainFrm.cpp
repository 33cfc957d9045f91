#include "Frame/MainFrm.h"

#include "Frame/ApplicationLook.h"
#include "Frame/FrameView.h"
#include "Frame/ProgramVersion.h"
#include "Frame/ZoomControls.h"
#include "Frame/ZoomDlg.h"
#include "Panes/AnimationWnd.h"
#include "Panes/PreviewWnd.h"
#include "Panes/PropertyPageTables.h"
#include "Panes/PropertyWnd.h"
#include "Panes/TreeViewWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/Widgets/CommandActions.h"
#include "Platform/Widgets/RibbonBar.h"
#include "Platform/Widgets/RibbonStatusBar.h"
#include "Platform/Widgets/ZoomSlider.h"
#include "Project/ShellLog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

namespace {

constexpr int kDefaultLook = ID_VIEW_APPLOOK_OFF_2007_AQUA;
constexpr int kPaneWidth = 200;

struct AcceleratorRow {
    QKeyCombination keys;
    int id;
};

constexpr AcceleratorRow kAccelerators[] = {
    {Qt::CTRL | Qt::Key_C, ID_IMAGE_COPY},
    {Qt::CTRL | Qt::Key_X, ID_IMAGE_CUT},
    {Qt::CTRL | Qt::Key_V, ID_IMAGE_PASTE},
    {Qt::CTRL | Qt::Key_Z, ID_THEME_UNDO},
    {Qt::CTRL | Qt::Key_R, ID_THEME_REDO},
    {Qt::CTRL | Qt::Key_N, ID_THEME_NEW},
    {Qt::CTRL | Qt::Key_O, ID_THEME_OPEN},
    {Qt::CTRL | Qt::Key_S, ID_THEME_SAVE},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_S, ID_THEME_SAVE_AS},
    {QKeyCombination(Qt::Key_F1), ID_HELP_CONTENTS},
    {QKeyCombination(Qt::Key_Plus), ID_ZOOM_IN},
    {QKeyCombination(Qt::Key_Minus), ID_ZOOM_OUT},
    // The keys Linux editors use for the same commands. A text field that has the focus takes
    // its own keys (Delete, "+", "-") first.
    {Qt::CTRL | Qt::Key_Y, ID_THEME_REDO},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_THEME_REDO},
    {Qt::CTRL | Qt::Key_Equal, ID_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Plus, ID_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Minus, ID_ZOOM_OUT},
    {QKeyCombination(Qt::Key_Delete), ID_IMAGE_DELETE},
};

// How the frame relabels its two window buttons for a project type (0, 1 and 2, 3).
struct WorkingWindowRow {
    ProjectType firstType;
    ProjectType lastType;
    int buttonText; // "label\nkey tip"
    int tooltip;
    int description;
    int sceneMenu;
    int stripCaption; // the animation pane's caption
};

constexpr WorkingWindowRow kWorkingWindows[] = {
    {PROJECT_NONTOUCH, PROJECT_NONTOUCH, 4258, 4592, 4593, kMenuScenesNonTouch, kStringAnimationObjectWindow},
    {PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X, 4590, 4591, 4594, kMenuScenesPallatix3, kStringResourceWindow},
    {PROJECT_ORMO_2X, PROJECT_ORMO_2X, 4590, 4591, 4594, kMenuScenesPallatix4, kStringResourceWindow},
};

} // namespace

CMainFrame::CMainFrame(CProfile& profile, IShellLog* log, QWidget* parent)
    : QMainWindow(parent), m_profile(profile), m_log(log)
{
    // The stored style holds only for the version that stored it.
    const std::string stored = m_profile.StoredVersion();
    m_nAppLook = !stored.empty() && stored == ProgramVersionText() ? m_profile.ApplicationLook() : kDefaultLook;
    if (m_log)
        m_log->CreateLogFile();
    PlaceWindow();
    UseIconThemes();
    setWindowIcon(ProgramIcon());

    Log("process: Create MainFrame start.");
    m_actions = new CCommandActions(m_commands, this);
    m_ribbon = new CRibbonBar;
    m_ribbonButtons = BuildRibbon(*m_ribbon, *m_actions);
    setMenuWidget(m_ribbon);
    CreateStatusBar();
    setWindowTitle(ResourceText(kStringProgramName));
    // Until a view is attached the canvas is an empty area in the canvas colour.
    auto* emptyCanvas = new QWidget;
    emptyCanvas->setAutoFillBackground(true);
    setCentralWidget(emptyCanvas);
    CreatePanes();
    RegisterCommands();
    CreateAccelerators();
    OnApplicationLook(m_nAppLook);
    restoreState(m_profile.WorkspaceState());
    m_actions->Refresh();
    Log("process: Create MainFrame End.");
}

CMainFrame::~CMainFrame()
{
    Log("Velunor close");
    if (m_log)
        m_log->AppendLogLine(std::string(73, '*'));
}

void CMainFrame::PlaceWindow()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int x = screen.width() >= kWidth ? screen.width() / 2 - kWidth / 2 : 0;
    const int y = screen.height() >= kHeight ? screen.height() / 2 - kHeight / 2 : 0;
    setGeometry(screen.x() + x, screen.y() + y, kWidth, kHeight);
    setMinimumSize(500, 400);
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new CRibbonStatusBar;
    setStatusBar(m_statusBar);
    m_statusBar->AddPane(kProductPane, ResourceText(kStringProgramName), false);
    m_statusBar->AddPane(kEmptyPane, QString(), true);
    QAction* zoomPane = m_actions->Make(ID_ZOOM_PANE, QStringLiteral("100%"));
    zoomPane->setToolTip(QStringLiteral("Zoom"));
    m_statusBar->AddCommandPane(ID_ZOOM_PANE, zoomPane, QStringLiteral("1000%"));
    CZoomSlider* slider = m_statusBar->AddZoomSlider(100, QStringLiteral("Zoom Slider"));
    slider->SetRange(0, 200);
    slider->SetPos(100);
    m_actions->Bind(ID_ZOOM_SLIDER, slider);
    connect(slider, &CZoomSlider::Moved, this, [this] { m_commands.Execute(ID_ZOOM_SLIDER); });
}

void CMainFrame::CreatePanes()
{
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    // The tree runs the full height on the left; the strip runs under the canvas and the
    // property pane to the right edge.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    m_wndPreview = new CPreviewWnd(this);
    m_wndTreeView = new CTreeViewWnd(this);
    m_wndAnimation = new CAnimationWnd(this);
    m_wndProperty = new CPropertyWnd(this);
    AddPropertyPageTables(m_wndProperty->Pane());

    // The strip's caption comes with the project type; until then it is named after the
    // window button, so that the pane never goes without a name in the dock menu.
    if (m_wndAnimation->windowTitle().isEmpty())
        m_wndAnimation->setWindowTitle(ResourceText(kStringAnimationWindow));

    addDockWidget(Qt::LeftDockWidgetArea, m_wndTreeView);
    tabifyDockWidget(m_wndTreeView, m_wndPreview);
    m_wndPreview->show();
    m_wndPreview->raise();
    addDockWidget(Qt::BottomDockWidgetArea, m_wndAnimation);
    addDockWidget(Qt::RightDockWidgetArea, m_wndProperty);
    // The left area is wide enough for the whole captions of its two tabs.
    QTabBar probe;
    probe.setElideMode(Qt::ElideNone);
    probe.addTab(m_wndTreeView->windowTitle());
    probe.addTab(m_wndPreview->windowTitle());
    const int leftWidth = std::max(kPaneWidth, probe.sizeHint().width());
    resizeDocks({m_wndTreeView, m_wndProperty}, {leftWidth, 250}, Qt::Horizontal);
    resizeDocks({m_wndAnimation}, {200}, Qt::Vertical);
    // The view shows the property pane once an element is chosen.
    m_wndProperty->hide();
}

void CMainFrame::RegisterCommands()
{
    for (int id = ID_VIEW_APPLOOK_WIN_2000; id <= ID_VIEW_APPLOOK_OFF_2007_AQUA; ++id)
        m_commands.Add(
            id, [this, id] { OnApplicationLook(id); }, {}, [this, id] { return m_nAppLook == id; });
    m_commands.Add(
        ID_ZOOM_SLIDER, [this] { OnZoomSlider(); }, [this] { return ProjectOpen(); });
    m_commands.Add(ID_ZOOM_PANE, [this] { OnZoomPane(); });
    m_commands.Add(
        ID_VIEW_STATUS_BAR, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); }, {},
        [this] { return !m_statusBar->isHidden(); });
    m_commands.Add(ID_APP_EXIT, [this] { close(); });
    RegisterPaneCommands();
}

void CMainFrame::RegisterPaneCommands()
{
    const std::pair<int, QDockWidget*> panes[] = {
        {ID_VIEW_TREE_PANE, m_wndTreeView},
        {ID_VIEW_PREVIEW_PANE, m_wndPreview},
        {ID_VIEW_PROPERTY_PANE, m_wndProperty},
        {ID_VIEW_ANIMATION_PANE, m_wndAnimation},
    };
    // With or without a project: a closed pane must always be able to come back. A pane behind
    // another pane's tab is brought to the front rather than closed.
    for (const auto& [id, pane] : panes) {
        m_commands.Add(
            id,
            [pane] {
                // A tabbed pane behind the current tab counts as shown but covers nothing.
                if (pane->isHidden() || pane->visibleRegion().isEmpty()) {
                    pane->show();
                    pane->raise();
                } else {
                    pane->hide();
                }
            },
            {}, [pane] { return !pane->isHidden(); });
    }
}

void CMainFrame::CreateAccelerators()
{
    for (const auto& row : kAccelerators) {
        QAction* accelerator = m_actions->Make(row.id, QString());
        accelerator->setShortcut(QKeySequence(row.keys));
        addAction(accelerator);
    }
}

void CMainFrame::AttachView(IFrameView& view)
{
    m_view = &view;
    setCentralWidget(view.Widget());
}

bool CMainFrame::ProjectOpen() const
{
    return m_view && m_view->IsProjectOpen();
}

void CMainFrame::SyncZoomControls(int percent)
{
    CZoomSlider* slider = m_statusBar->ZoomSlider();
    const ZoomSliderRange range = ZoomSliderRangeFor(percent);
    slider->SetRange(range.minimum, range.maximum);
    slider->SetPos(percent);
    m_statusBar->SetPaneText(ID_ZOOM_PANE, QStringLiteral("%1%").arg(percent));
}

void CMainFrame::SetStatusText(const QString& text)
{
    m_statusBar->SetPaneText(kProductPane, text);
    m_statusBar->repaint();
}

void CMainFrame::SetWorkingWindowMenu(ProjectType projectType)
{
    for (const auto& row : kWorkingWindows) {
        if (projectType < row.firstType || projectType > row.lastType)
            continue;
        QAction* animation = m_ribbonButtons.animationWindow->defaultAction();
        animation->setText(ResourceText(row.buttonText).section(QLatin1Char('\n'), 0, 0));
        animation->setToolTip(
            QStringLiteral("<b>%1</b><br>%2")
                .arg(ResourceText(row.tooltip).toHtmlEscaped(), ResourceText(row.description).toHtmlEscaped()));
        animation->setStatusTip(ResourceText(row.description));
        m_ribbonButtons.workingWindow->setMenu(m_ribbonButtons.menus.at(row.sceneMenu));
        m_ribbon->updateGeometry();
        return;
    }
}

void CMainFrame::SetPaneCaptions(ProjectType projectType)
{
    for (const auto& row : kWorkingWindows) {
        if (projectType < row.firstType || projectType > row.lastType)
            continue;
        m_wndAnimation->setWindowTitle(ResourceText(row.stripCaption));
        m_wndPreview->setWindowTitle(ResourceText(kStringPreviewWindow));
        m_wndTreeView->setWindowTitle(ResourceText(kStringTreeViewWindow));
        m_wndProperty->setWindowTitle(ResourceText(kStringPropertyWindow));
        return;
    }
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& files)
{
    // The old entries may be running right now (a recent file being opened).
    for (QAction* old : m_recentActions)
        old->deleteLater();
    m_recentActions.clear();
    for (int i = 0; i < static_cast<int>(files.size()) && i < kRecentFileCount; ++i) {
        const QString path = ToQString(files[static_cast<std::size_t>(i)]);
        QAction* entry =
            m_actions->Make(ID_FILE_MRU_FILE1 + i, QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        m_recentActions.push_back(entry);
    }
    m_ribbon->SetRecentFiles(QStringLiteral("Recent File"), m_recentActions);
}

void CMainFrame::OnApplicationLook(int id)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_nAppLook = id;
    ApplyLookToApplication(id);
    const ApplicationLookColors colors = LookColors(id);
    m_wndPreview->SetBackgroundColor(QColor::fromRgba(colors.preview));
    m_wndTreeView->SetBackgroundColor(QColor::fromRgb(colors.tree));
    m_wndProperty->SetBackgroundColor(QColor::fromRgb(colors.tree));
    if (colors.setsStrip)
        m_wndAnimation->SetBackgroundColor(QColor::fromRgba(colors.strip));
    m_canvasBackground = colors.canvas;
    if (m_view) {
        m_view->Repaint();
    } else {
        QPalette palette = centralWidget()->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(m_canvasBackground));
        centralWidget()->setPalette(palette);
    }
    update();
    m_profile.SetApplicationLook(id);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OnZoomSlider()
{
    if (!m_view)
        return;
    const int percent = ZoomPercentFromSlider(m_statusBar->ZoomSlider()->Pos());
    m_view->SetZoomPercent(static_cast<float>(percent));
    SyncZoomControls(percent);
    m_view->Repaint();
}

void CMainFrame::OnZoomPane()
{
    if (!ProjectOpen()) {
        Prompt(ResourceString(kStringNoProject));
        return;
    }
    CZoomDlg dialog(this);
    dialog.m_nZoomPercent = m_statusBar->ZoomSlider()->Pos();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_view->SetZoomPercent(static_cast<float>(dialog.m_nZoomPercent));
    SyncZoomControls(dialog.m_nZoomPercent);
    m_view->Repaint();
}

bool CMainFrame::CanClose()
{
    if (!m_view || !m_view->IsProjectOpen() || !m_view->IsModified())
        return true;
    switch (Prompt(ResourceString(kStringSaveProject), PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        // Closing after a failed save would lose the edits: the window stays open instead.
        return m_view->SaveProject();
    case PromptAnswer::No:
        if (IsPallatix3Family(m_view->ProjectType()))
            m_view->RestoreProjectSkin();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        // The tip takes the place of the text panes only; the zoom controls keep theirs.
        m_statusBar->ShowTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    case QEvent::ChildPolished:
        // The tab bars of tabbed panes would cut their captions short.
        if (auto* tabs = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child()))
            tabs->setElideMode(Qt::ElideNone);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!CanClose()) {
        event->ignore();
        return;
    }
    m_profile.SetWorkspaceState(saveState());
    event->accept();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_view)
        m_view->OnFrameSized();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            emit FileDropped(url.toLocalFile());
    }
    event->acceptProposedAction();
}

void CMainFrame::Log(std::string_view text) const
{
    if (m_log)
        m_log->WriteLog(text);
}
