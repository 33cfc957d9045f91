#include "Panes/FlashSettingDlg.h"

#include "Data/FlashLoadLog.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/Widgets/FlashPlayerWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The dialog is laid out in dialog units of its font: 4 across an average character, 8 down a
// line, so that its texts fit whatever font the desktop gives it.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFontMetrics& metrics)
        : m_fAcross(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                    52.0),
          m_nDown(metrics.height())
    {
    }
    QRect operator()(int x, int y, int width, int height) const
    {
        return QRect(Across(x), Down(y), Across(width), Down(height));
    }

private:
    int Across(int units) const { return static_cast<int>(units * m_fAcross / 4.0); }
    int Down(int units) const { return units * m_nDown / 8; }

    double m_fAcross;
    int m_nDown;
};

template <class Widget>
Widget* Place(Widget* widget, const QRect& rect)
{
    widget->setGeometry(rect);
    return widget;
}

QLabel* Text(QWidget* parent, const QString& text, const QRect& rect)
{
    auto* label = Place(new QLabel(text, parent), rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

CFlashSettingDlg::CFlashSettingDlg(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                                   const Pallatix4ThemeRecord& theme, const std::filesystem::path& themeDataFolder,
                                   QWidget* parent)
    : QDialog(parent), m_Model(kind, screenType, project, theme, themeDataFolder), m_strThemeDataFolder(themeDataFolder)
{
    BuildControls();
    ShowNames();
    ReloadPlayer();
}

CFlashSettingDlg::~CFlashSettingDlg() = default;

void CFlashSettingDlg::BuildControls()
{
    const CDialogUnits dlu(fontMetrics());
    setFixedSize(dlu(0, 0, 411, 310).size());
    Place(new QGroupBox(m_Model.InformationCaption(), this), dlu(179, 7, 223, 278));
    Text(this, ResourceText(kStringFlashInformation), dlu(186, 16, 209, 64));
    QLabel* notice = Text(this, ResourceText(kStringFlashDeviceNotice), dlu(186, 84, 209, 25));
    QPalette red = notice->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    notice->setPalette(red);

    Place(new QGroupBox(QStringLiteral("File"), this), dlu(184, 112, 212, 57));
    Text(this, ResourceText(m_Model.FileHelpTextId()), dlu(189, 123, 203, 21));
    Text(this, QStringLiteral("File"), dlu(189, 151, 15, 11));
    m_pFileBox = Place(new QLineEdit(this), dlu(205, 149, 171, 14));
    auto* browseFile = Place(new QPushButton(QStringLiteral("..."), this), dlu(378, 147, 14, 16));
    connect(browseFile, &QPushButton::clicked, this, &CFlashSettingDlg::OnBrowseFile);

    Place(new QGroupBox(QStringLiteral("SubDir"), this), dlu(184, 171, 212, 110));
    Text(this, ResourceText(kStringFlashResourceFolderHelp), dlu(189, 182, 204, 75));
    Text(this, QStringLiteral("SubDir"), dlu(189, 264, 24, 11));
    m_pSubDirBox = Place(new QLineEdit(this), dlu(213, 262, 162, 14));
    auto* browseFolder = Place(new QPushButton(QStringLiteral("..."), this), dlu(378, 261, 13, 16));
    connect(browseFolder, &QPushButton::clicked, this, &CFlashSettingDlg::OnBrowseSubDir);

    auto* clear = Place(new QPushButton(QStringLiteral("Clear"), this), dlu(179, 288, 52, 16));
    auto* apply = Place(new QPushButton(QStringLiteral("Apply"), this), dlu(297, 288, 52, 16));
    auto* cancel = Place(new QPushButton(QStringLiteral("Cancel"), this), dlu(352, 288, 52, 16));
    apply->setDefault(true);
    connect(clear, &QPushButton::clicked, this, &CFlashSettingDlg::OnClear);
    connect(apply, &QPushButton::clicked, this, &CFlashSettingDlg::OnApply);
    connect(cancel, &QPushButton::clicked, this, &CFlashSettingDlg::reject);
}

void CFlashSettingDlg::OnBrowseFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), ToQString(m_strThemeDataFolder.string()),
                                                        ToDialogFilter(ResourceText(kStringFlashFilter)));
    if (chosen.isEmpty() || !m_Model.ChooseMovie(chosen.toStdString()))
        return;
    ShowNames();
    ReloadPlayer();
}

void CFlashSettingDlg::OnBrowseSubDir()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, ResourceText(kStringSelectLocation),
                                                             ToQString(m_strThemeDataFolder.string()));
    if (!chosen.isEmpty() && m_Model.ChooseResourceFolder(chosen.toStdString()))
        ShowNames();
    ReloadPlayer();
}

void CFlashSettingDlg::OnClear()
{
    if (!m_Model.Clear())
        return;
    ShowNames();
    ReloadPlayer();
}

void CFlashSettingDlg::OnApply()
{
    if (m_Model.Apply(Snapshot()))
        accept();
}

void CFlashSettingDlg::reject()
{
    switch (m_Model.Cancel([this] { return Snapshot(); })) {
    case FlashSettingEnd::Applied:
        accept();
        break;
    case FlashSettingEnd::Discarded:
        QDialog::reject();
        break;
    case FlashSettingEnd::StayOpen:
        break;
    }
}

void CFlashSettingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void CFlashSettingDlg::ReloadPlayer()
{
    delete m_pPlayer;
    m_pPlayer = new CFlashPlayerWidget(this);
    const ThemeRect r = m_Model.PlayerRect();
    m_pPlayer->setGeometry(r.x, r.y, r.width, r.height);
    const std::filesystem::path movie = m_Model.MoviePath();
    if (!movie.empty())
        LogFlashLoadError(m_pPlayer->LoadMovie(movie), movie);
    m_pPlayer->show();
    m_pPlayer->Play();
    setWindowTitle(m_Model.WindowTitle());
}

QImage CFlashSettingDlg::Snapshot() const
{
    return m_pPlayer->grab().toImage();
}

void CFlashSettingDlg::ShowNames()
{
    // Long paths show their end, where the names are.
    m_pFileBox->setText(m_Model.FileBoxText());
    m_pFileBox->setCursorPosition(static_cast<int>(m_pFileBox->text().size()));
    m_pSubDirBox->setText(m_Model.SubDirBoxText());
    m_pSubDirBox->setCursorPosition(static_cast<int>(m_pSubDirBox->text().size()));
}

bool RunFlashSettingDialog(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                           const Pallatix4ThemeRecord& theme, const std::filesystem::path& themeDataFolder)
{
    CFlashSettingDlg dialog(kind, screenType, project, theme, themeDataFolder, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
