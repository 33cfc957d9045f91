#include "Export/ThemePackaging.h"

#include "Data/ThemeCommon.h"
#include "Export/ExportDialogRules.h"
#include "Export/OrmoPackage.h"
#include "Export/PackageNotice.h"
#include "Export/ThemeExporter.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kProgressIntervalMs = 300;

QString Text(int id)
{
    return QString::fromStdString(LoadResourceString(id));
}

std::filesystem::path PathOf(const QLineEdit* edit)
{
    return std::filesystem::path(edit->text().toStdString());
}

} // namespace

// Lines into the queue; messages shown on the dialog's thread while the worker waits.
class CThemePackaging::WorkerSink : public IProgressSink, public INotifier {
public:
    explicit WorkerSink(CThemePackaging& dialog) : m_dialog(dialog) { }
    void PostProgress(const std::string& line) override { m_dialog.m_queue.Post(line); }
    void EnableOk() override { }
    void Notify(const std::string& text) override
    {
        QMetaObject::invokeMethod(
            &m_dialog, [text] { Prompt(text, PromptButtons::Ok, PromptIcon::Error); }, Qt::BlockingQueuedConnection);
    }

private:
    CThemePackaging& m_dialog;
};

CThemePackaging::CThemePackaging(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text(kStringThemeExport));
    auto* layout = new QVBoxLayout(this);

    auto* infoGroup = new QGroupBox(QStringLiteral("Export Information"), this);
    auto* infoLayout = new QVBoxLayout(infoGroup);
    m_info = new QLabel(infoGroup);
    m_info->setWordWrap(true);
    infoLayout->addWidget(m_info);
    auto* boxes = new QHBoxLayout;
    auto* themeBox = new QCheckBox(QStringLiteral("Theme File(Default)"), infoGroup);
    themeBox->setChecked(true);
    themeBox->setEnabled(false);
    m_ormoBox = new QCheckBox(QStringLiteral("ormo Application"), infoGroup);
    boxes->addWidget(themeBox);
    boxes->addWidget(m_ormoBox);
    boxes->addStretch();
    infoLayout->addLayout(boxes);
    layout->addWidget(infoGroup);

    auto* location = new QGroupBox(QStringLiteral("Location"), this);
    auto* form = new QFormLayout(location);
    const auto pathRow = [location](QLineEdit*& edit, QPushButton*& browse) {
        auto* row = new QWidget(location);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(row);
        browse = new QPushButton(QStringLiteral("Search..."), row);
        h->addWidget(edit, 1);
        h->addWidget(browse);
        return row;
    };
    form->addRow(QStringLiteral("Theme File(*.qhx) :"), pathRow(m_themeEdit, m_themeBrowse));
    m_appRow = pathRow(m_appEdit, m_appBrowse);
    form->addRow(QStringLiteral("ormo App.(*.zip) :"), m_appRow);
    layout->addWidget(location);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_export = new QPushButton(QStringLiteral("Export"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    m_list = new QListWidget(this);
    m_list->setMinimumHeight(220);
    layout->addWidget(m_list);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    okRow->addWidget(m_ok);
    layout->addLayout(okRow);
    setMinimumWidth(640);

    connect(m_ormoBox, &QCheckBox::clicked, this, [this] { OnBnClickedOrmoApplication(); });
    connect(m_export, &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    connect(m_themeBrowse, &QPushButton::clicked, this,
            [this] { BrowseForFile(m_themeEdit, "Theme File (*.qhx)", ".qhx"); });
    connect(m_appBrowse, &QPushButton::clicked, this, [this] { BrowseForFile(m_appEdit, "ZIP File (*.zip)", ".zip"); });
    m_timer.setInterval(kProgressIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { ShowNextProgress(); });
}

CThemePackaging::~CThemePackaging()
{
    // The worker may wait on a full queue or on a message: keep serving it until it ends.
    while (!m_bWorkerDone) {
        while (m_queue.Take()) { }
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
    FinishWorker();
}

void CThemePackaging::Setup(const ExportDialogSetup& setup)
{
    m_setup = setup;
    const ExportPaths paths = InitialExportPaths(setup.context.projectFolder, setup.projectFileName);
    m_themeEdit->setText(QString::fromStdString(paths.themeFile.string()));
    m_appEdit->setText(QString::fromStdString(paths.appFile.string()));
    const bool offered = setup.ormoOffered;
    const QString notice =
        setup.context.family == PROJECT_NONTOUCH ? Text(kStringExportLongNotice) : Text(kStringExportNoOrmoNotice);
    m_info->setText(offered ? Text(kStringExportBothKinds) + "\r\n\r" + Text(kStringExportOrmoOffer)
                            : Text(kStringExportThemeFileOnly) + "\r\n\r" + notice);
    m_ormoBox->setVisible(offered);
    m_appRow->setVisible(offered);
    m_ormoBox->setChecked(false);
    m_appEdit->setEnabled(false);
    m_appBrowse->setEnabled(false);
    m_list->clear();
    m_list->hide();
    m_ok->hide();
    m_ok->setEnabled(false);
    m_display.Reset();
    SetControlsEnabled(true);
}

QString CThemePackaging::ThemeFilePath() const
{
    return m_themeEdit->text();
}

QString CThemePackaging::AppFilePath() const
{
    return m_appEdit->text();
}

void CThemePackaging::BrowseForFile(QLineEdit* edit, const char* filter, const char* extension)
{
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), edit->text(), QString::fromUtf8(filter));
    if (chosen.isEmpty())
        return;
    edit->setText(chosen.endsWith(QString::fromUtf8(extension), Qt::CaseInsensitive) ? chosen : chosen + extension);
}

void CThemePackaging::OnBnClickedOrmoApplication()
{
    if (m_ormoBox->isChecked()) {
        const int screenClass = CThemeCommon::GetScreenClass(m_setup.context.lcdWidth, m_setup.context.lcdHeight);
        const int refusal = OrmoOptionRefusal(m_setup.context.family, screenClass, m_setup.ormoResources);
        if (refusal != 0) {
            const CScopedPromptCaption caption(LoadResourceString(kStringThemeExport));
            Prompt(LoadResourceString(refusal), PromptButtons::Ok, PromptIcon::Warning);
            m_ormoBox->setChecked(false);
        }
    }
    m_appEdit->setEnabled(m_ormoBox->isChecked());
    m_appBrowse->setEnabled(m_ormoBox->isChecked());
}

void CThemePackaging::OnBnClickedExport()
{
    const bool appMode = m_setup.context.family != PROJECT_NONTOUCH && m_ormoBox->isChecked();
    if (appMode) {
        // The name goes into file names and XML values of the application.
        const std::string file = PathOf(m_appEdit).filename().string();
        const std::size_t dot = file.rfind('.');
        if (!IsValidOrmoApplicationName(dot == std::string::npos ? file : file.substr(0, dot))) {
            const CScopedPromptCaption caption(LoadResourceString(kStringThemeExport));
            Prompt(LoadResourceString(kStringFileNameError) + " " + file, PromptButtons::Ok, PromptIcon::Warning);
            return;
        }
    }
    CPackageNotice notice(appMode, this);
    if (notice.exec() != QDialog::Accepted)
        return;
    StartExport(m_ormoBox->isChecked(), notice.TermsConsentTime(), notice.StoreConsentTime());
}

void CThemePackaging::SetControlsEnabled(bool enabled)
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_ormoBox), static_cast<QWidget*>(m_export), static_cast<QWidget*>(m_themeBrowse),
          static_cast<QWidget*>(m_cancel), static_cast<QWidget*>(m_themeEdit)})
        control->setEnabled(enabled);
    m_appEdit->setEnabled(enabled && m_ormoBox->isChecked());
    m_appBrowse->setEnabled(enabled && m_ormoBox->isChecked());
}

void CThemePackaging::FinishWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CThemePackaging::StartExport(bool option, ExportTime termsConsent, ExportTime storeConsent)
{
    if (m_bExporting || !m_bWorkerDone)
        return;
    FinishWorker();
    SetControlsEnabled(false);
    m_list->clear();
    m_list->show();
    m_ok->show();
    m_ok->setEnabled(false);
    m_queue.Clear();
    m_display.Reset();
    m_bExporting = true;
    m_timer.start();

    ExportContext context = m_setup.context;
    context.themeFilePath = PathOf(m_themeEdit);
    context.appFilePath = PathOf(m_appEdit);
    context.appMode = option && context.family != PROJECT_NONTOUCH;
    context.termsConsentTime = termsConsent;
    context.storeConsentTime = storeConsent;
    if (m_setup.beforeExport && !m_setup.beforeExport()) {
        m_queue.Post(m_setup.projectFileName + " " + LoadResourceString(kStringFail));
        return;
    }
    m_sink = std::make_unique<WorkerSink>(*this);
    m_bWorkerDone = false;
    m_worker = std::thread([this, context] {
        CThemeExporter exporter(context, *m_sink, *m_sink);
        (void)exporter.Run();
        m_bWorkerDone = true;
    });
}

void CThemePackaging::ShowNextProgress()
{
    bool shown = false;
    while (std::optional<std::string> line = m_queue.Take()) {
        m_display.Show(*line);
        shown = true;
    }
    if (!shown)
        m_display.Tick();
    // A worker that ended without its last line still ends the export, as failed.
    const bool ended = m_bWorkerDone && m_queue.Pending() == 0;
    if (ended && !m_display.IsStopped())
        m_display.Show(m_setup.projectFileName + " " + LoadResourceString(kStringFail));
    const auto& rows = m_display.Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString text = QString::fromStdString(rows[std::size_t(i)]);
        if (i < m_list->count()) {
            if (m_list->item(i)->text() != text)
                m_list->item(i)->setText(text);
        } else {
            m_list->addItem(text);
        }
    }
    m_list->setCurrentRow(m_display.CurrentRow());
    m_list->scrollToBottom();

    if (m_display.IsStopped() && ended) {
        m_timer.stop();
        FinishWorker();
        m_bExporting = false;
        m_ok->setEnabled(true);
    }
}

void CThemePackaging::OnBnClickedOk()
{
    const CScopedPromptCaption caption(LoadResourceString(kStringThemeExport));
    if (m_display.IsSucceeded() && Prompt(LoadResourceString(kStringOpenExportFolder), PromptButtons::YesNo,
                                          PromptIcon::Question) == PromptAnswer::Yes) {
        const std::filesystem::path themeFolder = PathOf(m_themeEdit).parent_path();
        (void)CThemeCommon::OpenWithShell(themeFolder.string());
        const std::filesystem::path appFolder = PathOf(m_appEdit).parent_path();
        if (m_ormoBox->isChecked() && appFolder != themeFolder)
            (void)CThemeCommon::OpenWithShell(appFolder.string());
    }
    accept();
}

void CThemePackaging::closeEvent(QCloseEvent* event)
{
    if (m_bExporting)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void CThemePackaging::reject()
{
    if (!m_bExporting)
        QDialog::reject();
}
