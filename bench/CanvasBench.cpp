// The design canvas's repaint against a plain QPainter fill of the same client area: the
// feature-phone idle screen of the Default showcase at zoom 4.0 (the largest feature-phone
// screen the data folder has, 240 x 400, so the canvas scrolls over 960 x 1600 device pixels),
// alone and while one element is dragged across it. Prints the median milliseconds of each and
// their ratio to the fill.
//
// Target: a median repaint under 8 ms, half a frame at 60 Hz.

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Screens/NonTouchProjectFixture.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 800;
constexpr float kZoom = 4.0f;

struct Canvas {
    CProfile profile;
    NonTouchProjectFixture fixture {{240, 400}};
    CMainFrame frame {profile, nullptr};
    CKivRenderers* renderers = nullptr;
    CKivView* view = nullptr;

    Canvas()
    {
        frame.SharedValues().SetProgramPath(fixture.Resources().parent_path());
        auto owned = std::make_unique<CKivRenderers>();
        renderers = owned.get();
        CKivView::Parts parts;
        parts.renderers = std::move(owned);
        view = new CKivView(frame, std::move(parts));
        view->resize(kClientWidth, kClientHeight);
        OpenProjectRecords project;
        project.type = PROJECT_NONTOUCH;
        project.imageFolder = fixture.ThemeData();
        project.pNonTouchProject = &fixture.Project();
        project.pNonTouchTheme = &fixture.Theme();
        view->BindProject(project);
        view->SetFixedZoom(kZoom);
        (void)view->RenderCanvas();
    }
    ~Canvas() { delete view; }
};

Canvas& TheCanvas()
{
    static Canvas canvas;
    return canvas;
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

void BM_Repaint(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.view->RenderCanvas().constBits());
}

// One element (the network name) dragged across the screen, a repaint after every step.
void BM_RepaintWhileDragging(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    const NonTouchPlmnObject& plmn = canvas.fixture.Theme().PlmnObject;
    const CanvasZoom zoom = CanvasZoomOf(kZoom);
    ThemePoint point {zoom.ToDevice(FieldNumber(plmn.posx) + 2), zoom.ToDevice(FieldNumber(plmn.posy) + 2)};
    canvas.renderers->m_NonTouchIdle.HitTest(HitMode::Press, point, zoom);
    int step = 8;
    for (auto _ : state) {
        point.x += step;
        if (point.x > zoom.ToDevice(200) || point.x < zoom.ToDevice(10))
            step = -step;
        canvas.renderers->m_NonTouchIdle.MoveSelection(point, zoom);
        benchmark::DoNotOptimize(canvas.view->RenderCanvas().constBits());
    }
}

BENCHMARK(BM_PlainFill)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWhileDragging)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double fill = reporter.medians["BM_PlainFill"];
    const double repaint = reporter.medians["BM_Repaint"];
    const double dragging = reporter.medians["BM_RepaintWhileDragging"];
    std::printf("\nMedian of a %d x %d canvas at zoom %.1f: repaint %.3f ms, while dragging %.3f ms "
                "(target < 8 ms); plain fill %.3f ms\n",
                kClientWidth, kClientHeight, kZoom, repaint, dragging, fill);
    if (fill > 0)
        std::printf("Ratio to the plain fill: repaint %.1f, while dragging %.1f\n", repaint / fill, dragging / fill);
    return 0;
}
