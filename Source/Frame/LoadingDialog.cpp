#include "Frame/LoadingDialog.h"

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Platform/Profile.h"
#include "Platform/ResourceText.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

const QColor kBackground(240, 240, 240);

} // namespace

CLoadingDialog::CLoadingDialog(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    if (mainWindow)
        setGeometry(PlaceOn(mainWindow->frameGeometry()));
}

QRect CLoadingDialog::PlaceOn(const QRect& mainGeometry)
{
    return {mainGeometry.left() + mainGeometry.width() / 2 - kWidth / 2,
            mainGeometry.top() + mainGeometry.height() / 2 - kHeight / 2, kWidth, kHeight};
}

QString CLoadingDialog::FramePath(const QString& dataFolder, int frame)
{
    const std::filesystem::path folder = std::filesystem::path(DataFolderNames::kResources) / DataFolderNames::kLoading;
    return dataFolder + ToQString((folder / DataFolderNames::LoadingFrameName(frame)).string());
}

void CLoadingDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    // The data folder is read afresh for every frame, as everything that shows data files does.
    QImageReader reader(FramePath(ToQString(EffectiveProgramPath(CProfile().ProgramPath()).string()), m_nFrame));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull())
        painter.drawImage(0, 0, image);
}
