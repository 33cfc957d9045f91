// The animation kinds of the feature-phone object items (NonTouchObjectItems.h): an animation, its
// frames, the animation of a main-menu position, and their applier.

#include "Data/RecordParts.h"
#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchObjectItems.h"
#include "Panes/PropertyPane.h"
#include "Platform/StringIds.h"

#include <algorithm>

namespace {

constexpr SPropertyLimits kFrameSpin {1, 255};
constexpr SPropertyLimits kDurationSpin {0, 5000};

// The frames a page shows: the count the record gives, never past the frames there are.
int ShownFrameCount(const AnimObjectHeader& header)
{
    return std::clamp(FieldNumber(header.frame.Text()), 0, static_cast<int>(header.frames.size()));
}

QString FrameName(int number)
{
    return RowText(kStringAnimationWord) + QLatin1Char(' ') + QString::number(number);
}

// The frames of the main-menu animations are placed by the main-menu positions.
bool FramesArePlaced(int elementCode)
{
    return !IsNonTouchMenuAnimationCode(elementCode);
}

void AddAnimationRows(CPropertyRows& rows, CPropertyRow& group, const AnimObjectHeader& header)
{
    AddNumberRow(rows, &group, kStringFrame, FieldNumber(header.frame.Text()), kFrameSpin, kStringFrameDescription);
    AddNumberRow(rows, &group, kStringDuration, FieldNumber(header.duration.Text()), kDurationSpin,
                 kStringDurationDescription);
    AddBooleanRow(rows, &group, kStringRepeat, IsNotZeroText(header.repeat.Text()) && !header.repeat.Empty(),
                  kStringRepeatDescription);
}

// The "Animation Object" group and one frame item per frame, the picked frame expanded when the
// item is.
void AddFrameItems(CPropertyPane& pane, CPropertyRow& group, const AnimObjectHeader& header, GroupState state)
{
    CPropertyRow* frames = AddGroupRow(pane.Rows(), &group, RowText(kStringAnimationObject), GroupState::Expanded);
    const int count = ShownFrameCount(header);
    for (int i = 0; i < count; ++i) {
        const bool open = state == GroupState::Expanded && i == pane.FrameIndex();
        AddAnimationFrameItem(pane, header.frames[static_cast<size_t>(i)], FrameName(i + 1), frames,
                              open ? GroupState::Expanded : GroupState::Collapsed);
    }
}

// A Boolean row's value as the grid's text of it: true is -1, false 0.
std::string_view BooleanRowText(const CPropertyRow& row)
{
    return row.Value() == QStringLiteral("True") ? "-1" : "0";
}

// The frame whose group (levels up from row) is "Animation n" within the frames shown.
AnimFrameRecord* FrameOfGroup(AnimObjectHeader& header, const CPropertyRow& row, int levels, int* number)
{
    const int n = AnimationFrameNumber(AncestorName(row, levels));
    if (n < 1 || n > ShownFrameCount(header))
        return nullptr;
    *number = n;
    return &header.frames[static_cast<size_t>(n - 1)];
}

} // namespace

CPropertyRow& AddAnimationItem(CPropertyPane& pane, const AnimObjectHeader& header, const QString& name,
                               GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddAnimationRows(rows, *group, header);
    pane.FrameExpanded().assign(static_cast<size_t>(ShownFrameCount(header)), false);
    AddFrameItems(pane, *group, header, state);
    rows.Expand(*group, false);
    pane.ExpandSelectedFrame();
    rows.Expand(*group, state == GroupState::Expanded);
    return *group;
}

CPropertyRow& AddAnimationFrameItem(CPropertyPane& pane, const AnimFrameRecord& frame, const QString& name,
                                    CPropertyRow* parent, GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow& group = AddImageItem(pane, frame.image, name, parent, state);
    if (FramesArePlaced(pane.ElementCode()))
        AddImagePositionGroup(pane, group, frame.posx, frame.posy, kStringFramePositionDescription);
    if (state == GroupState::Expanded)
        rows.SetCurrent(&group);
    return group;
}

CPropertyRow& AddMenuAnimationItem(CPropertyPane& pane, const MenuAnimRecord& entry, const QString& name,
                                   GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddTextRow(rows, group, kStringMenuPos, ToQString(entry.menupos.Text()), kStringMenuPosDescription,
               RowEditing::ReadOnly);
    AddTextRow(rows, group, kStringMenuId, ToQString(entry.menuid.Text()), kStringMenuIdDescription,
               RowEditing::ReadOnly);
    AddAnimationRows(rows, *group, entry.anim);
    AddFrameItems(pane, *group, entry.anim, state);
    pane.FrameExpanded().assign(static_cast<size_t>(ShownFrameCount(entry.anim)), false);
    return *group;
}

void ApplyAnimationItem(CPropertyPane& pane, CPropertyRow& row, AnimObjectHeader& header)
{
    const QString& name = row.Name();
    int n = 0;
    if (name == RowText(kStringFrame)) {
        pane.SetFrameCount(row, header);
    } else if (name == RowText(kStringDuration)) {
        pane.ClampDuration(row, header.duration);
    } else if (name == RowText(kStringRepeat)) {
        header.repeat.Assign(IsNotZeroText(BooleanRowText(row)) ? "1" : "0");
    } else if (name == RowText(kStringImageFileRow)) {
        if (AnimFrameRecord* frame = FrameOfGroup(header, row, 1, &n)) {
            pane.FindReferenceFrame(header, n - 1);
            frame->index.AssignNumber(n);
            ApplyImageFile(pane, row, frame->image);
        }
    } else if (name == RowText(kStringImagePosition)) {
        if (AnimFrameRecord* frame = FrameOfGroup(header, row, 1, &n))
            ApplyPositionRow(pane, row, frame->posx, frame->posy);
    } else if (name == RowText(kStringPosX) || name == RowText(kStringPosY)) {
        if (AnimFrameRecord* frame = FrameOfGroup(header, row, 2, &n))
            ApplyPositionRow(pane, row, frame->posx, frame->posy);
    }
    pane.CopyAnimHeadersToTheme();
}
