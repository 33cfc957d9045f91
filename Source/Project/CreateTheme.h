#pragma once

// The second new-theme dialog: a handset model of the chosen family, a showcase for its screen
// size with a preview, and the project's name and location. It writes nothing: the project
// workflow makes the project from its choice. Previews are drawn in memory; the data folder is
// only read.

#include "Project/NewThemeChoices.h"
#include "Project/WorkflowHost.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class CHandsetModelDB;
class QLabel;
class QLineEdit;
class QListWidget;
class QGroupBox;
class QPushButton;

class CCreateTheme : public QDialog {
    Q_OBJECT
public:
    // The preview of a showcase's main menu for a model; a null image shows the model's picture.
    using ShowcasePreviewer = std::function<QImage(ProjectType family, const std::filesystem::path& showcaseFolder,
                                                   const std::string& model)>;
    using FolderChooser = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)>;

    CCreateTheme(ProjectType family, const std::filesystem::path& dataFolder, const std::filesystem::path& dataBasePath,
                 const std::filesystem::path& location, QWidget* owner = nullptr);
    ~CCreateTheme() override;

    void SetShowcasePreviewer(ShowcasePreviewer previewer) { m_previewer = std::move(previewer); }
    void SetFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    // After OK.
    NewProjectChoice Choice() const;
    // Shows a choice the dialog gave before (of its family): its model, showcase, name and
    // location, as far as they are still offered.
    void Preset(const NewProjectChoice& choice);

    QListWidget& ModelList() const { return *m_pModels; }
    QListWidget& ShowcaseList() const { return *m_pShowcases; }
    QLineEdit& NameEdit() const { return *m_pName; }
    QLineEdit& LocationEdit() const { return *m_pLocation; }
    QPushButton& OkButton() const { return *m_pOk; }
    QPushButton& SearchButton() const { return *m_pSearch; }
    const QImage& Preview() const { return m_imgPreview; }
    int ShowcaseIndex() const { return m_nShowcase; }

    void accept() override;

private:
    void FillModelList();
    void OnModelChanged();
    void OnShowcaseChanged();
    void OnChangeName();
    void OnSearch();
    void ShowPicture(const QImage& picture);
    void UpdateControls();
    void ResetSelection();
    std::filesystem::path CurrentShowcaseFolder() const;

    ProjectType m_nProjectType;
    std::filesystem::path m_strDataFolder;
    std::filesystem::path m_strDataBasePath;
    std::unique_ptr<CHandsetModelDB> m_pTable;
    ShowcasePreviewer m_previewer;
    FolderChooser m_chooser;
    std::string m_strModel;
    PixelSize m_lcd;
    bool m_bKel3 = false;
    int m_nShowcase = -1;
    QImage m_imgPreview;

    QListWidget* m_pModels = nullptr;
    QListWidget* m_pShowcases = nullptr;
    QGroupBox* m_pOverview = nullptr;
    QLabel* m_pDescription = nullptr;
    QLabel* m_pService = nullptr;
    QLabel* m_pPicture = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLocation = nullptr;
    QPushButton* m_pSearch = nullptr;
    QPushButton* m_pOk = nullptr;
};

// New's two dialogs over owner: the family (preset), then model, showcase, name and location.
// A preset that names a model is a choice that was refused: the family is kept and the second
// dialog shows it again. nullopt when either was cancelled.
std::optional<NewProjectChoice> RunNewThemeDialogs(QWidget* owner, const NewProjectChoice& preset,
                                                   const std::filesystem::path& dataFolder,
                                                   const std::filesystem::path& dataBasePath,
                                                   CCreateTheme::ShowcasePreviewer previewer = {});
