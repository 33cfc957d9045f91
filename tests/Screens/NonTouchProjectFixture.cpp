/*
 * Copies a showcase and the handset's images into a temporary folder, loads project and theme from
 * those copies, then answers geometry questions from the loaded records. The constructor does all
 * the file work in a fixed order: the project must load before the theme, because the theme's file
 * name is stored in the project record. The accessors parse the record text on every call, so a
 * test that edits a record sees the new number at once.
 */
#include "NonTouchProjectFixture.h"

#include "Data/HandsetFiles.h"
#include "Data/ProjectType.h"
#include "DataFolder/DataFolderFixture.h"
#include "Platform/StringTable.h"

#include <QString>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
namespace names = DataFolderNames;

constexpr int kFirstApplicationKey = 3000; // "logs", "phonebook", ...

fs::path HandsetFolderOf(names::ScreenSize lcd)
{
    return HandsetFolder(GeneratedDataFolder() / names::kResources, PROJECT_NONTOUCH, lcd);
}

} // namespace

int FieldNumber(const NumberField& field)
{
    return static_cast<int>(LeadingDecimal(field.Text()));
}

QRect RectOf(const RectRecord& rect)
{
    return {FieldNumber(rect.posx), FieldNumber(rect.posy), FieldNumber(rect.width), FieldNumber(rect.height)};
}

NonTouchProjectFixture::NonTouchProjectFixture(names::ScreenSize lcd) : m_lcd(lcd)
{
    // One string names both the showcase folder and, with the template extension added, the
    // project file inside it.
    const std::string showcase(ResourceString(names::kNonTouchShowcaseFirstId)); // "Default"
    const fs::path source =
        GeneratedDataFolder() / names::kShowcase / names::kNonTouchFolder / names::ScreenFolderName(lcd) / showcase;
    const fs::path project = m_folder.Path() / "Project";
    std::error_code error;
    fs::copy(source, project, fs::copy_options::recursive, error);
    fs::create_directories(Resources(), error);
    std::string copyError;
    if (error ||
        !CopyHandsetFiles(GeneratedDataFolder() / names::kResources, PROJECT_NONTOUCH, lcd, ThemeData(), copyError))
        return;

    m_project.SetBaseFolder(project);
    m_theme.SetBaseFolder(ThemeData());
    const std::string projectFile = showcase + std::string(names::kTemplateExtension);
    // The chain stops at the first failure, so Project() is not asked for the theme name until the
    // project file has loaded.
    m_bLoaded = m_project.Create(PROJECT_NONTOUCH) && m_project.Load(projectFile) && m_theme.Create(PROJECT_NONTOUCH) &&
                m_theme.Load(Project().ProjectInfo.FileName.Str());
    if (!m_bLoaded)
        return;

    // As the view binds a feature-phone project: the key of a position is the menuid of its
    // focused look, or the application key of its number when that is empty.
    const int positions = std::clamp(FieldNumber(Project().AnimObjectInfo.MenuIconAnimObj.MainMenuNum), 0, 16);
    // The clamp keeps the index within 0 to 15: a count of 20 gives 16 keys and a negative one
    // gives none. Position 2 with an empty menuid takes string 3002.
    for (int i = 0; i < positions; ++i) {
        const std::string key = Theme().FocusMenuAnimObj[i].menuid.Str();
        m_keys.push_back(key.empty() ? LoadResourceString(kFirstApplicationKey + i) : key);
    }
}

int NonTouchProjectFixture::Width() const
{
    return FieldNumber(Project().TargetInfo.ScreenInfo.width);
}

int NonTouchProjectFixture::Height() const
{
    return FieldNumber(Project().TargetInfo.ScreenInfo.height);
}

QRect NonTouchProjectFixture::Indicator() const
{
    return RectOf(Project().TargetInfo.IndicatorInfo);
}

QRect NonTouchProjectFixture::Softkey() const
{
    return RectOf(Project().TargetInfo.SoftkeyInfo);
}

QRect NonTouchProjectFixture::TitleBar() const
{
    return RectOf(Project().TargetInfo.TitleInfo);
}

QRect NonTouchProjectFixture::ListArea() const
{
    return RectOf(Project().TargetInfo.ListInfo);
}

int NonTouchProjectFixture::MenuItems() const
{
    return FieldNumber(Theme().MainMenuNum);
}

void NonTouchProjectFixture::AddImage(const std::string& name, const QImage& image) const
{
    image.save(QString::fromStdString((ThemeData() / name).string()), "PNG");
}

void NonTouchProjectFixture::RemoveHandsetFiles() const
{
    // Walks the handset's source folder and deletes the same names from the copy, so images added
    // under other names stay.
    for (const auto& entry : fs::directory_iterator(HandsetFolderOf(m_lcd))) {
        if (entry.is_regular_file())
            fs::remove(ThemeData() / entry.path().filename());
    }
}
