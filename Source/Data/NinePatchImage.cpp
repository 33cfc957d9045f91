/*
 * Cuts an image into patches along the marks of its border and draws it at other sizes. The
 * constructor first reduces the border to two pixel values, then splits the top row and left
 * column into runs and files each crossing of a row run and a column run in one of four lists.
 * RenderToSize walks these lists with one cursor each, switching between fixed and stretchable at
 * every step, so it depends on the lists being filled row by row and on runs that strictly
 * alternate. Each rendering also overwrites the room and stretch totals kept in the object.
 */
#include "Data/NinePatchImage.h"

#include "Data/ImageFile.h"
#include "Platform/StoredPath.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QRgb kMark = 0xFF000000u;

bool HasNinePatchSuffix(const std::string& name)
{
    constexpr std::string_view suffix = ".9.png";
    // The length test comes first because the subtraction would wrap round for a name shorter than
    // the suffix.
    return name.size() >= suffix.size() &&
           EqualsNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix);
}

// The widths of a patch list's first row: the total width of its columns.
int SumFirstRow(const std::vector<QRect>& patches)
{
    int sum = 0;
    // Works only on a list filled row by row: the first patch with another y ends the first row.
    // An empty list gives 0.
    for (const QRect& patch : patches) {
        if (patch.y() != patches.front().y())
            break;
        sum += patch.width();
    }
    return sum;
}

// The heights of a patch list's first column: the total height of its rows.
int SumFirstColumn(const std::vector<QRect>& patches)
{
    int sum = 0;
    for (const QRect& patch : patches) {
        if (patch.x() == patches.front().x())
            sum += patch.height();
    }
    return sum;
}

// The part of the remaining room that a patch of this share gets: dividing by the share still
// unused gives the last stretchable patch whatever is left, so truncation leaves no gap.
double ShareOf(double remaining, double share, double remainingShare)
{
    // Two equal patches with 7 pixels of room: the first gets 7 * 0.5 / 1.0 = 3.5, cut to 3 by the
    // caller; the second finds 4 pixels and no share beyond its own, so it takes all 4.
    return remainingShare > share ? remaining * share / remainingShare : remaining;
}

} // namespace

// The conversion gives every source the same 32-bit pixel layout, which the comparisons with kMark
// need. The border must be cleaned before the patches are built, since any third pixel value would
// start a run of its own.
CNinePatchImage::CNinePatchImage(std::string name, QImage source)
    : m_source(source.convertToFormat(QImage::Format_ARGB32)), m_strName(std::move(name))
{
    CleanBorder();
    BuildPatches();
}

void CNinePatchImage::CleanBorder()
{
    const int w = m_source.width();
    const int h = m_source.height();
    auto clean = [&](int x, int y) {
        const QRgb pixel = m_source.pixel(x, y);
        // Catches half-transparent and coloured pixels, and also fully transparent ones that still
        // carry a colour, so that afterwards the border holds only 0 and kMark.
        if (pixel != 0 && pixel != kMark)
            m_source.setPixel(x, y, 0);
    };
    for (int x = 0; x < w; ++x) {
        clean(x, 0);
        clean(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        clean(0, y);
        clean(w - 1, y);
    }
}

std::vector<CNinePatchImage::Run> CNinePatchImage::SplitRuns(const std::vector<QRgb>& line, bool& startsStretchable)
{
    std::vector<Run> runs;
    // Index 0 and the last index are corners, so the runs cover 1 to size - 2; a line of two
    // pixels or fewer has no run.
    const int last = static_cast<int>(line.size()) - 2;
    bool anyMark = false;
    for (int i = 1; i <= last; ++i) {
        // The first run opens even when its pixel equals the corner before it. Later ones open
        // only where the value changes, so with a cleaned border stretchable and fixed runs take
        // turns.
        if (runs.empty() || line[i] != line[i - 1])
            runs.push_back({i, 0, line[i] == kMark});
        ++runs.back().length;
        anyMark = anyMark || line[i] == kMark;
    }
    // Without a mark the whole line stretches: a line of 12 pixels becomes the single run {1, 10,
    // true}.
    if (!anyMark) {
        runs.clear();
        if (last >= 1)
            runs.push_back({1, last, true});
    }
    startsStretchable = runs.empty() || runs.front().stretchable;
    return runs;
}

void CNinePatchImage::BuildPatches()
{
    const int w = m_source.width();
    const int h = m_source.height();
    std::vector<QRgb> top(static_cast<std::size_t>(w)), left(static_cast<std::size_t>(h));
    for (int x = 0; x < w; ++x)
        top[x] = m_source.pixel(x, 0);
    for (int y = 0; y < h; ++y)
        left[y] = m_source.pixel(0, y);
    const std::vector<Run> columns = SplitRuns(top, m_bColumnsStartStretchable);
    const std::vector<Run> rows = SplitRuns(left, m_bRowsStartStretchable);

    // Rows outside, columns inside: this order is what the cursors of RenderToSize and the two
    // sums of the first row and column rely on.
    for (const Run& row : rows) {
        for (const Run& column : columns) {
            if (!row.stretchable && !column.stretchable)
                m_fixedPatches.emplace_back(column.start, row.start, column.length, row.length);
            else if (row.stretchable && column.stretchable)
                m_stretchPatches.emplace_back(column.start, row.start, column.length, row.length);
        }
    }
    // Without a fixed patch the two mixed lists stay empty, which RenderToSize takes as the sign
    // to scale the image in one piece.
    if (!m_fixedPatches.empty()) {
        for (const Run& row : rows) {
            for (const Run& column : columns) {
                if (!row.stretchable && column.stretchable)
                    m_rowFixedPatches.emplace_back(column.start, row.start, column.length, row.length);
                else if (row.stretchable && !column.stretchable)
                    m_columnFixedPatches.emplace_back(column.start, row.start, column.length, row.length);
            }
        }
    }
    // Needs the mixed lists, so it follows the loops that fill them.
    ComputeStretchSize();

    for (int x = 1; x < w - 1; ++x)
        m_nContentWidth += m_source.pixel(x, h - 1) == kMark ? 1 : 0;
    for (int y = 1; y < h - 1; ++y)
        m_nContentHeight += m_source.pixel(w - 1, y) == kMark ? 1 : 0;
}

void CNinePatchImage::ComputeStretchSize()
{
    // Each stretchable column once: the row-fixed list repeats the columns row after row.
    m_fStretchWidth = 0;
    // Patches start at 1 or later, so -1 lets the first one count. With columns at x 3 and 8,
    // widths 2 and 4, over two rows, the list reads 3, 8, 3, 8 and the sum stops at 6.
    int lastX = -1;
    for (const QRect& patch : m_rowFixedPatches) {
        if (patch.x() > lastX) {
            m_fStretchWidth += patch.width();
            lastX = patch.x();
        }
    }
    m_fStretchHeight = 0;
    int lastY = -1;
    for (const QRect& patch : m_columnFixedPatches) {
        if (patch.y() > lastY) {
            m_fStretchHeight += patch.height();
            lastY = patch.y();
        }
    }
}

std::vector<QRect>& CNinePatchImage::ListFor(bool rowStretchable, bool columnStretchable)
{
    if (rowStretchable)
        return columnStretchable ? m_stretchPatches : m_columnFixedPatches;
    return columnStretchable ? m_rowFixedPatches : m_fixedPatches;
}

void CNinePatchImage::RenderToSize(QImage& target, int width, int height)
{
    // The 2 taken off is the guide border. A size that passes is at least as large as all fixed
    // patches together, so the room computed below is not negative.
    if (width < m_source.width() - 2 || height < m_source.height() - 2 || width < 2 || height < 2)
        return;
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source mode replaces the target's pixels, so the alpha of a patch arrives unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    if (m_stretchPatches.empty() || m_rowFixedPatches.empty() || m_columnFixedPatches.empty()) {
        painter.drawImage(QRect(0, 0, width, height), m_source);
        return;
    }

    // With columns of 3 fixed, 4 stretchable and 3 fixed pixels and a width of 30, the room is 24
    // and the middle column is drawn 24 wide.
    m_nRoomWidth = width - SumFirstRow(m_fixedPatches);
    m_nRoomHeight = height - SumFirstColumn(m_fixedPatches);
    ComputeStretchSize();

    // Each list is read once from its start over the whole rendering.
    std::size_t next[2][2] = {{0, 0}, {0, 0}};
    double remainingHeight = m_nRoomHeight;
    double remainingRowShare = 1.0;
    bool rowStretchable = m_bRowsStartStretchable;
    int y = 0;
    while (y < height - 1) {
        double remainingWidth = m_nRoomWidth;
        double remainingColumnShare = 1.0;
        bool columnStretchable = m_bColumnsStartStretchable;
        int x = 0;
        int rowHeight = -1;
        double rowShare = 0;
        while (x < width - 1) {
            std::vector<QRect>& list = ListFor(rowStretchable, columnStretchable);
            // A reference, so that the increment below lasts into later rows; each list goes on
            // where its last row stopped.
            std::size_t& cursor = next[rowStretchable][columnStretchable];
            if (cursor >= list.size())
                break;
            const QRect patch = list[cursor++];
            int drawnWidth = patch.width();
            if (columnStretchable) {
                const double share = patch.width() / m_fStretchWidth;
                drawnWidth = static_cast<int>(std::trunc(ShareOf(remainingWidth, share, remainingColumnShare)));
                remainingColumnShare -= share;
                // Takes off the whole pixels drawn, not the exact share, so a lost fraction passes
                // to the columns still to come.
                remainingWidth -= drawnWidth;
            }
            int drawnHeight = patch.height();
            if (rowStretchable) {
                rowShare = patch.height() / m_fStretchHeight;
                // The remaining height and row share stay untouched until the row is finished, so
                // each patch of the row gets the same height.
                drawnHeight = static_cast<int>(std::trunc(ShareOf(remainingHeight, rowShare, remainingRowShare)));
            }
            // A patch of its own, so that scaling never blends in its neighbours or the guides.
            painter.drawImage(QRect(x, y, drawnWidth, drawnHeight), m_source.copy(patch));
            x += drawnWidth;
            rowHeight = drawnHeight;
            columnStretchable = !columnStretchable;
        }
        if (rowHeight < 0)
            break; // every list is used up
        y += rowHeight;
        if (rowStretchable) {
            remainingRowShare -= rowShare;
            remainingHeight -= rowHeight;
        }
        rowStretchable = !rowStretchable;
    }
}

std::unique_ptr<CNinePatchImage> LoadNinePatchImage(const std::filesystem::path& path)
{
    auto loaded = LoadImageFile(path);
    if (!loaded)
        return nullptr;
    const std::string name = path.string();
    if (HasNinePatchSuffix(name))
        return std::make_unique<CNinePatchImage>(name, std::move(loaded->image));

    // Two pixels more each way make room for an empty guide border. Having no marks, it yields one
    // stretchable run in each direction and no fixed patch.
    QImage framed(loaded->image.width() + 2, loaded->image.height() + 2, QImage::Format_ARGB32);
    framed.fill(Qt::transparent);
    {
        // The block ends the painter before framed is moved into the new object.
        QPainter painter(&framed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(1, 1, loaded->image);
    }
    return std::make_unique<CNinePatchImage>(name, std::move(framed));
}
