// Opening a showcase project as the command line does: the design view's open through the
// project workflow (pre-read, load of both files, migration check, the handset files copied), the
// records bound into the view's renderers and panes, the base undo step and every preview of the
// family written. The largest showcase of each family is copied into a temporary data folder
// first, so the generated one is never written, and opened as a project file. Target: median
// below 300 ms for each.

#include "App/WorkflowShell.h"
#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Data/DataFolderNames.h"
#include "Frame/MainFrm.h"
#include "Platform/AllocatorTuning.h"
#include "Platform/Profile.h"

#include <QApplication>
#include <QSettings>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

struct Showcase {
    const char* label;
    const char* folder; // below Showcase/
    const char* name;   // the showcase's project file, without its extension
};
// The largest showcase of each family (families 1 and 2 share the Pallatix 3.0 showcases; the
// KEL3 one is family 1's).
constexpr Showcase kShowcases[] = {
    {"family 0, 240x400 Default", "NonTouch/240X400/Default", "Default"},
    {"family 1, 240x400 Default_KEL3", "Pallatix3.0/240X400/Default_KEL3", "Default"},
    {"family 2, 480x800 Default", "Pallatix3.0/480X800/Default", "Default"},
    {"family 3, 480x800 Waterdrop", "Pallatix4.0/480X800/Waterdrop", "Waterdrop"},
};

fs::path g_dataFolder;

// The designer's frame, view and workflow as the program builds them, without a document.
struct Designer {
    Designer()
    {
        frame.SharedValues().SetProgramPath(g_dataFolder);
        CKivView::Parts parts;
        auto renderers = std::make_unique<CKivRenderers>();
        renderers->SetFrameValues(&frame.SharedValues());
        parts.renderers = std::move(renderers);
        view = new CKivView(frame, std::move(parts));
        frame.AttachView(*view);
        workflow = std::make_unique<CWorkflowShell>(frame, *view, nullptr, nullptr);
    }
    ~Designer() { workflow.reset(); }

    CProfile profile;
    CMainFrame frame {profile, nullptr};
    CKivView* view = nullptr; // owned by the frame
    std::unique_ptr<CWorkflowShell> workflow;
};

void BM_OpenShowcase(benchmark::State& state)
{
    const Showcase& showcase = kShowcases[state.range(0)];
    const fs::path project = g_dataFolder / "Bench" / "Project";
    const fs::path projectFile = project / (std::string(showcase.name) + ".kvproj");
    Designer designer;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(project);
        fs::create_directories(project);
        fs::copy(g_dataFolder / names::kShowcase / showcase.folder, project, fs::copy_options::recursive);
        fs::rename(project / (std::string(showcase.name) + ".kvtpl"), projectFile);
        state.ResumeTiming();
        if (!designer.view->OpenProject(projectFile.string()))
            state.SkipWithError("the showcase did not open");
        state.PauseTiming();
        if (ToInt(designer.view->ProjectType()) != state.range(0))
            state.SkipWithError("the showcase opened as another family");
        state.ResumeTiming();
    }
    state.SetLabel(showcase.label);
}
BENCHMARK(BM_OpenShowcase)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    TuneAllocatorForLargeImageBuffers(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const fs::path shipped = VELUNOR_DATA_FOLDER;
    g_dataFolder = fs::temp_directory_path() / ("velunor-open-bench-" + std::to_string(::getpid()));
    for (std::string_view part : {names::kResources, names::kDataBase, names::kShowcase}) {
        fs::create_directories(g_dataFolder / part);
        fs::copy(shipped / part, g_dataFolder / part, fs::copy_options::recursive);
    }
    // The recent files and the other settings of the open go to the temporary folder too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((g_dataFolder / "Settings").string()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(g_dataFolder);
    return 0;
}
