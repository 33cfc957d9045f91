// The design canvas's repaint against a plain QPainter fill of the same client area: for every
// family the Default showcase at the largest screen the data folder has for it, at zoom 4.0 in a
// 1100 x 800 client (so the canvas scrolls over four times the screen in each direction), and for
// the feature phone also while one element is dragged across it. Prints the median milliseconds
// of each and their ratio to the fill.
//
// A project that does not load fails the benchmark and the program, rather than timing an empty
// canvas.
//
// Target: a median repaint under 8 ms for every family, half a frame at 60 Hz.

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Screens/Pallatix3ProjectFixture.h"
#include "Screens/Pallatix4ProjectFixture.h"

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
constexpr int kFamilies = 4;

// The showcase drawn for each family: its largest screen.
struct FamilyScreen {
    ProjectType family;
    DataFolderNames::ScreenSize lcd;
    const char* showcase;
};
constexpr FamilyScreen kScreens[kFamilies] = {
    {PROJECT_NONTOUCH, {240, 400}, "Default"},
    {PROJECT_FEATURE_TOUCH, {240, 400}, "Default_KEL3"},
    {PROJECT_ORMO_1X, {480, 800}, "Default"},
    {PROJECT_ORMO_2X, {480, 800}, "Default"},
};

// The view of one family's showcase in a main frame of its own, bound as a project load binds it.
class Canvas {
public:
    explicit Canvas(const FamilyScreen& screen)
    {
        switch (screen.family) {
        case PROJECT_NONTOUCH:
            m_nonTouch = std::make_unique<NonTouchProjectFixture>(screen.lcd);
            m_bLoaded = m_nonTouch->IsLoaded();
            m_records.pNonTouchProject = &m_nonTouch->Project();
            m_records.pNonTouchTheme = &m_nonTouch->Theme();
            m_records.pMenuTextSlots = &m_nonTouch->MenuKeys();
            m_records.imageFolder = m_nonTouch->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_nonTouch->Resources().parent_path());
            break;
        case PROJECT_FEATURE_TOUCH:
        case PROJECT_ORMO_1X:
            m_pallatix3 = std::make_unique<Pallatix3ProjectFixture>(screen.lcd, screen.showcase);
            m_bLoaded = m_pallatix3->IsLoaded() && m_pallatix3->ProjectType() == screen.family;
            if (m_bLoaded) {
                m_records.pPallatix3Project = &m_pallatix3->Project();
                m_records.pPallatix3Theme = &m_pallatix3->Theme();
                m_frame.SharedValues().SetPlatformIndex(m_pallatix3->Project().TargetInfo.Platform.Text());
            }
            m_records.imageFolder = m_pallatix3->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_pallatix3->Resources().parent_path());
            break;
        case PROJECT_ORMO_2X:
            m_pallatix4 = std::make_unique<Pallatix4ProjectFixture>(screen.lcd, screen.showcase);
            m_bLoaded = m_pallatix4->IsLoaded();
            if (m_bLoaded) {
                m_records.pPallatix4Project = &m_pallatix4->Project();
                m_records.pPallatix4Theme = &m_pallatix4->Theme();
            }
            m_records.imageFolder = m_pallatix4->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_pallatix4->Resources().parent_path());
            m_frame.SharedValues().SetMainMenuLayout(CThemeCommon::GetScreenClass(screen.lcd.width, screen.lcd.height));
            break;
        }
        m_records.type = screen.family;
        auto owned = std::make_unique<CKivRenderers>();
        m_renderers = owned.get();
        CKivView::Parts parts;
        parts.renderers = std::move(owned);
        m_view = std::make_unique<CKivView>(m_frame, std::move(parts));
        m_view->resize(kClientWidth, kClientHeight);
        if (!m_bLoaded)
            return;
        m_view->BindProject(m_records);
        m_view->SetFixedZoom(kZoom);
        (void)m_view->RenderCanvas();
    }

    bool IsLoaded() const { return m_bLoaded; }
    CKivView& View() { return *m_view; }
    CKivRenderers& Renderers() { return *m_renderers; }
    NonTouchProjectFixture& NonTouch() { return *m_nonTouch; }

private:
    CProfile m_profile;
    std::unique_ptr<NonTouchProjectFixture> m_nonTouch;
    std::unique_ptr<Pallatix3ProjectFixture> m_pallatix3;
    std::unique_ptr<Pallatix4ProjectFixture> m_pallatix4;
    OpenProjectRecords m_records;
    CMainFrame m_frame {m_profile, nullptr};
    CKivRenderers* m_renderers = nullptr;
    std::unique_ptr<CKivView> m_view;
    bool m_bLoaded = false;
};

Canvas& TheCanvas(int family)
{
    static std::map<int, std::unique_ptr<Canvas>> canvases;
    std::unique_ptr<Canvas>& canvas = canvases[family];
    if (!canvas)
        canvas = std::make_unique<Canvas>(kScreens[family]);
    return *canvas;
}

bool g_bLoadFailed = false;

// The family's canvas, or nullptr with the benchmark failed when its project did not load.
Canvas* LoadedCanvas(benchmark::State& state, int family)
{
    Canvas& canvas = TheCanvas(family);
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

void BM_Repaint(benchmark::State& state, int family)
{
    Canvas* canvas = LoadedCanvas(state, family);
    if (canvas == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas->View().RenderCanvas().constBits());
}

// One element of the feature-phone idle screen (the network name) dragged across the screen, a
// repaint after every step.
void BM_RepaintWhileDragging(benchmark::State& state)
{
    Canvas* canvas = LoadedCanvas(state, int(PROJECT_NONTOUCH));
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

std::string RepaintName(int family)
{
    return "Repaint/family:" + std::to_string(family);
}

void RegisterBenchmarks()
{
    const auto settle = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    };
    settle(benchmark::RegisterBenchmark("PlainFill", BM_PlainFill));
    for (int family = 0; family < kFamilies; ++family)
        settle(benchmark::RegisterBenchmark(RepaintName(family).c_str(), BM_Repaint, family));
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
        const double repaint = reporter.medians[RepaintName(family)];
        std::printf("family %d (%d x %d %s): %.3f ms%s", family, kScreens[family].lcd.width,
                    kScreens[family].lcd.height, kScreens[family].showcase, repaint, repaint < kGoalMs ? "" : "  OVER");
        if (fill > 0)
            std::printf(", %.1f times the fill", repaint / fill);
        std::printf("\n");
    }
    const double dragging = reporter.medians["RepaintWhileDragging/family:0"];
    std::printf("family 0 while dragging: %.3f ms%s\n", dragging, dragging < kGoalMs ? "" : "  OVER");
    return EXIT_SUCCESS;
}
