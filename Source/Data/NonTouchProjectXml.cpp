// The feature-phone project file (root "ThemeProject"): CThemeProjectXml's reader and writer of
// NonTouchProjectRecord.

#include "Data/RecordXmlVisitors.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"

#include <algorithm>

namespace {

// The next path repeats this one as its beginning, so a change to the container's name must be
// made in both.
constexpr const char* kMenuIconAnimObj = "/ThemeProject/AnimObjectInfo/MenuIconAnimObj";
constexpr const char* kMainMenuNum = "/ThemeProject/AnimObjectInfo/MenuIconAnimObj/MainMenuNum";

// Every single value of the file, in its order; read and written alike.
template <typename Visitor>
void VisitNonTouchTarget(Visitor& v, NonTouchProjectRecord& r)
{
    // The visitor is a CRecordReader or a CRecordWriter, and each call hands it a reference to the
    // field. One line therefore serves both directions, and a value added here is read and written
    // under the same path.
    auto& target = r.TargetInfo;
    v.Text("/ThemeProject/Version", r.Version);
    v.Text("/ThemeProject/ProjectInfo/Name", r.ProjectInfo.Name);
    v.Text("/ThemeProject/ProjectInfo/FileName", r.ProjectInfo.FileName);
    v.Text("/ThemeProject/ProjectInfo/AutoCreate", r.ProjectInfo.AutoCreate);
    v.Text("/ThemeProject/TargetInfo/TargetName", target.TargetName);
    v.Text("/ThemeProject/TargetInfo/Platform", target.Platform);
    v.Attribute("/ThemeProject/TargetInfo/ScreenInfo", "width", target.ScreenInfo.width);
    v.Attribute("/ThemeProject/TargetInfo/ScreenInfo", "height", target.ScreenInfo.height);
    v.Attribute("/ThemeProject/TargetInfo/ScreenInfo", "inputtype", target.ScreenInfo.inputtype);
    v.Rect("/ThemeProject/TargetInfo/IndicatorInfo", target.IndicatorInfo);
    v.Rect("/ThemeProject/TargetInfo/TitleInfo", target.TitleInfo);
    v.Rect("/ThemeProject/TargetInfo/SoftkeyInfo", target.SoftkeyInfo);
    v.Rect("/ThemeProject/TargetInfo/ListInfo", target.ListInfo);
    v.Attribute("/ThemeProject/TargetInfo/ListNumber", "Num", target.ListNumber);
    v.ProjectFont("/ThemeProject/TargetInfo/IdleInfo/PlmnFont", target.IdleInfo.PlmnFont);
    v.ProjectFont("/ThemeProject/TargetInfo/IdleInfo/DateFont", target.IdleInfo.DateFont);
    v.ProjectFont("/ThemeProject/TargetInfo/IdleInfo/TimeFont", target.IdleInfo.TimeFont);
    v.ProjectFont("/ThemeProject/TargetInfo/MainmenuInfo/FocusIconFont", target.MainmenuInfo.FocusIconFont);
    v.ProjectFont("/ThemeProject/TargetInfo/MainmenuInfo/UnfocusIconFont", target.MainmenuInfo.UnfocusIconFont);
    v.ProjectFont("/ThemeProject/TargetInfo/DialingInfo", target.DialingInfo);
}

// Ties the path of an animation to a function that finds its header in whatever record is passed.
// The functions capture nothing, so they convert to plain pointers and the table can be a
// constant.
struct AnimationRow {
    const char* path;
    AnimObjectHeader& (*header)(NonTouchProjectRecord&);
};

// Reading and writing both loop over this table, so a further row takes effect in both.
constexpr AnimationRow kAnimations[] = {
    {"/ThemeProject/AnimObjectInfo/IdleBgAnimObj",
     [](NonTouchProjectRecord& r) -> AnimObjectHeader& { return r.AnimObjectInfo.IdleBgAnimObj; }},
    {"/ThemeProject/AnimObjectInfo/MainMenuBgAnimObj",
     [](NonTouchProjectRecord& r) -> AnimObjectHeader& { return r.AnimObjectInfo.MainMenuBgAnimObj; }},
    {"/ThemeProject/AnimObjectInfo/MenuIconAnimObj/FocusBgAnimObj",
     [](NonTouchProjectRecord& r) -> AnimObjectHeader& { return r.AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj; }},
};

} // namespace

// Fills the record in stages: the menu count, the single values through the shared visitor, the
// three animations of the table, then the two menu lists. The ThemeData folder must be set in the
// context before any frames are read, because their image files are looked up there.
void CThemeProjectXml::ReadNonTouchProject(NonTouchProjectRecord& record)
{
    auto& menus = record.AnimObjectInfo.MenuIconAnimObj;
    // VisitNonTouchTarget leaves this number out, so it is read here and written separately at the
    // end of WriteNonTouchProject.
    ReadNodeText(m_context.document, kMainMenuNum, menus.MainMenuNum);
    m_strThemeDataFolder = m_strBaseFolder / "ThemeData";
    SetXmlReadContext(m_context, m_strThemeDataFolder);

    CRecordReader reader(m_context);
    VisitNonTouchTarget(reader, record);

    // Project files take every frame's type and size from its image file in ThemeData.
    for (const auto& row : kAnimations) {
        AnimObjectHeader& header = row.header(record);
        // The header and its frames go into the same object in the record.
        ReadAnimObjectHeader(m_context, row.path, header);
        ReadAnimFrames(m_context, row.path, header, ListMode::ProjectFile);
    }
    const std::string container = kMenuIconAnimObj;
    ReadMenuAnimList(m_context, container + "/FocusMenuAnimObj", menus.FocusMenuAnimObj, ListMode::ProjectFile);
    ReadMenuAnimList(m_context, container + "/UnfocusMenuAnimObj", menus.UnfocusMenuAnimObj, ListMode::ProjectFile);
}

// The record is not const because the visitor and the table's functions, shared with reading, take
// it by plain reference. For each animation the frames are written before the header, the reverse
// of the reading order.
void CThemeProjectXml::WriteNonTouchProject(NonTouchProjectRecord& record)
{
    CRecordWriter writer(m_context);
    VisitNonTouchTarget(writer, record);

    for (const auto& row : kAnimations) {
        AnimObjectHeader& header = row.header(record);
        WriteAnimFrames(m_context, row.path, header);
        WriteAnimObjectHeader(m_context, row.path, header);
    }

    auto& menus = record.AnimObjectInfo.MenuIconAnimObj;
    // A menu ordered by application writes every entry of both lists. Otherwise MainMenuNum
    // decides, held between 0 and kMenuAnimListSize: a value of -1 writes no entry, and one above
    // the size stops at the size, so the count cannot run past the arrays.
    const int count =
        CThemeCommon::IsMainMenuOrderedByApp(m_strMenuOrderingType)
            ? kMenuAnimListSize
            : static_cast<int>(std::clamp<long>(LeadingDecimal(menus.MainMenuNum.Text()), 0, kMenuAnimListSize));
    WriteMenuAnimList(menus.FocusMenuAnimObj, m_context, kMenuIconAnimObj, "FocusMenuAnimObj", count,
                      ListMode::ProjectFile);
    WriteMenuAnimList(menus.UnfocusMenuAnimObj, m_context, kMenuIconAnimObj, "UnfocusMenuAnimObj", count,
                      ListMode::ProjectFile);
    // Writes the stored text, not the clamped count, so the number in the file can differ from the
    // number of entries written.
    WriteNodeText(m_context.document, kMainMenuNum, menus.MainMenuNum.Text());
    // The indent before the container's closing tag has to be its last child, so it is added after
    // both lists and the number. When the container does not exist, this step is skipped.
    if (XmlNode container = m_context.document.SelectNode(kMenuIconAnimObj))
        AppendXmlTextNode(container, IndentText(2));
}
