#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTileHeight = 240;
constexpr int kGap = 12;
constexpr int kCaption = 18;
constexpr int kRowTitle = 150;
constexpr int kHeader = 36;
const QColor kSheet(0x30, 0x33, 0x38);
const QColor kFinding(0xFF, 0x30, 0x30);

int TileWidth(const SceneShot& shot)
{
    if (shot.image.isNull() || shot.image.height() == 0)
        return kTileHeight / 2;
    return std::max(1, shot.image.width() * kTileHeight / shot.image.height());
}

int RowWidth(const SheetRow& row)
{
    int width = kRowTitle;
    for (const SceneShot& shot : row.shots)
        width += TileWidth(shot) + kGap;
    return width;
}

void DrawTile(QPainter& painter, const SceneShot& shot, int x, int y)
{
    const int width = TileWidth(shot);
    painter.setPen(shot.findings.empty() ? Qt::white : kFinding);
    const QString caption = QString::fromStdString(shot.caption) +
                            (shot.findings.empty() ? QString() : QString(" (%1)").arg(shot.findings.size()));
    painter.drawText(QRect(x, y, width + kGap, kCaption), Qt::AlignLeft | Qt::AlignVCenter, caption);
    const QRect tile(x, y + kCaption, width, kTileHeight);
    if (shot.image.isNull())
        return;
    painter.drawImage(tile, shot.image);
    if (shot.findings.empty())
        return;
    const double factor = static_cast<double>(kTileHeight) / shot.image.height();
    painter.setPen(QPen(kFinding, 1.5));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& mark : shot.marks) {
        painter.drawRect(QRectF(tile.x() + mark.x() * factor, tile.y() + mark.y() * factor, mark.width() * factor,
                                mark.height() * factor)
                             .adjusted(-1, -1, 1, 1));
    }
    painter.setPen(QPen(kFinding, 3));
    painter.drawRect(tile.adjusted(-2, -2, 2, 2));
}

} // namespace

QImage DrawContactSheet(const std::string& title, const std::vector<SheetRow>& rows)
{
    int width = 600;
    for (const SheetRow& row : rows)
        width = std::max(width, RowWidth(row) + kGap);
    const int rowHeight = kCaption + kTileHeight + kGap;
    QImage sheet(width, kHeader + static_cast<int>(rows.size()) * rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kGap, 0, width, kHeader), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(title));
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    int y = kHeader;
    for (const SheetRow& row : rows) {
        painter.setPen(Qt::white);
        painter.drawText(QRect(kGap, y + kCaption, kRowTitle - kGap, kTileHeight), Qt::AlignLeft | Qt::TextWordWrap,
                         QString::fromStdString(row.title));
        int x = kRowTitle;
        for (const SceneShot& shot : row.shots) {
            DrawTile(painter, shot, x, y);
            x += TileWidth(shot) + kGap;
        }
        y += rowHeight;
    }
    return sheet;
}
