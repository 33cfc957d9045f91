#pragma once

// Resizable images in the nine-patch convention.
//
// The outermost one-pixel border carries guide marks (opaque black pixels): marks in the top row
// and the left column say which columns and rows stretch, marks in the bottom row and the right
// column give the content width and height. The four corners never count. A rendering keeps
// the fixed patches at their size and shares the room left among the stretchable ones.

#include <QImage>
#include <QRect>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CNinePatchImage {
public:
    // Takes the image with its guide border; border pixels that are neither marks nor
    // transparent are cleared.
    CNinePatchImage(std::string name, QImage source);

    // Draws the image into target at width x height (target is cleared to transparent first).
    // Nothing is drawn, and target stays transparent, when the size is below the image's inner
    // size or below 2 in either direction.
    void RenderToSize(QImage& target, int width, int height);

    // The number of marks in the bottom row and in the right column, corners excluded.
    int GetContentWidth() const { return m_nContentWidth; }
    int GetContentHeight() const { return m_nContentHeight; }

    const std::string& Name() const { return m_strName; }

private:
    struct Run {
        int start;
        int length;
        bool stretchable;
    };

    void CleanBorder();
    void BuildPatches();
    static std::vector<Run> SplitRuns(const std::vector<QRgb>& line, bool& startsStretchable);
    void ComputeStretchSize();
    std::vector<QRect>& ListFor(bool rowStretchable, bool columnStretchable);

    QImage m_source; // 32-bit ARGB, not premultiplied
    std::string m_strName;
    bool m_bRowsStartStretchable = false;
    bool m_bColumnsStartStretchable = false;
    std::vector<QRect> m_fixedPatches;       // fixed rows x fixed columns
    std::vector<QRect> m_stretchPatches;     // stretchable rows x stretchable columns
    std::vector<QRect> m_rowFixedPatches;    // fixed rows x stretchable columns
    std::vector<QRect> m_columnFixedPatches; // stretchable rows x fixed columns
    double m_fStretchWidth = 0;
    double m_fStretchHeight = 0;
    int m_nRoomWidth = 0;
    int m_nRoomHeight = 0;
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
};

// Loads path as a nine-patch image: a name ending in ".9.png" (any case) is used with its guide
// border; any other image gets an empty border, so it stretches as a whole. nullptr when the
// file cannot be loaded as an image.
std::unique_ptr<CNinePatchImage> LoadNinePatchImage(const std::filesystem::path& path);
