#include "Panes/SelectSkinDialog.h"

#include "Data/DataFolderNames.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The picture area holds ten samples across and five rows down with their frames.
constexpr QSize kPictureSize(470, 196);
const QColor kSelectionColour(0, 255, 0);
constexpr int kSelectionPenWidth = 2;

} // namespace

// The painted area of the tab: the samples on white, clicks handed to the dialog.
class CSkinPictureArea : public QWidget {
public:
    explicit CSkinPictureArea(CSelectSkinDialog& dialog) : m_dialog(dialog) { setFixedSize(kPictureSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_dialog.PaintPicture(painter);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_dialog.ClickPicture(event->position().toPoint());
        QWidget::mouseReleaseEvent(event);
    }

private:
    CSelectSkinDialog& m_dialog;
};

CSelectSkinDialog::CSelectSkinDialog(const std::filesystem::path& resourcesFolder, int platformIndex,
                                     std::string currentSkin, QWidget* parent)
    : QDialog(parent), m_Layout(platformIndex, std::move(currentSkin))
{
    setWindowTitle(QStringLiteral("Select Skin"));

    const std::filesystem::path samples = resourcesFolder / DataFolderNames::kSkinSampleImage;
    m_images.reserve(static_cast<std::size_t>(m_Layout.Count()));
    PixelSize sampleSize;
    for (int i = 0; i < m_Layout.Count(); ++i) {
        const std::filesystem::path file = samples / (m_Layout.Name(i) + ".png");
        QImage image(QString::fromStdString(file.string()));
        // A missing first picture must not leave every sample without a size.
        if (sampleSize == PixelSize {} && !image.isNull())
            sampleSize = {image.width(), image.height()};
        m_images.push_back(std::move(image));
    }
    if (sampleSize == PixelSize {})
        sampleSize = {DataFolderNames::kSkinSampleSize.width, DataFolderNames::kSkinSampleSize.height};
    m_Layout.SetSampleSize(sampleSize);

    auto* tabs = new QTabWidget;
    m_pPicture = new CSkinPictureArea(*this);
    tabs->addTab(m_pPicture, ResourceText(kStringStandardSkins));

    m_pSelectedName = new QLabel;
    QFont bold = m_pSelectedName->font();
    bold.setBold(true);
    m_pSelectedName->setFont(bold);
    auto* set = new QPushButton(QStringLiteral("Set"));
    set->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    connect(set, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Selected Skin :")));
    bottom->addWidget(m_pSelectedName, 1);
    bottom->addWidget(set);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowCurrentName();
}

CSelectSkinDialog::~CSelectSkinDialog() = default;

void CSelectSkinDialog::ClickPicture(QPoint point)
{
    m_Layout.Click(point.x(), point.y());
    ShowCurrentName();
    m_pPicture->update();
}

void CSelectSkinDialog::PaintPicture(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), kPictureSize), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < m_Layout.Count(); ++i) {
        const QImage& image = m_images[static_cast<std::size_t>(i)];
        if (image.isNull())
            continue;
        const ThemeRect r = m_Layout.SampleRect(i);
        painter.drawImage(QRect(r.x, r.y, r.width, r.height), image);
    }
    const ThemeRect frame = m_Layout.SelectionFrame();
    painter.setPen(QPen(kSelectionColour, kSelectionPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(frame.x, frame.y, frame.width, frame.height));
}

void CSelectSkinDialog::ShowCurrentName()
{
    m_pSelectedName->setText(QString::fromStdString(m_Layout.CurrentName()));
}

std::optional<std::string> RunSelectSkinDialog(const std::filesystem::path& resourcesFolder, int platformIndex,
                                               const std::string& currentSkin)
{
    CSelectSkinDialog dialog(resourcesFolder, platformIndex, currentSkin, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetSkinName();
}
