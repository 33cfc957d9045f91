// A random walk through the editor as an author would use it, per family: property edits through
// the rows' own edit path, element and scene choices, canvas drags and arrow keys, strip image
// commands, selections in the strip (clicks, Ctrl and Shift clicks, rubber bands, the wheel) with
// the strip's copy, cut, paste and delete keys and drags of the selected frames, image drops,
// colour skins set in the skin row, mixed with undo, redo, save and Save As. After every step the
// live records and ThemeData files are those of the model's current step (no edit escaped the
// door), the property rows are those the records give, and the selection names a scene of the
// family. The walk runs in segments shorter than the undo history: at a
// segment's end undo to its start gives the records and files it started with byte for byte,
// redo gives the edited state back, the saved file reopened holds the records in memory, and the
// project is opened again for the next segment. A Save As ends a segment too: its copy holds the
// records and files in memory, and the walk goes on in the copy or in the original, as an author
// who kept a copy would; at the walk's end a Save As copy under another name is reopened too.
//
// The walk is seeded and repeatable. VELUNOR_WALK_STEPS sets the steps per family (by default
// 3000, 1000 in the sanitizer build, where a step costs several times as much), walked in lanes
// of their own seeds that run side by side as tests of their own; VELUNOR_WALK_SEED the first
// seed. A failing walk prints its seed and the shortest list of its steps that still
// fails the same way; VELUNOR_WALK_REPLAY walks such a list instead of the seed's steps.

#include "App/DesignViewAssembly.h"
#include "App/WorkflowShell.h"
#include "Canvas/KivView.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Frame/MainFrm.h"
#include "Model/RecordSnapshot.h"
#include "Model/ThemeDataFiles.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Panes/ElementTreeModel.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ScopedProfile.h"
#include "Shell/ShownRows.h"
#include "Support/TempFolder.h"
#include "WalkGestures.h"
#include "WorkflowFakes.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace {

enum class StepKind {
    PropertyEdit,
    SelectElement,
    ShowScene,
    Drag,
    ArrowKey,
    StripCommand,
    DropImage,
    Undo,
    Redo,
    Save,
    Skin,
    StripPick,
    StripDrag,
    StripKey,
    SaveAs,
};
constexpr StepKind kStepKinds[] = {
    StepKind::PropertyEdit,  StepKind::PropertyEdit, StepKind::PropertyEdit, StepKind::SelectElement,
    StepKind::SelectElement, StepKind::ShowScene,    StepKind::Drag,         StepKind::ArrowKey,
    StepKind::StripCommand,  StepKind::StripCommand, StepKind::DropImage,    StepKind::Undo,
    StepKind::Undo,          StepKind::Redo,         StepKind::Save,         StepKind::Skin,
    StepKind::StripPick,     StepKind::StripPick,    StepKind::StripPick,    StepKind::StripDrag,
    StepKind::StripKey,      StepKind::StripKey,     StepKind::SaveAs,
};
constexpr int kKindCount = static_cast<int>(StepKind::SaveAs) + 1;

const char* KindName(StepKind kind)
{
    constexpr const char* names[kKindCount] = {"property", "element", "scene", "drag", "arrow",
                                               "strip",    "drop",    "undo",  "redo", "save",
                                               "skin",     "pick",    "move",  "key",  "saveas"};
    return names[static_cast<int>(kind)];
}

struct Step {
    StepKind kind;
    std::uint32_t value; // picks the row, code, scene, point, command or image of the step
};

#ifdef VELUNOR_WALK_SANITIZED
constexpr int kLanes = 4;
#else
constexpr int kLanes = 3;
#endif

// The steps of one lane: the family's steps shared out between its lanes.
int LaneStepCount()
{
#ifdef VELUNOR_WALK_SANITIZED
    constexpr int kDefaultSteps = 1000;
#else
    constexpr int kDefaultSteps = 3000;
#endif
    const char* text = std::getenv("VELUNOR_WALK_STEPS");
    const int steps = text ? std::atoi(text) : 0;
    return std::max(1, (steps > 0 ? steps : kDefaultSteps) / kLanes);
}

std::uint32_t FirstSeed()
{
    const char* text = std::getenv("VELUNOR_WALK_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 28u;
}

// Lane 0 of a family walks the first seed plus the family's number, as a reported seed names it;
// the other lanes walk seeds a thousand apart.
std::uint32_t LaneSeed(ProjectType family, int lane)
{
    return FirstSeed() + static_cast<std::uint32_t>(ToInt(family) + 1000 * lane);
}

std::vector<Step> MakeSteps(std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const StepKind kind = kStepKinds[random() % std::size(kStepKinds)];
        steps.push_back({kind, static_cast<std::uint32_t>(random())});
    }
    return steps;
}

// A list as Describe writes it; words that name no step kind are left out.
std::vector<Step> ParseSteps(const std::string& text)
{
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const std::size_t colon = word.find(':');
        if (colon == std::string::npos)
            continue;
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (word.compare(0, colon, KindName(static_cast<StepKind>(kind))) == 0)
                steps.push_back({static_cast<StepKind>(kind),
                                 static_cast<std::uint32_t>(std::strtoul(word.c_str() + colon + 1, nullptr, 10))});
        }
    }
    return steps;
}

std::string Describe(const std::vector<Step>& steps)
{
    std::ostringstream out;
    for (const Step& step : steps)
        out << KindName(step.kind) << ":" << step.value << " ";
    return out.str();
}

std::vector<CPropertyRow*> EditableRows(const CPropertyRows& rows)
{
    std::vector<CPropertyRow*> editable;
    const std::function<void(CPropertyRow&)> walk = [&](CPropertyRow& row) {
        if (row.Kind() != PropertyKind::Group && row.Kind() != PropertyKind::Font && !row.IsReadOnly() &&
            row.IsEnabled() && row.IsVisible() && !row.HasButton())
            editable.push_back(&row);
        for (int i = 0; i < row.SubRowCount(); ++i)
            walk(*row.SubRow(i));
    };
    for (int i = 0; i < rows.RowCount(); ++i)
        walk(*rows.Row(i));
    return editable;
}

// A copy of the generated data folder for the whole test program: the program writes its preview
// pictures into its data folder, which the generator's test compares with a fresh generation.
const fs::path& WalkDataFolder()
{
    static const TempFolder copy;
    static const fs::path folder = [] {
        const fs::path data = copy / "Data";
        fs::copy(GeneratedDataFolder(), data, fs::copy_options::recursive);
        return data;
    }();
    return folder;
}

// The program as main() puts it together (the design view by the program's own assembly), without
// the document and the emulators.
class WalkBench {
public:
    explicit WalkBench(const fs::path& images)
    {
        frame.SharedValues().SetProgramPath(WalkDataFolder());
        DesignViewOptions options;
        options.chooseImageFile = [this] { return chosenImage; };
        design = AssembleDesignView(frame, std::move(options));
        view = &design->View();
        frame.AttachView(*view);
        // Shown, as the touch phones' view brings the panes to its selection when it paints.
        frame.resize(1400, 900);
        frame.show();
        frame.AnimationPane().Strip().SetImageFileChooser([this](const fs::path&) { return chosenImage; });
        shell = std::make_unique<CWorkflowShell>(frame, *view, nullptr, nullptr);
        for (const auto& [name, size] : {std::pair {"small.png", 16}, {"icon.png", 33}, {"large.png", 64}}) {
            QImage image(size, size + 7, QImage::Format_ARGB32);
            image.fill(QColor(size * 3, 200 - size, 90));
            const fs::path file = images / name;
            image.save(QString::fromStdString(file.string()));
            this->images.push_back(file);
        }
    }
    ~WalkBench() { shell.reset(); }

    CPropertyRows& Rows() { return frame.PropertyPane().Pane().Rows(); }
    CAnimationCtrl& Strip() { return frame.AnimationPane().Strip(); }

    ScopedProfile scopedProfile;
    CProfile profile;
    CMainFrame frame {profile, nullptr};
    std::unique_ptr<CDesignViewAssembly> design;
    CKivView* view = nullptr;
    std::unique_ptr<CWorkflowShell> shell;
    std::vector<fs::path> images;
    fs::path chosenImage;
};

struct WalkFailure {
    std::size_t step; // the step after which an invariant failed; the list's size for the end
    std::string what;
};

class ModelWalk {
public:
    ModelWalk(ProjectType type, const fs::path& folder) : m_type(type), m_folder(folder) { }

    // Runs the steps on a new project; the first failure, or nullopt.
    std::optional<WalkFailure> Run(const std::vector<Step>& steps)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "images");
        m_original = m_folder / "Walk" / "Walk.kvproj";
        m_project = m_original;
        m_edits = {};
        CScriptedPrompter prompter;
        CScopedPrompter scoped {prompter};
        WalkBench bench(m_folder / "images");
        {
            WorkflowBench creator;
            if (!creator.CreateProject(m_type, 240, 400, m_folder, "Walk"))
                return WalkFailure {0, "the project could not be created"};
        }
        CKivView& view = *bench.view;
        if (!view.OpenProject(m_project.string()))
            return WalkFailure {0, "the project could not be opened"};
        CElementTreeModel tree;
        tree.Fill(m_type, 3);
        std::mt19937 answers(static_cast<std::uint32_t>(steps.size()));

        std::optional<CRecordSnapshot> loaded;
        CThemeDataFiles loadedFiles;
        const auto startSegment = [&] {
            loaded = CRecordSnapshot::Take(view.Model().Records());
            return loaded && loadedFiles.Load(view.Model().Records().imageFolder);
        };
        std::size_t segmentStart = 0;
        for (std::size_t i = 0; i <= steps.size(); ++i) {
            // Every segment ends in the checks of undo, redo, save and reopen; the reopened
            // project starts the next one with a fresh history, shorter than the cap.
            if (i == segmentStart + kSegmentSteps || i == steps.size() || !loaded) {
                if (loaded) {
                    if (std::string fault = EndSegment(view, *loaded, loadedFiles, i == steps.size()); !fault.empty())
                        return WalkFailure {i, fault};
                }
                if (i == steps.size())
                    break;
                if (i > 0 && !view.OpenProject(m_project.string()))
                    return WalkFailure {i, "the saved project could not be opened again"};
                if (!startSegment())
                    return WalkFailure {i, "the loaded project could not be read"};
                segmentStart = i;
            }
            prompter.Reset();
            for (int n = 0; n < 4; ++n)
                prompter.Answer(answers() % 2 ? PromptAnswer::Yes : PromptAnswer::No);
            const std::size_t stepBefore = view.Model().CurrentStep();
            const std::size_t stepsBefore = view.Model().StepCount();
            if (steps[i].kind == StepKind::SaveAs) {
                // The copy starts a history of its own, and so a segment.
                if (std::string fault = SaveAsAndGoOn(bench, *loaded, loadedFiles, steps[i].value, i); !fault.empty())
                    return WalkFailure {i, fault};
                ++m_edits[static_cast<int>(StepKind::SaveAs)];
                if (!startSegment())
                    return WalkFailure {i, "the project after Save As could not be read"};
                segmentStart = i + 1;
            } else {
                Apply(bench, tree, steps[i]);
                QCoreApplication::processEvents();
                if (view.Model().CurrentStep() != stepBefore || view.Model().StepCount() != stepsBefore)
                    ++m_edits[static_cast<int>(steps[i].kind)];
            }
            QCoreApplication::processEvents();
            if (std::string fault = Invariants(bench); !fault.empty())
                return WalkFailure {i, fault};
        }
        return std::nullopt;
    }

    // The steps of each kind in the last run that took an undo step, undid or redid one, and the
    // Save As steps.
    std::string EditsByKind() const
    {
        std::ostringstream out;
        for (int kind = 0; kind < kKindCount; ++kind)
            out << (kind ? ", " : "") << KindName(static_cast<StepKind>(kind)) << " " << m_edits[kind];
        return out.str();
    }

private:
    // Fewer edits than the history holds, so that undo reaches the segment's start.
    static constexpr std::size_t kSegmentSteps = 80;

    // Back to the segment's start, forward to where it ended, then the saved file reopened (and
    // at the walk's end a Save As copy reopened) against memory.
    std::string EndSegment(CKivView& view, const CRecordSnapshot& loaded, const CThemeDataFiles& loadedFiles, bool last)
    {
        if (std::string fault = UndoToStartAndBack(view, loaded, loadedFiles); !fault.empty())
            return fault;
        if (!view.SaveProject())
            return "the save failed";
        const fs::path copies = m_folder / "copies";
        fs::remove_all(copies);
        fs::create_directories(copies);
        return ReopenedEquals(m_project, last ? copies : fs::path(), view.Model().Records());
    }

    static std::string UndoToStartAndBack(CKivView& view, const CRecordSnapshot& loaded,
                                          const CThemeDataFiles& loadedFiles)
    {
        CProjectModel& model = view.Model();
        const auto edited = CRecordSnapshot::Take(model.Records());
        CThemeDataFiles editedFiles;
        (void)editedFiles.Load(model.Records().imageFolder);
        std::size_t undone = 0;
        for (; model.CanUndo(); ++undone)
            view.OnUndo();
        if (!loaded.Matches(model.Records()))
            return "undo to the start did not give the loaded records";
        if (std::string fault = SameFiles(loadedFiles, model); !fault.empty())
            return "undo to the start: " + fault;
        // Back to where the segment ended, which need not be the end of the history.
        for (std::size_t i = 0; i < undone; ++i)
            view.OnRedo();
        if (!edited || !edited->Matches(model.Records()))
            return "redo to the segment's end did not give the edited records";
        if (std::string fault = SameFiles(editedFiles, model); !fault.empty())
            return "redo to the segment's end: " + fault;
        return {};
    }

    // The segment's history checked, then Save As under the project's name in a new folder, of
    // the edits as they are or right after a save. The copy the view then edits holds the
    // ThemeData files that were in memory, and reopened it holds the records the view has; after
    // a save, which completes the records as the writers write them, these are the records that
    // were in memory. The walk goes on in the copy or in the original as last saved; the folder
    // left behind is removed.
    std::string SaveAsAndGoOn(WalkBench& bench, const CRecordSnapshot& loaded, const CThemeDataFiles& loadedFiles,
                              std::uint32_t pick, std::size_t step)
    {
        CKivView& view = *bench.view;
        if (std::string fault = UndoToStartAndBack(view, loaded, loadedFiles); !fault.empty())
            return "before Save As, " + fault;
        const bool saved = (pick / 2) % 2 == 0;
        if (saved && !view.SaveProject())
            return "the save before Save As failed";
        CProjectModel& model = view.Model();
        const auto memory = CRecordSnapshot::Take(model.Records());
        CThemeDataFiles memoryFiles;
        if (!memory || !memoryFiles.Load(model.Records().imageFolder))
            return "the project before Save As could not be read";
        std::vector<std::string> derived = model.Files().Untracked();

        // Under the project's own name, which the copy takes.
        const std::string name = ProjectName(model.Records());
        const fs::path location = m_folder / ("saved-as-" + std::to_string(step));
        if (!SaveAsThroughDialog(bench.frame, location, name))
            return "Save As failed";
        const fs::path copy = location / name / (name + ".kvproj");
        std::error_code error;
        if (!fs::equivalent(model.Records().imageFolder, copy.parent_path() / "ThemeData", error))
            return "after Save As the view does not edit the copy";
        if (saved && !memory->Matches(model.Records()))
            return "the Save As copy of a saved project differs from memory";
        if (std::string fault = ReopenedEquals(copy, {}, model.Records()); !fault.empty())
            return "the Save As copy: " + fault;
        if (model.IsModified())
            return "the Save As copy is marked modified";
        derived.insert(derived.end(), model.Files().Untracked().begin(), model.Files().Untracked().end());
        CThemeDataFiles copied;
        if (!copied.Load(model.Records().imageFolder))
            return "the Save As copy's ThemeData could not be read";
        if (const auto name = copied.FirstDifference(memoryFiles, derived))
            return "the Save As copy's ThemeData differs from memory: \"" + *name + "\"";

        const fs::path left = pick % 2 ? m_project : copy;
        if (pick % 2)
            m_project = copy;
        else if (!view.OpenProject(m_project.string()))
            return "the project could not be opened again after Save As";
        if (left != m_original)
            fs::remove_all(left.parent_path().parent_path());
        return {};
    }

    void Apply(WalkBench& bench, const CElementTreeModel& tree, const Step& step)
    {
        CKivView& view = *bench.view;
        const std::uint32_t v = step.value;
        switch (step.kind) {
        case StepKind::PropertyEdit: {
            const std::vector<CPropertyRow*> rows = EditableRows(bench.Rows());
            if (rows.empty())
                return;
            CPropertyRow& row = *rows[v % rows.size()];
            const std::uint32_t w = v / 7;
            switch (row.Kind()) {
            case PropertyKind::Number:
                (void)bench.Rows().EditValue(row, QString::number(static_cast<int>(w % 60)));
                break;
            case PropertyKind::Boolean:
                (void)bench.Rows().EditValue(row, w % 2 ? QStringLiteral("True") : QStringLiteral("False"));
                break;
            case PropertyKind::Choice:
                if (!row.Options().isEmpty())
                    (void)bench.Rows().EditValue(row, row.Options()[static_cast<int>(w % row.Options().size())]);
                break;
            case PropertyKind::Colour:
                (void)bench.Rows().EditValue(row, QStringLiteral("#%1").arg(w % 0x1000000, 6, 16, QChar('0')));
                break;
            case PropertyKind::Text:
                (void)bench.Rows().EditValue(row, QStringLiteral("t%1").arg(w % 100));
                break;
            case PropertyKind::File:
                // As the file chooser hands a choice over.
                bench.Rows().SetValue(row, QString::fromStdString(bench.images[w % bench.images.size()].string()));
                bench.Rows().NotifyChanged(row);
                break;
            case PropertyKind::Group:
            case PropertyKind::Font:
                break;
            }
            return;
        }
        case StepKind::SelectElement: {
            const auto& items = tree.Items();
            if (!items.empty())
                view.OnSelectElement(tree.GetElementCode(items[v % items.size()].text));
            return;
        }
        case StepKind::ShowScene:
            view.OnShowScreen(static_cast<int>(v % (static_cast<std::uint32_t>(Scene::Lock) + 1)));
            return;
        case StepKind::Drag: {
            const QPoint from(200 + static_cast<int>(v % 400), 100 + static_cast<int>((v / 400) % 400));
            const QPoint to = from + QPoint(static_cast<int>(v % 21) - 10, static_cast<int>((v / 21) % 21) - 10);
            Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
            Mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
            Mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
            return;
        }
        case StepKind::ArrowKey: {
            constexpr int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            QKeyEvent press(QEvent::KeyPress, keys[v % 4], v % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, keys[v % 4], Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &press);
            QCoreApplication::sendEvent(&view, &release);
            return;
        }
        case StepKind::StripCommand: {
            const auto command = static_cast<StripImageCommand>(v % 6);
            bench.chosenImage = bench.images[(v / 6) % bench.images.size()];
            if (view.IsImageCommandEnabled(command))
                view.OnImageCommand(command);
            return;
        }
        case StepKind::DropImage:
            view.DropFiles({bench.images[v % bench.images.size()]});
            return;
        case StepKind::Undo:
            view.OnUndo();
            return;
        case StepKind::Redo:
            view.OnRedo();
            return;
        case StepKind::Save:
            (void)view.SaveProject();
            return;
        case StepKind::Skin:
            (void)ChooseSkin(view, bench.Rows(), v);
            return;
        case StepKind::StripPick:
            (void)PickInStrip(bench.Strip(), v);
            return;
        case StepKind::StripDrag:
            (void)DragInStrip(bench.Strip(), v);
            return;
        case StepKind::StripKey:
            TypeInStrip(bench.Strip(), v);
            return;
        case StepKind::SaveAs:
            // Run by the walk itself: it ends a segment.
            return;
        }
    }

    static void Mouse(CKivView& view, QEvent::Type type, QPoint point, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(view.viewport()->mapToGlobal(point)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    std::string Invariants(WalkBench& bench)
    {
        CProjectModel& model = bench.view->Model();
        if (!model.RecordsMatchCurrentStep())
            return "the records changed without an undo step";
        if (std::string fault = SameFiles(model.Files(), model); !fault.empty())
            return "ThemeData changed without an undo step: " + fault;
        const std::vector<std::string> shown = ShownRows(bench.Rows());
        bench.frame.PropertyPane().RefreshRows();
        if (const std::vector<std::string> fresh = ShownRows(bench.Rows()); fresh != shown) {
            std::size_t i = 0;
            while (i < fresh.size() && i < shown.size() && fresh[i] == shown[i])
                ++i;
            return "the property rows did not show the records: shown \"" + (i < shown.size() ? shown[i] : "") +
                   "\", the records give \"" + (i < fresh.size() ? fresh[i] : "") + "\"";
        }
        const int scene = bench.view->Scene();
        if (scene < 0 || scene > static_cast<int>(Scene::Lock))
            return "the selection names no scene";
        return {};
    }

    // Whether the folder holds what files holds, but for the theme files that only a save writes
    // and the images drawn from the records.
    static std::string SameFiles(const CThemeDataFiles& files, const CProjectModel& model)
    {
        CThemeDataFiles now;
        if (!now.Load(model.Records().imageFolder))
            return "the folder could not be read";
        const std::optional<std::string> name = now.FirstDifference(files, model.Files().Untracked());
        return name ? "\"" + *name + "\" differs" : std::string();
    }

    static std::string ProjectName(const OpenProjectRecords& records)
    {
        if (records.pNonTouchTheme)
            return records.pNonTouchTheme->Name.Str();
        if (records.pPallatix3Theme)
            return records.pPallatix3Theme->Name.Str();
        return records.pPallatix4Theme ? records.pPallatix4Theme->Name.Str() : std::string();
    }

    static std::string DifferingRecord(const OpenProjectRecords& a, const OpenProjectRecords& b)
    {
        const auto differs = [](const auto* x, const auto* y) {
            return (x == nullptr) != (y == nullptr) || (x && !(*x == *y));
        };
        if (differs(a.pNonTouchTheme, b.pNonTouchTheme) || differs(a.pPallatix3Theme, b.pPallatix3Theme) ||
            differs(a.pPallatix4Theme, b.pPallatix4Theme))
            return "theme record";
        return "project record";
    }

    // Opens the saved file in a workflow of its own, compares its records with memory, then saves
    // a copy from there and compares the reopened copy too.
    static std::string ReopenedEquals(const fs::path& file, const fs::path& copyFolder,
                                      const OpenProjectRecords& memory)
    {
        WorkflowBench reader;
        reader.shared.SetProgramPath(GeneratedDataFolder());
        if (!reader.workflow.OpenProject(file))
            return "the save does not open";
        const auto saved = CRecordSnapshot::Take(memory);
        if (!saved || !saved->Matches(reader.canvas.bound))
            return "the reopened save differs from memory in its " + DifferingRecord(memory, reader.canvas.bound);
        if (copyFolder.empty())
            return {};
        // The copy carries the name it was saved under: memory after Save As holds it too.
        reader.dialogs.saveAs.push_back({copyFolder, "Copy"});
        if (!reader.workflow.OnThemeSaveAs())
            return "Save As failed";
        const auto copied = CRecordSnapshot::Take(reader.canvas.bound);
        WorkflowBench copy;
        copy.shared.SetProgramPath(GeneratedDataFolder());
        if (!copy.workflow.OpenProject(copyFolder / "Copy" / "Copy.kvproj"))
            return "the Save As copy does not open";
        if (!copied || !copied->Matches(copy.canvas.bound))
            return "the reopened Save As copy differs from memory in its " +
                   DifferingRecord(reader.canvas.bound, copy.canvas.bound);
        return {};
    }

    ProjectType m_type;
    fs::path m_folder;
    fs::path m_original; // the project the walk made
    fs::path m_project;  // the project it edits: the original or a Save As copy
    std::array<int, kKindCount> m_edits {};
};

// The shortest list found by dropping runs of steps, halving the run down to single steps, while
// the walk still fails the same way. A replay of a long failing list costs as much as the walk
// itself, so the search stops after kShortenRuns replays or kShortenTime, whichever comes first,
// and hands back the shortest list found so far: a failing walk always reports.
std::vector<Step> Shorten(ModelWalk& walk, std::vector<Step> steps, const WalkFailure& failure)
{
    constexpr int kShortenRuns = 300;
    constexpr auto kShortenTime = std::chrono::seconds(90);
    const auto deadline = std::chrono::steady_clock::now() + kShortenTime;
    if (failure.step < steps.size())
        steps.resize(failure.step + 1);
    int runs = 0;
    const auto spent = [&] { return runs >= kShortenRuns || std::chrono::steady_clock::now() >= deadline; };
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1 && !spent(); chunk /= 2) {
        for (std::size_t at = 0; at < steps.size() && !spent();) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at),
                        fewer.begin() + static_cast<std::ptrdiff_t>(std::min(at + chunk, steps.size())));
            ++runs;
            const std::optional<WalkFailure> still = walk.Run(fewer);
            if (still && still->what == failure.what)
                steps = std::move(fewer);
            else
                at += chunk;
        }
        if (chunk == 1)
            break;
    }
    return steps;
}

class ModelWalkTest : public ::testing::TestWithParam<std::tuple<ProjectType, int>> { };

TEST_P(ModelWalkTest, NoEditIsLostAndUndoToTheStartGivesTheLoadedProject)
{
    const auto [family, lane] = GetParam();
    const char* replay = std::getenv("VELUNOR_WALK_REPLAY");
    // A replayed list is walked once, in lane 0.
    if (replay && lane != 0)
        GTEST_SKIP() << "a replay walks lane 0 only";
    TempFolder temp;
    const std::uint32_t seed = LaneSeed(family, lane);
    const std::vector<Step> steps = replay ? ParseSteps(replay) : MakeSteps(seed, LaneStepCount());
    ModelWalk walk(family, temp.Path() / "walk");
    const std::optional<WalkFailure> failure = walk.Run(steps);
    const std::string edits = walk.EditsByKind();
    if (failure) {
        // Said at once, so that a shortening cut short by a crash still leaves the failure.
        std::cout << "seed " << seed << ", step " << failure->step << ": " << failure->what << std::endl;
        const std::vector<Step> shortest = Shorten(walk, steps, *failure);
        const std::optional<WalkFailure> again = walk.Run(shortest);
        ADD_FAILURE() << "seed " << seed << ", step " << failure->step << ": " << failure->what
                      << "\nshortest failing steps (" << shortest.size() << "): " << Describe(shortest)
                      << "\nwhich fails with: " << (again ? again->what : "?");
    }
    std::cout << "walked " << steps.size() << " steps, seed " << seed << ", " << (failure ? 1 : 0)
              << " divergences\nsteps that edited, undid, redid or saved: " << edits << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ModelWalkTest,
                         testing::Combine(testing::Values(PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X,
                                                          PROJECT_ORMO_2X),
                                          testing::Range(0, kLanes)),
                         [](const testing::TestParamInfo<ModelWalkTest::ParamType>& info) {
                             return "Family" + std::to_string(ToInt(std::get<0>(info.param))) + "Lane" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace

namespace {

TEST(ModelUndoFilesTest, UndoOfASkinChangeTakesTheLaterSkinsPicturesOutOfThemeData)
{
    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
    fs::create_directories(temp.Path() / "images");
    WalkBench bench(temp.Path() / "images");
    {
        WorkflowBench creator;
        ASSERT_TRUE(creator.CreateProject(PROJECT_FEATURE_TOUCH, 240, 400, temp.Path(), "Skins"));
    }
    ASSERT_TRUE(bench.view->OpenProject((temp.Path() / "Skins" / "Skins.kvproj").string()));
    CProjectModel& model = bench.view->Model();
    CThemeDataFiles before;
    ASSERT_TRUE(before.Load(model.Records().imageFolder));

    for (const char* skin : {"Sky Blue", "Kiwi"}) {
        ASSERT_TRUE(bench.view->Edit("Change Property", [&](CProjectModel::EditScope&) {
            return bench.shell->Workflow().ApplySkinByName(skin) == SkinResult::Applied;
        }));
    }
    CThemeDataFiles skinned;
    ASSERT_TRUE(skinned.Load(model.Records().imageFolder));
    ASSERT_TRUE(skinned.FirstDifference(before, model.Files().Untracked()));

    bench.view->OnUndo();
    bench.view->OnUndo();
    CThemeDataFiles undone;
    ASSERT_TRUE(undone.Load(model.Records().imageFolder));
    EXPECT_EQ(undone.FirstDifference(before, model.Files().Untracked()), std::nullopt);
    bench.view->OnRedo();
    bench.view->OnRedo();
    CThemeDataFiles redone;
    ASSERT_TRUE(redone.Load(model.Records().imageFolder));
    EXPECT_EQ(redone.FirstDifference(skinned, model.Files().Untracked()), std::nullopt);
}

} // namespace
