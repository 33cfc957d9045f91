#include "Project/CreateTheme.h"

#include "Data/DataFolderNames.h"
#include "Data/HandsetModelDB.h"
#include "Data/ThemeCommon.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/ModelAutoCreate.h"
#include "Project/SelectType.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace names = DataFolderNames;

namespace {

constexpr int kListWidth = 140;
const QColor kListBackground(240, 240, 240);

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QListWidget* MakeList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, kListBackground);
    list->setPalette(palette);
    list->setMinimumWidth(kListWidth);
    return list;
}

QImage LoadPicture(const std::filesystem::path& file)
{
    QImage image;
    image.load(QString::fromStdString(file.string()));
    return image;
}

} // namespace

CCreateTheme::CCreateTheme(ProjectType family, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& dataBasePath, const std::filesystem::path& location,
                           QWidget* owner)
    : QDialog(owner), m_nProjectType(family), m_strDataFolder(dataFolder), m_strDataBasePath(dataBasePath),
      m_pTable(ModelTableOfFamily(family, dataBasePath))
{
    setWindowTitle(tr("Create New Theme"));
    auto* tabs = new QTabBar(this);
    tabs->addTab(Q(ResourceString(kStringFirstFamily + ToInt(family))));
    m_pModels = MakeList(this);
    m_pShowcases = MakeList(this);
    m_pOverview = new QGroupBox(tr("Model Overview"), this);
    m_pDescription = new QLabel(m_pOverview);
    m_pService = new QLabel(m_pOverview);
    m_pDescription->setWordWrap(true);
    m_pService->setWordWrap(true);
    auto* overview = new QVBoxLayout(m_pOverview);
    overview->addWidget(m_pDescription);
    overview->addWidget(m_pService);
    auto* previewBox = new QGroupBox(tr("Preview"), this);
    m_pPicture = new QLabel(previewBox);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setMinimumSize(150, 200);
    (new QVBoxLayout(previewBox))->addWidget(m_pPicture);
    m_pName = new QLineEdit(this);
    m_pLocation = new QLineEdit(Q(location.string()), this);
    m_pName->setMaxLength(ProjectNameLimit(location.string()));
    m_pSearch = new QPushButton(tr("Search..."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pOk = buttons->button(QDialogButtonBox::Ok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(tabs, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Select Model :"), this), 1, 0);
    grid->addWidget(new QLabel(Q(ResourceString(kStringSelectShowcase)), this), 1, 1);
    grid->addWidget(m_pModels, 2, 0, 2, 1);
    grid->addWidget(m_pShowcases, 2, 1, 2, 1);
    grid->addWidget(m_pOverview, 2, 2);
    grid->addWidget(previewBox, 3, 2);
    grid->addWidget(new QLabel(tr("Name :"), this), 4, 0);
    grid->addWidget(m_pName, 4, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Location :"), this), 5, 0);
    grid->addWidget(m_pLocation, 5, 1);
    grid->addWidget(m_pSearch, 5, 2);
    grid->addWidget(buttons, 6, 0, 1, 3);

    connect(m_pModels, &QListWidget::currentRowChanged, this, &CCreateTheme::OnModelChanged);
    connect(m_pShowcases, &QListWidget::currentRowChanged, this, &CCreateTheme::OnShowcaseChanged);
    connect(m_pName, &QLineEdit::textEdited, this, &CCreateTheme::OnChangeName);
    connect(m_pLocation, &QLineEdit::textChanged, this,
            [this] { m_pName->setMaxLength(ProjectNameLimit(m_pLocation->text().toStdString())); });
    connect(m_pSearch, &QPushButton::clicked, this, &CCreateTheme::OnSearch);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCreateTheme::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FillModelList();
    ResetSelection();
}

CCreateTheme::~CCreateTheme() = default;

void CCreateTheme::FillModelList()
{
    m_pModels->clear();
    if (!m_pTable || !m_pTable->Open()) {
        if (m_pTable)
            Prompt(m_pTable->LastError());
        return;
    }
    const QIcon icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    for (m_pTable->MoveFirst(); !m_pTable->IsEOF(); m_pTable->MoveNext()) {
        if (IsModelOffered(m_nProjectType, *m_pTable))
            m_pModels->addItem(new QListWidgetItem(icon, Q(m_pTable->m_strDisplayName)));
    }
    m_pTable->Close();
}

void CCreateTheme::ResetSelection()
{
    m_pName->clear();
    m_nShowcase = -1;
    ShowPicture({});
    UpdateControls();
}

void CCreateTheme::OnModelChanged()
{
    ResetSelection();
    const QListWidgetItem* item = m_pModels->currentItem();
    if (!item || m_pTable->FindModel(item->text().toStdString()) != WorkbookScan::Found)
        return;
    m_strModel = m_pTable->m_strDisplayName;
    m_lcd = {m_pTable->ScreenWidth, m_pTable->ScreenHeight};
    m_bKel3 = m_pTable->Platform == "KEL3";
    m_pOverview->setTitle(Q(m_pTable->ModelNo) + " " + Q(ResourceString(kStringOverview)));
    m_pDescription->setText(Q(m_pTable->Description));
    m_pService->setText(Q(m_pTable->Service));
    ShowPicture(LoadPicture(m_strDataBasePath / (m_strModel + std::string(names::kModelPictureExtension))));

    const QSignalBlocker quiet(m_pShowcases);
    m_pShowcases->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    for (const std::string& name : ShowcaseNames(m_nProjectType))
        m_pShowcases->addItem(new QListWidgetItem(icon, Q(name)));
    m_pShowcases->setCurrentRow(0);
    OnShowcaseChanged();
}

void CCreateTheme::OnShowcaseChanged()
{
    m_nShowcase = m_pShowcases->currentRow();
    if (m_nShowcase < 0)
        return UpdateControls();
    const std::filesystem::path folder = CurrentShowcaseFolder();
    QImage preview;
    if (m_nProjectType == PROJECT_NONTOUCH)
        preview = LoadPicture(folder / names::kThemeData / "MainMenuPreview.png");
    else if (m_previewer)
        preview = m_previewer(m_nProjectType, folder, m_strModel);
    if (!preview.isNull())
        ShowPicture(preview);
    UpdateControls();
}

std::filesystem::path CCreateTheme::CurrentShowcaseFolder() const
{
    return ShowcaseFolder(m_strDataFolder, m_nProjectType, m_lcd, m_nShowcase, m_bKel3);
}

void CCreateTheme::ShowPicture(const QImage& picture)
{
    m_imgPreview = QImage();
    if (!picture.isNull()) {
        const PixelSize fitted = FitPreviewPicture({picture.width(), picture.height()});
        m_imgPreview = picture.scaled(fitted.width, fitted.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_pPicture->setPixmap(QPixmap::fromImage(m_imgPreview));
}

void CCreateTheme::OnChangeName()
{
    std::string name = m_pName->text().toStdString();
    if (!CThemeCommon::IsFileNameValid(name)) {
        m_pName->setText(Q(name));
        m_pName->setCursorPosition(m_pName->text().size());
    }
    UpdateControls();
}

void CCreateTheme::OnSearch()
{
    const std::filesystem::path start = m_pLocation->text().toStdString();
    std::optional<std::filesystem::path> chosen;
    if (m_chooser) {
        chosen = m_chooser(start);
    } else {
        const QString folder =
            QFileDialog::getExistingDirectory(this, Q(ResourceString(kStringSelectLocation)), Q(start.string()));
        if (!folder.isEmpty())
            chosen = folder.toStdString();
    }
    if (chosen)
        m_pLocation->setText(Q((*chosen / "").string()));
}

void CCreateTheme::UpdateControls()
{
    const bool showcase = m_nShowcase != -1;
    m_pOk->setEnabled(!m_pName->text().isEmpty());
    m_pName->setEnabled(showcase);
    m_pLocation->setEnabled(showcase);
    m_pSearch->setEnabled(showcase);
}

// The whole name is checked once more: a pasted name never passed the typing check.
void CCreateTheme::accept()
{
    std::string name = m_pName->text().toStdString();
    if (!CThemeCommon::IsFileNameValid(name)) {
        m_pName->setText(Q(name));
        UpdateControls();
        return;
    }
    if (name.empty() || m_nShowcase < 0)
        return;
    QDialog::accept();
}

void CCreateTheme::Preset(const NewProjectChoice& choice)
{
    const QList<QListWidgetItem*> models = m_pModels->findItems(Q(choice.model), Qt::MatchExactly);
    if (!models.isEmpty())
        m_pModels->setCurrentItem(models.front());
    for (int row = 0; row < m_pShowcases->count(); ++row) {
        if (ShowcaseFolder(m_strDataFolder, m_nProjectType, m_lcd, row, m_bKel3) / "" == choice.showcaseFolder / "") {
            m_pShowcases->setCurrentRow(row);
            break;
        }
    }
    m_pLocation->setText(Q(choice.location.string()));
    if (m_nShowcase >= 0)
        m_pName->setText(Q(choice.name));
    UpdateControls();
}

NewProjectChoice CCreateTheme::Choice() const
{
    NewProjectChoice choice;
    choice.type = m_nProjectType;
    choice.location = std::filesystem::path(m_pLocation->text().toStdString()) / "";
    choice.name = m_pName->text().toStdString();
    choice.model = m_strModel;
    choice.showcaseFolder = CurrentShowcaseFolder() / "";
    return choice;
}

std::optional<NewProjectChoice> RunNewThemeDialogs(QWidget* owner, const NewProjectChoice& preset,
                                                   const std::filesystem::path& dataFolder,
                                                   const std::filesystem::path& dataBasePath,
                                                   CCreateTheme::ShowcasePreviewer previewer)
{
    const bool again = !preset.model.empty();
    ProjectType type = preset.type;
    if (!again) {
        CSelectType family(preset.type, owner);
        if (family.exec() != QDialog::Accepted)
            return std::nullopt;
        type = family.Type();
    }
    CCreateTheme dialog(type, dataFolder, dataBasePath, preset.location, owner);
    dialog.SetShowcasePreviewer(std::move(previewer));
    if (again)
        dialog.Preset(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
