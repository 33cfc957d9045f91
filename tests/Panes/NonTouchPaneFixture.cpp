#include "Panes/NonTouchPaneFixture.h"

#include "Data/OpenProjectRecords.h"
#include "Panes/NonTouchElementPages.h"
#include "Platform/StringTable.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstring>

void MakeAnimation(AnimObjectHeader& header, int count)
{
    header.frames.assign(static_cast<size_t>(count), AnimFrameRecord {});
    for (int i = 0; i < count; ++i) {
        header.frames[static_cast<size_t>(i)].index.AssignNumber(i + 1);
        header.frames[static_cast<size_t>(i)].posx.Assign("0");
        header.frames[static_cast<size_t>(i)].posy.Assign("0");
    }
    header.frame.AssignNumber(count);
    header.duration.Assign("100");
    header.repeat.Assign("1");
}

NonTouchPaneTest::NonTouchPaneTest()
{
    // Twelve main-menu items ordered by position, each list entry numbered and keyed as a
    // project file gives them.
    m_theme->MainMenuNum.Assign("12");
    m_theme->MainMenuOrderingType.Assign("position");
    NonTouchMenuIconAnimObj& menu = m_project->AnimObjectInfo.MenuIconAnimObj;
    menu.MainMenuNum.Assign("12");
    for (int i = 0; i < kMenuAnimListSize; ++i) {
        const std::string number = std::to_string(i + 1);
        m_theme->MenuPosIconPos[i].menupos.Assign(number);
        m_theme->MenuFocusBgPos[i].menupos.Assign(number);
        m_theme->MenuTextPos[i].menupos.Assign(number);
        for (MenuAnimRecord* list : {menu.FocusMenuAnimObj, menu.UnfocusMenuAnimObj, m_theme->FocusMenuAnimObj}) {
            list[i].menupos.Assign(number);
            list[i].menuid.Assign(ResourceString(3000 + i));
        }
        if (i < 12) {
            MakeAnimation(menu.FocusMenuAnimObj[i].anim, 1);
            MakeAnimation(menu.UnfocusMenuAnimObj[i].anim, 1);
        }
    }
    for (ProjectFontRecord* font : {&m_project->TargetInfo.IdleInfo.DateFont, &m_project->TargetInfo.IdleInfo.TimeFont,
                                    &m_project->TargetInfo.MainmenuInfo.FocusIconFont}) {
        font->font.name.Assign("DejaVu Sans");
        font->font.size.Assign("12");
        font->font.style.Assign("normal");
    }

    OpenProjectRecords project;
    project.type = PROJECT_NONTOUCH;
    project.imageFolder = m_themeData.Path();
    project.pNonTouchTheme = m_theme.get();
    project.pNonTouchProject = m_project.get();
    m_pane.AddPageTable(PROJECT_NONTOUCH, NonTouchElementPage);
    (void)m_model.Bind(project, {});
    m_pane.BindProject(m_model);
    m_rows.SetChangedHandler([this](CPropertyRow& row) { m_pane.OnPropertyChanged(row); });
}

NonTouchPaneTest::~NonTouchPaneTest()
{
    m_rows.RemoveAll();
}

void NonTouchPaneTest::Show(int code)
{
    m_pane.ShowElement(code);
}

CPropertyRow& NonTouchPaneTest::Row(std::initializer_list<QString> path)
{
    CPropertyRow* row = m_rows.Find(path);
    if (!row) {
        QStringList names(path.begin(), path.end());
        ADD_FAILURE() << "no row " << names.join(QStringLiteral(" / ")).toStdString();
        static CPropertyRow none(PropertyKind::Text, QString());
        return none;
    }
    return *row;
}

void NonTouchPaneTest::Edit(std::initializer_list<QString> path, const QString& value)
{
    CPropertyRow& row = Row(path);
    EXPECT_EQ(m_rows.EditValue(row, value), EditResult::Changed) << value.toStdString();
}

int NonTouchPaneTest::FramesSelected()
{
    const std::vector<std::string>& calls = m_host.Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "frames"));
}

std::vector<QString> NonTouchPaneTest::TopLevelNames() const
{
    std::vector<QString> names;
    for (int n = 0; n < m_rows.RowCount(); ++n)
        names.push_back(m_rows.Row(n)->Name());
    return names;
}

NonTouchThemeRecord NonTouchPaneTest::ThemeWithFieldPutBack(const NonTouchThemeRecord& before, FieldRef field) const
{
    NonTouchThemeRecord after = *m_theme;
    const std::ptrdiff_t offset = field.CStr() - reinterpret_cast<const char*>(m_theme.get());
    std::memcpy(reinterpret_cast<char*>(&after) + offset, reinterpret_cast<const char*>(&before) + offset,
                field.Width());
    return after;
}

std::filesystem::path NonTouchPaneTest::WritePng(const std::filesystem::path& folder, const std::string& name,
                                                 int width, int height) const
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}
