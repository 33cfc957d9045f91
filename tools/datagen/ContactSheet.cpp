#include "Artwork.h"
#include "DataWriter.h"
#include "Generator.h"

#include <QPainter>

void WriteContactSheet(CDataWriter& out, const std::filesystem::path& file)
{
    // One band per group, pictures in name order, each in a cell of its group's largest size.
    constexpr int kColumns = 20;
    constexpr int kGap = 6;
    const auto groups = out.SheetPictures();
    struct Band {
        const std::map<std::string, QImage>* pictures;
        QSize cell;
        int rows;
    };
    std::vector<Band> bands;
    int height = kGap;
    int width = kGap;
    for (const auto& [name, pictures] : groups) {
        QSize cell;
        for (const auto& [key, image] : pictures)
            cell = cell.expandedTo(image.size());
        const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
        bands.push_back({&pictures, cell, rows});
        height += rows * (cell.height() + kGap) + kGap * 3;
        width = std::max(width, kGap + kColumns * (cell.width() + kGap));
    }
    QImage sheet = NewImage(width, height, QColor(0xEE, 0xF0, 0xF3));
    QPainter painter(&sheet);
    int y = kGap;
    for (const Band& band : bands) {
        int index = 0;
        for (const auto& [key, image] : *band.pictures) {
            const int x = kGap + (index % kColumns) * (band.cell.width() + kGap);
            const int top = y + (index / kColumns) * (band.cell.height() + kGap);
            painter.drawImage(x + (band.cell.width() - image.width()) / 2,
                              top + (band.cell.height() - image.height()) / 2, image);
            ++index;
        }
        y += band.rows * (band.cell.height() + kGap) + kGap;
        painter.fillRect(QRect(0, y, width, 2), QColor(0xC4, 0xCA, 0xD3));
        y += kGap * 2;
    }
    painter.end();
    const std::string bytes = EncodePng(sheet);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    FILE* stream = std::fopen(file.string().c_str(), "wb");
    if (!stream || std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        out.Fail("Can not write the contact sheet " + file.string());
    if (stream)
        std::fclose(stream);
}
