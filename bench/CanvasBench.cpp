// The design canvas's repaint against a plain QPainter fill of the same client area: for every
// family the Default showcase at the largest screen the data folder has for it, at zoom 4.0 in a
// 1100 x 800 client (so the canvas scrolls over four times the screen in each direction): shown
// again unchanged, drawn again after the kept screen was dropped (as an edit drops it) and while
// the canvas scrolls; for the feature phone also while one element is dragged across it. Prints
// the median milliseconds of each and their ratio to the fill.
//
// A project that does not load fails the benchmark and the program, rather than timing an empty
// canvas.
//
// Target: a median repaint under 8 ms for every family, half a frame at 60 Hz.

#include "Platform/AllocatorTuning.h"
#include "Shell/FamilyCanvasFixture.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 800;
constexpr float kZoom = 4.0f;
constexpr double kGoalMs = 8.0;

FamilyCanvas& TheCanvas(int family)
{
    static std::map<int, std::unique_ptr<FamilyCanvas>> canvases;
    std::unique_ptr<FamilyCanvas>& canvas = canvases[family];
    if (!canvas)
        canvas = std::make_unique<FamilyCanvas>(kScreens[family], kClientWidth, kClientHeight, kZoom);
    return *canvas;
}

bool g_bLoadFailed = false;

// The family's canvas, or nullptr with the benchmark failed when its project did not load.
FamilyCanvas* LoadedCanvas(benchmark::State& state, int family)
{
    FamilyCanvas& canvas = TheCanvas(family);
    if (canvas.IsLoaded())
        return &canvas;
    g_bLoadFailed = true;
    state.SkipWithError("the showcase did not load");
    return nullptr;
}

void BM_PlainFill(benchmark::State& state)
{
    QImage image(kClientWidth, kClientHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(200, 210, 220));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A repaint with nothing changed since the last one: what showing the canvas again costs.
void BM_Repaint(benchmark::State& state, int family)
{
    FamilyCanvas* canvas = LoadedCanvas(state, family);
    if (canvas == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas->View().RenderCanvas().constBits());
}

// A repaint after the kept screen was dropped, as after an edit: the screen drawn again where the
// client shows it.
void BM_RepaintChanged(benchmark::State& state, int family)
{
    FamilyCanvas* canvas = LoadedCanvas(state, family);
    if (canvas == nullptr)
        return;
    for (auto _ : state) {
        canvas->View().PaintCache().Invalidate();
        benchmark::DoNotOptimize(canvas->View().RenderCanvas().constBits());
    }
}

// A repaint after every line the canvas scrolls down and back up.
void BM_RepaintScrolling(benchmark::State& state, int family)
{
    FamilyCanvas* canvas = LoadedCanvas(state, family);
    if (canvas == nullptr)
        return;
    CKivView& view = canvas->View();
    // Ten lines stay inside the canvas, which scrolls over three client heights.
    constexpr int kLines = 10;
    int line = 0;
    for (auto _ : state) {
        const bool forward = line++ % (2 * kLines) < kLines;
        view.ScrollBy(Qt::Vertical, forward ? ScrollRequest::LineForward : ScrollRequest::LineBack);
        benchmark::DoNotOptimize(view.RenderCanvas().constBits());
    }
}

// One element of the feature-phone idle screen (the network name) dragged across the screen, a
// repaint after every step.
void BM_RepaintWhileDragging(benchmark::State& state)
{
    FamilyCanvas* canvas = LoadedCanvas(state, int(PROJECT_NONTOUCH));
    if (canvas == nullptr)
        return;
    const NonTouchPlmnObject& plmn = canvas->NonTouch().Theme().PlmnObject;
    const CanvasZoom zoom = CanvasZoomOf(kZoom);
    ThemePoint point {zoom.ToDevice(FieldNumber(plmn.posx) + 2), zoom.ToDevice(FieldNumber(plmn.posy) + 2)};
    CNonTouchIdleScreen& idle = canvas->Renderers().m_NonTouchIdle;
    const ScreenHit grabbed = idle.QueryPoint(HitMode::Press, point, zoom);
    (void)idle.Choose(grabbed);
    int step = 8;
    for (auto _ : state) {
        point.x += step;
        if (point.x > zoom.ToDevice(200) || point.x < zoom.ToDevice(10))
            step = -step;
        idle.MoveElement(grabbed, zoom.ToLcd(step), 0);
        benchmark::DoNotOptimize(canvas->View().RenderCanvas().constBits());
    }
}

std::string RepaintName(const char* kind, int family)
{
    return std::string(kind) + "/family:" + std::to_string(family);
}

constexpr const char* kRepaintKinds[] = {"Repaint", "RepaintChanged", "RepaintScrolling"};

void RegisterBenchmarks()
{
    const auto settle = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    };
    settle(benchmark::RegisterBenchmark("PlainFill", BM_PlainFill));
    for (int family = 0; family < kFamilies; ++family) {
        settle(benchmark::RegisterBenchmark(RepaintName(kRepaintKinds[0], family).c_str(), BM_Repaint, family));
        settle(benchmark::RegisterBenchmark(RepaintName(kRepaintKinds[1], family).c_str(), BM_RepaintChanged, family));
        settle(
            benchmark::RegisterBenchmark(RepaintName(kRepaintKinds[2], family).c_str(), BM_RepaintScrolling, family));
    }
    settle(benchmark::RegisterBenchmark("RepaintWhileDragging/family:0", BM_RepaintWhileDragging));
}

// Keeps the median time of each benchmark, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    TuneAllocatorForLargeImageBuffers(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_bLoadFailed) {
        std::fprintf(stderr, "A showcase did not load: no figures\n");
        return EXIT_FAILURE;
    }
    const double fill = reporter.medians["PlainFill"];
    std::printf("\nMedian repaint of a %d x %d canvas at zoom %.1f (target < %.0f ms); plain fill %.3f ms\n",
                kClientWidth, kClientHeight, kZoom, kGoalMs, fill);
    for (int family = 0; family < kFamilies; ++family) {
        for (const char* kind : kRepaintKinds) {
            const double repaint = reporter.medians[RepaintName(kind, family)];
            std::printf("family %d (%d x %d %s) %s: %.3f ms%s", family, kScreens[family].lcd.width,
                        kScreens[family].lcd.height, kScreens[family].showcase, kind, repaint,
                        repaint < kGoalMs ? "" : "  OVER");
            if (fill > 0)
                std::printf(", %.1f times the fill", repaint / fill);
            std::printf("\n");
        }
    }
    const double dragging = reporter.medians["RepaintWhileDragging/family:0"];
    std::printf("family 0 while dragging: %.3f ms%s\n", dragging, dragging < kGoalMs ? "" : "  OVER");
    return EXIT_SUCCESS;
}
