// Opening a showcase project as the command line does (pre-read, load of both files, migration
// check, the handset files copied, the records bound), with every preview of the screens that
// have renderers written. The showcases are copied into a temporary data folder first, so the
// generated one is never written. Target: median below 300 ms for the largest showcase.

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "OpenProject.h"
#include "ProjectWorkflow.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "WorkflowHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

// Binds the feature-phone renderers and writes their previews, as the view does after a load.
class PreviewCanvas : public IProjectCanvas {
public:
    explicit PreviewCanvas(fs::path resources) : m_resources(std::move(resources)) { }
    void BindProject(const OpenProjectRecords& project) override
    {
        ++binds;
        if (!project.pNonTouchTheme)
            return;
        m_idle.SetImageFolder(project.imageFolder);
        m_idle.SetResourceFolder(m_resources);
        m_idle.m_pThemeRecord = project.pNonTouchTheme;
        m_idle.m_pProjectRecord = project.pNonTouchProject;
        m_menu.SetImageFolder(project.imageFolder);
        m_menu.SetResourceFolder(m_resources);
        m_menu.m_pThemeRecord = project.pNonTouchTheme;
        m_menu.m_pProjectRecord = project.pNonTouchProject;
        (void)m_menu.SetItemCount(static_cast<int>(LeadingDecimal(project.pNonTouchTheme->MainMenuNum.Text())));
        m_dial.SetImageFolder(project.imageFolder);
        m_dial.SetResourceFolder(m_resources);
        m_dial.m_pThemeRecord = project.pNonTouchTheme;
        m_dial.m_pProjectRecord = project.pNonTouchProject;
        m_list.SetImageFolder(project.imageFolder);
        m_list.SetResourceFolder(m_resources);
        m_list.m_pThemeRecord = project.pNonTouchTheme;
        m_list.m_pProjectRecord = project.pNonTouchProject;
        previews += m_idle.SavePreview() + m_menu.SavePreview() + m_dial.SavePreview() + m_list.SavePreview();
    }
    void UnbindProject() override { }
    bool IsModified() const override { return false; }
    void SetModified(bool) override { }

    int binds = 0;
    int previews = 0;

private:
    fs::path m_resources;
    CNonTouchIdleScreen m_idle;
    CNonTouchMainMenuScreen m_menu;
    CNonTouchDialScreen m_dial;
    CNonTouchListScreen m_list;
};

class NoDialogs : public IWorkflowDialogs {
public:
    std::optional<fs::path> ChooseProjectFile(const fs::path&) override { return std::nullopt; }
    std::optional<NewProjectChoice> ChooseNewProject(int, const fs::path&) override { return std::nullopt; }
    std::optional<SaveAsChoice> ChooseSaveAsTarget(const fs::path&) override { return std::nullopt; }
};

struct Showcase {
    const char* label;
    const char* folder; // below Showcase/
};
// The largest showcase of all (a Pallatix 3.0 one, whose screens have no renderers here) and the
// largest feature-phone showcase, whose four previews are written.
constexpr Showcase kShowcases[] = {
    {"largest showcase", "Pallatix3.0/480X800/Default"},
    {"largest feature-phone showcase, four previews", "NonTouch/240X400/Default"},
};

fs::path g_dataFolder;

void BM_OpenShowcase(benchmark::State& state)
{
    const Showcase& showcase = kShowcases[state.range(0)];
    const fs::path project = g_dataFolder / "Bench" / "Project";
    CFrameSharedValues shared;
    shared.SetProgramPath(g_dataFolder);
    PreviewCanvas canvas(shared.GetResourcesPath());
    NoDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CProjectWorkflow workflow(canvas, dialogs, shared, g_dataFolder / names::kDataBase);
            fs::remove_all(project);
            fs::create_directories(project);
            fs::copy(g_dataFolder / names::kShowcase / showcase.folder, project, fs::copy_options::recursive);
            state.ResumeTiming();
            if (!workflow.OpenProject(project / "Default.kvtpl"))
                state.SkipWithError("the showcase did not open");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetLabel(showcase.label);
    state.counters["previews/open"] = canvas.binds ? double(canvas.previews) / canvas.binds : 0;
}
BENCHMARK(BM_OpenShowcase)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const fs::path shipped = VELUNOR_DATA_FOLDER;
    g_dataFolder = fs::temp_directory_path() / ("velunor-open-bench-" + std::to_string(::getpid()));
    for (std::string_view part : {names::kResources, names::kDataBase, names::kShowcase}) {
        fs::create_directories(g_dataFolder / part);
        fs::copy(shipped / part, g_dataFolder / part, fs::copy_options::recursive);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(g_dataFolder);
    return 0;
}
