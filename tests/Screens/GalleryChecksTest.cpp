#include "Data/Painter.h"
#include "Data/PainterRecording.h"
#include "GalleryChecks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 80;

// An opaque white image file for the covering case.
QImage WhiteTile()
{
    QImage tile(60, 40, QImage::Format_ARGB32);
    tile.fill(Qt::white);
    return tile;
}

std::vector<FindingKind> KindsOf(const std::function<void(CPainter&)>& draw, const std::filesystem::path& folder)
{
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    CPainterRecording recording;
    CPainter painter(&target, folder, 0, 0);
    painter.SetFont("", 12, 0xFFFFFFFF, kFontStyleNormal);
    draw(painter);
    std::vector<FindingKind> kinds;
    if (const PaintSurface* surface = recording.SurfaceOf(target)) {
        for (const GalleryFinding& finding : CheckSurface(*surface, QRectF(0, 0, kWidth, kHeight)))
            kinds.push_back(finding.kind);
    }
    return kinds;
}

} // namespace

// Each fault drawn alone is found, and only it; a clean screen has no finding.
TEST(GalleryChecksTest, FindsEachFaultOnTheDrawnPixels)
{
    const std::filesystem::path folder = testing::TempDir();
    ASSERT_TRUE(WhiteTile().save(QString::fromStdString((folder / "White.png").string())));
    using K = FindingKind;
    const struct {
        const char* name;
        std::function<void(CPainter&)> draw;
        std::vector<FindingKind> kinds;
    } cases[] = {
        {"white on black", [](CPainter& p) { p.DrawText("Clear", 4, 4); }, {}},
        {"past the right edge", [](CPainter& p) { p.DrawText("Far right", kWidth - 20, 4); }, {K::OutsideScreen}},
        {"wider than its box",
         [](CPainter& p) { p.DrawTextInRect("Install a theme", 4, 4, 45, 14); },
         {K::CutByItsBox}},
        {"two texts on one place",
         [](CPainter& p) {
             p.DrawText("Games", 4, 4);
             p.DrawText("Voice", 20, 6);
         },
         {K::Overlap}},
        {"under a later opaque image",
         [](CPainter& p) {
             p.DrawText("Wi-Fi", 4, 4);
             p.DrawImage("White.png", 0, 0);
         },
         {K::Covered, K::LowContrast}},
        {"light on light",
         [](CPainter& p) {
             p.SetPen(0xFFF0F0F0, 1);
             p.FillRect(0, 0, kWidth, kHeight);
             p.m_clrText = 0xFFFFFFFF;
             p.DrawText("Share", 4, 4);
         },
         {K::LowContrast}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindsOf(c.draw, folder), c.kinds) << c.name;
}

TEST(GalleryChecksTest, ContrastRatioIsTheUsualOne)
{
    EXPECT_NEAR(ContrastRatio(0xFFFFFFFF, 0xFF000000), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFF777777, 0xFF777777), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFFFFFFFF, 0xFF767676), 4.54, 0.01);
}
