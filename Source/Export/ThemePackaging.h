#pragma once

// The export dialog ("Theme Export"): the theme file path and, for the ormo families, the
// option to build the ormo application package with its own path. Export asks for the terms,
// then runs the exporter on a worker thread and shows its progress lines, a dot every 300 ms,
// from a timer on this (the user-interface) thread. One worker at a time: a new export cannot
// start while the last worker is still ending, and the dialog cannot be closed while one runs.

#include "Export/ExportContext.h"
#include "Export/ProgressDisplay.h"
#include "Export/ProgressQueue.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

struct ExportDialogSetup {
    // The project and handset; the dialog fills in the paths, the option and the consent times.
    ExportContext context;
    std::string projectFileName; // names the theme file ("kvproj" made "qhx")
    bool ormoOffered = false;    // the family and handset can have an ormo application
    bool ormoResources = false;  // the project names what the application needs
    // Runs on this thread after the terms, before the worker starts (saving the project); false
    // ends the export as failed.
    std::function<bool()> beforeExport;
};

class CThemePackaging : public QDialog {
public:
    explicit CThemePackaging(QWidget* parent = nullptr);
    ~CThemePackaging() override;

    void Setup(const ExportDialogSetup& setup);
    // What Export and Confirm start: option is the ormo application's box.
    void StartExport(bool option, ExportTime termsConsent, ExportTime storeConsent);
    bool IsExporting() const { return m_bExporting; }
    // One step of the progress display (the timer's): new lines, or a dot.
    void ShowNextProgress();

    const CProgressDisplay& Display() const { return m_display; }
    QString ThemeFilePath() const;
    QString AppFilePath() const;
    QCheckBox* OrmoBox() const { return m_ormoBox; }
    QPushButton* OkButton() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class WorkerSink;

    void OnBnClickedOrmoApplication();
    void OnBnClickedExport();
    void OnBnClickedOk();
    void BrowseForFile(QLineEdit* edit, const char* filter, const char* extension);
    void SetControlsEnabled(bool enabled);
    void FinishWorker();

    ExportDialogSetup m_setup;
    QLabel* m_info;
    QCheckBox* m_ormoBox;
    QLineEdit* m_themeEdit;
    QLineEdit* m_appEdit;
    QPushButton* m_themeBrowse;
    QPushButton* m_appBrowse;
    QPushButton* m_export;
    QPushButton* m_cancel;
    QListWidget* m_list;
    QPushButton* m_ok;
    QWidget* m_appRow;
    QTimer m_timer;

    CProgressQueue m_queue;
    CProgressDisplay m_display;
    std::unique_ptr<WorkerSink> m_sink;
    std::thread m_worker;
    std::atomic<bool> m_bWorkerDone {true};
    bool m_bExporting = false;
};
