#include "WalkGestures.h"

#include "Canvas/CanvasLayout.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/SkinProperty.h"
#include "Platform/CommandIds.h"
#include "Platform/PropertyRows.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/SaveAsProj.h"
#include "Screens/IScreenRenderer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The cells whose middle lies in the strip's window, in order.
std::vector<int> ShownCells(const CAnimationCtrl& strip)
{
    const CAnimationStripModel& model = strip.Model();
    std::vector<int> shown;
    for (int cell = 0; cell < model.CellCount(); ++cell) {
        const SStripRect rect = CAnimationStripModel::CellRect(cell);
        const int x = rect.x + rect.width / 2 - model.ScrollPos();
        // The model answers for a point, so a cell it does not place there is not aimed at.
        if (x >= 0 && x < strip.width() && model.CellAt(x, rect.y + rect.height / 2) == cell)
            shown.push_back(cell);
    }
    return shown;
}

QPoint MiddleOf(const CAnimationCtrl& strip, int cell)
{
    const SStripRect rect = CAnimationStripModel::CellRect(cell);
    return {rect.x + rect.width / 2 - strip.Model().ScrollPos(), rect.y + rect.height / 2};
}

void Mouse(CAnimationCtrl& strip, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(strip.mapToGlobal(point)), button, held, modifiers);
    QCoreApplication::sendEvent(&strip, &event);
}

// Presses at from, moves in two steps (past the drag distance) and lets go at to.
void Drag(CAnimationCtrl& strip, QPoint from, QPoint to)
{
    Mouse(strip, QEvent::MouseButtonPress, from);
    Mouse(strip, QEvent::MouseMove, (from + to) / 2 + QPoint(5, 0));
    Mouse(strip, QEvent::MouseMove, to);
    Mouse(strip, QEvent::MouseButtonRelease, to);
}

CPropertyRow* FindRow(CPropertyRow& row, const QString& name)
{
    if (row.Name() == name && row.Kind() != PropertyKind::Group)
        return &row;
    for (int i = 0; i < row.SubRowCount(); ++i) {
        if (CPropertyRow* found = FindRow(*row.SubRow(i), name))
            return found;
    }
    return nullptr;
}

} // namespace

std::vector<QPoint> ElementPoints(const CKivView& view, const IScreenRenderer& renderer)
{
    // Elements may stand partly outside the screen; the grid is finer than the smallest element.
    constexpr int kMargin = 24;
    constexpr int kGrid = 4;
    const CanvasZoom zoom = CanvasZoomOf(view.Zoom());
    const ThemePoint origin = view.Origin();
    const PixelSize lcd = LcdSize(view.BoundProject());
    const bool moves = view.ProjectType() == PROJECT_NONTOUCH;
    std::vector<QPoint> points;
    for (int y = -kMargin; y < lcd.height + kMargin; y += kGrid) {
        for (int x = -kMargin; x < lcd.width + kMargin; x += kGrid) {
            const ThemePoint point {zoom.ToDevice(x), zoom.ToDevice(y)};
            const ScreenHit hit = renderer.QueryPoint(HitMode::Press, point, zoom);
            const bool takes = moves ? hit.nTarget >= 0 : hit.nNumber >= 0 && !hit.bBackground && !hit.bKeeps;
            if (takes)
                points.emplace_back(origin.x + point.x, origin.y + point.y);
        }
    }
    return points;
}

bool PickInStrip(CAnimationCtrl& strip, std::uint32_t pick)
{
    const std::vector<int> shown = ShownCells(strip);
    if (shown.empty())
        return false;
    const QPoint cell = MiddleOf(strip, shown[(pick / 5) % shown.size()]);
    switch (pick % 5) {
    case 0:
    case 1:
    case 2: {
        constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
        const Qt::KeyboardModifiers modifiers = kModifiers[pick % 5];
        Mouse(strip, QEvent::MouseButtonPress, cell, modifiers);
        Mouse(strip, QEvent::MouseButtonRelease, cell, modifiers);
        return true;
    }
    case 3: {
        // From above the cells, where no cell is pressed, down over the cells to another one.
        const QPoint other = MiddleOf(strip, shown[(pick / 97) % shown.size()]);
        const int top = CAnimationStripModel::CellRect(0).y / 2;
        Drag(strip, QPoint(cell.x(), top), other);
        return true;
    }
    default: {
        const QPoint angle(0, pick % 2 ? 120 : -120);
        QWheelEvent wheel(QPointF(cell), QPointF(strip.mapToGlobal(cell)), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&strip, &wheel);
        return true;
    }
    }
}

bool DragInStrip(CAnimationCtrl& strip, std::uint32_t pick)
{
    const std::vector<int> shown = ShownCells(strip);
    if (shown.size() < 2)
        return false;
    std::vector<int> selected;
    for (int cell : shown) {
        if (strip.Model().IsSelected(cell))
            selected.push_back(cell);
    }
    const std::vector<int>& from = selected.empty() ? shown : selected;
    const int pressed = from[pick % from.size()];
    int target = shown[(pick / 7) % shown.size()];
    if (target == pressed)
        target = shown[(static_cast<std::size_t>(target) + 1) % shown.size()];
    Drag(strip, MiddleOf(strip, pressed), MiddleOf(strip, target));
    return true;
}

void TypeInStrip(CAnimationCtrl& strip, std::uint32_t pick)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key kKeys[] = {{Qt::Key_C, Qt::ControlModifier},
                         {Qt::Key_X, Qt::ControlModifier},
                         {Qt::Key_V, Qt::ControlModifier},
                         {Qt::Key_Delete, Qt::NoModifier}};
    const Key& key = kKeys[pick % std::size(kKeys)];
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers);
    QCoreApplication::sendEvent(&strip, &press);
    QCoreApplication::sendEvent(&strip, &release);
}

bool ChooseSkin(CKivView& view, CPropertyRows& rows, std::uint32_t pick)
{
    // Default skins as well as others: a feature phone lays the others over its default one.
    constexpr const char* kSkins[] = {"Default Blue", "Default Green", "Sky Blue", "Kiwi", "Night Sea", "Gold"};
    // The submenu elements, each of which shows the Style page.
    constexpr int kFirstSubmenuElement = 12;
    constexpr int kSubmenuElements = 6;
    view.OnSelectElement(kFirstSubmenuElement + static_cast<int>(pick % kSubmenuElements));
    const std::string_view text = ResourceString(kStringSkin);
    const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    CPropertyRow* row = nullptr;
    for (int i = 0; i < rows.RowCount() && !row; ++i)
        row = FindRow(*rows.Row(i), name);
    if (!row)
        return false;
    const std::string skin = kSkins[(pick / kSubmenuElements) % std::size(kSkins)];
    OpenSkinDialog(rows, *row, [&skin](const std::string&) { return std::optional<std::string>(skin); });
    return true;
}

bool SaveAsThroughDialog(CMainFrame& frame, const std::filesystem::path& location, const std::string& name)
{
    // The dialog runs modally inside the command: it is filled in from the event loop it runs. A
    // dialog that comes back (a refused name) or any other is cancelled, so the command ends.
    bool filled = false;
    QTimer author;
    author.setSingleShot(true);
    QObject::connect(&author, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<CSaveAsProj*>(modal);
        if (dialog && !filled) {
            dialog->NameEdit()->setText(QString::fromStdString(name));
            dialog->LocationEdit()->setText(QString::fromStdString(location.string()));
            dialog->OkButton()->click();
            filled = true;
        } else if (modal) {
            modal->close();
        }
        author.start(0);
    });
    author.start(0);
    const bool ran = frame.Commands().Execute(ID_THEME_SAVE_AS);
    return ran && filled;
}
