#pragma once

// The program as main() assembles it (view, renderers, the frame's panes and their hosts),
// without the document and the emulators, over a project created through New in a temporary
// folder. The strip and the image commands take their files from chosenImage; message boxes
// answer from a scripted prompter.

#include "App/DesignViewAssembly.h"
#include "App/WorkflowShell.h"
#include "Canvas/KivView.h"
#include "Canvas/ViewPropertyHost.h"
#include "Canvas/ViewStripHost.h"
#include "Frame/MainFrm.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ScopedProfile.h"
#include "Shell/ShownRows.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ProgramBench {
public:
    ProgramBench() : m_scopedPrompter(prompter)
    {
        frame.SharedValues().SetProgramPath(DataFolder());
        DesignViewOptions options;
        options.chooseImageFile = [this] { return chosenImage; };
        m_assembly = AssembleDesignView(frame, std::move(options));
        view = &m_assembly->View();
        view->resize(800, 600);
        Strip().SetImageFileChooser([this](const std::filesystem::path&) { return chosenImage; });
        Strip().resize(1400, 180);
        m_shell = std::make_unique<CWorkflowShell>(frame, *view, nullptr, nullptr);
        std::filesystem::create_directories(Images());
    }
    ~ProgramBench() { m_shell.reset(); }

    // Creates a project of the family through New and opens it in the view.
    bool Open(ProjectType type)
    {
        {
            WorkflowBench creator;
            if (!creator.CreateProject(type, 240, 400, m_temp.Path(), "Bench"))
                return false;
        }
        return view->OpenProject(ProjectFile().string());
    }
    std::filesystem::path ProjectFile() const { return m_temp.Path() / "Bench" / "Bench.kvproj"; }
    std::filesystem::path Images() const { return m_temp.Path() / "images"; }

    // A PNG of one colour in the bench's image folder.
    std::filesystem::path MakeImage(const std::string& name, int width, int height, QColor colour = Qt::red) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        const std::filesystem::path file = Images() / name;
        image.save(QString::fromStdString(file.string()), "PNG");
        return file;
    }

    // The element chosen in the tree; the panes follow with the next paint.
    void SelectElement(int code)
    {
        view->OnSelectElement(code);
        Paint();
    }

    // A paint of the view, which brings the panes up to the touch families' selection.
    void Paint() { (void)view->grab(); }

    CProjectModel& Model() { return view->Model(); }
    const std::string& LastStep() { return Model().StepName(Model().CurrentStep()); }
    IPropertyPaneHost& PropertyHost() { return m_assembly->PropertyHost(); }
    IAnimationStripHost& StripHost() { return m_assembly->StripHost(); }
    CAnimationCtrl& Strip() { return frame.AnimationPane().Strip(); }
    CPropertyPane& Pane() { return frame.PropertyPane().Pane(); }
    CPropertyRows& Rows() { return Pane().Rows(); }

    // The first row, depth-first, that is of kind and enabled and, unless name is empty, has
    // that name; nullptr for none.
    CPropertyRow* FindRow(PropertyKind kind, const QString& name = {})
    {
        CPropertyRow* found = nullptr;
        const std::function<void(CPropertyRow&)> walk = [&](CPropertyRow& row) {
            if (found == nullptr && row.Kind() == kind && row.IsEnabled() && (name.isEmpty() || row.Name() == name))
                found = &row;
            for (int i = 0; i < row.SubRowCount() && found == nullptr; ++i)
                walk(*row.SubRow(i));
        };
        for (int i = 0; i < Rows().RowCount() && found == nullptr; ++i)
            walk(*Rows().Row(i));
        return found;
    }

    // Every row of the pane as "path=value", in order.
    std::vector<std::string> ShownRows() { return ::ShownRows(Rows()); }
    // The rows as a page built afresh from the records shows them.
    std::vector<std::string> FreshRows()
    {
        frame.PropertyPane().RefreshRows();
        return ShownRows();
    }

    // A file chosen for a file row, as the row's chooser hands it over.
    void ChooseFile(CPropertyRow& row, const std::filesystem::path& file)
    {
        Rows().SetValue(row, QString::fromStdString(file.string()));
        Rows().NotifyChanged(row);
    }

    // The middle of strip cell k.
    static QPoint CellPoint(int cell) { return {10 + 100 * cell + 45, 80}; }
    void StripMouse(QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(Strip().mapToGlobal(point)), Qt::LeftButton, held, modifiers);
        QCoreApplication::sendEvent(&Strip(), &event);
    }
    void StripClick(int cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        StripMouse(QEvent::MouseButtonPress, CellPoint(cell), modifiers);
        StripMouse(QEvent::MouseButtonRelease, CellPoint(cell), modifiers);
        Paint();
    }
    void StripDrag(QPoint from, QPoint to)
    {
        StripMouse(QEvent::MouseButtonPress, from);
        StripMouse(QEvent::MouseMove, to);
        StripMouse(QEvent::MouseButtonRelease, to);
        Paint();
    }

    static const std::filesystem::path& DataFolder()
    {
        // The program writes its previews into its data folder: a copy keeps the generated one as
        // the generator's test compares it.
        static const TempFolder copy;
        static const std::filesystem::path folder = [] {
            const std::filesystem::path data = copy / "Data";
            std::filesystem::copy(GeneratedDataFolder(), data, std::filesystem::copy_options::recursive);
            return data;
        }();
        return folder;
    }

    CScriptedPrompter prompter;
    ScopedProfile scopedProfile;
    CProfile profile;
    CMainFrame frame {profile, nullptr};
    CKivView* view = nullptr;
    std::filesystem::path chosenImage;

private:
    CScopedPrompter m_scopedPrompter;
    TempFolder m_temp;
    std::unique_ptr<CDesignViewAssembly> m_assembly;
    std::unique_ptr<CWorkflowShell> m_shell;
};
