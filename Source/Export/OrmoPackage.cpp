#include "Export/OrmoPackage.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Export/ExportFolders.h"
#include "Platform/AtomicFile.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/ZipWriter.h"

#include <QImage>

#include <cstdlib>
#include <set>
#include <system_error>

namespace {

constexpr int kPlatformKel1 = 0;
constexpr int kPlatformKel2 = 1;
constexpr int kScreenClassWqvga = 3;
constexpr std::size_t kMaxValueBytes = 127;
constexpr std::size_t kValueSearchBytes = 128;

struct NameList {
    const char* file;
    const char* path;
};

// clang-format off
constexpr NameList kNameLists[] = {
    {"external.xml",          "/external-calls/appname"},
    {"non-open.xml",          "/alarms/appname"},
    {"non-priv.xml",          "/alarms/appname"},
    {"suspicious_call.xml",   "/suspicious_calls/appname"},
    {"vulnerable_api.xml",    "/vulnerable_function_calls/appname"},
    {"vulnerable_string.xml", "/vulnerable_strings/appname"},
};
// clang-format on

constexpr const char* kPreviews[] = {"IdlePreview.jpg", "MainMenuPreview.jpg", "ListPreview.jpg"};

bool IsBlankByte(unsigned char c)
{
    return c < 0x21 || c >= 0x80;
}

// Finds "<name" that ends at a tag boundary, from position; npos when it is not there.
std::size_t FindStartTag(const std::string& text, std::string_view name, std::size_t from)
{
    const std::string tag = "<" + std::string(name);
    for (std::size_t at = text.find(tag, from); at != std::string::npos; at = text.find(tag, at + 1)) {
        const std::size_t end = at + tag.size();
        if (end < text.size() && (text[end] == '>' || text[end] == '/' || IsBlankByte((unsigned char)text[end])))
            return at;
    }
    return std::string::npos;
}

std::string Filename(const std::filesystem::path& path)
{
    return path.filename().string();
}

} // namespace

bool IsValidOrmoApplicationName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxValueBytes || name.front() == ' ' || name.back() == ' ' || name == "." ||
        name == "..")
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|&'").find(char(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

std::string EscapeXmlText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool ReplaceXmlElementText(const std::filesystem::path& file, std::string_view path, std::string_view value)
{
    std::string text;
    if (!ReadWholeFile(file, text))
        return false;
    std::size_t position = 0;
    std::size_t from = 0;
    bool any = false;
    while (from <= path.size()) {
        std::size_t to = path.find('/', from);
        if (to == std::string_view::npos)
            to = path.size();
        const std::string_view name = path.substr(from, to - from);
        from = to + 1;
        if (name.empty())
            continue;
        position = FindStartTag(text, name, position);
        if (position == std::string::npos)
            return false;
        position = text.find('>', position);
        if (position == std::string::npos)
            return false;
        ++position;
        any = true;
    }
    if (!any)
        return false;
    while (position < text.size() && IsBlankByte((unsigned char)text[position]))
        ++position;
    std::size_t end = position;
    while (end < text.size() && end - position < kValueSearchBytes && text[end] != '<' &&
           !IsBlankByte((unsigned char)text[end]))
        ++end;
    if (end - position >= kValueSearchBytes)
        end = position;
    text.replace(position, end - position, value);
    return WriteFileAtomically(file, text);
}

COrmoPackage::COrmoPackage(const ExportContext& context, std::filesystem::path themeData)
    : m_context(context), m_themeData(std::move(themeData))
{
}

COrmoPackage::~COrmoPackage()
{
    if (!m_workFolder.empty())
        (void)DeleteFolderTree(m_workFolder.parent_path());
}

bool COrmoPackage::Failed(std::string text)
{
    m_error = std::move(text);
    return false;
}

bool COrmoPackage::IsPallatix3() const
{
    return IsPallatix3Family(m_context.family);
}

int COrmoPackage::PlatformIndex() const
{
    if (IsPallatix3())
        return m_context.pallatix3Project
                   ? CThemeCommon::GetPallatixPlatformIndex(m_context.pallatix3Project->TargetInfo.Platform.Text())
                   : -1;
    return m_context.pallatix4Project
               ? CThemeCommon::GetPlatformIndexFromCode(m_context.pallatix4Project->TargetInfo.Platform.Text())
               : -1;
}

int COrmoPackage::ScreenClass() const
{
    return CThemeCommon::GetScreenClass(m_context.lcdWidth, m_context.lcdHeight);
}

std::filesystem::path COrmoPackage::TemplateFolder() const
{
    std::string platform;
    if (m_context.family == PROJECT_ORMO_2X)
        platform = "KEL4";
    else if (IsPallatix3() && PlatformIndex() == kPlatformKel1)
        platform = "KEL1";
    else if (IsPallatix3() && PlatformIndex() == kPlatformKel2)
        platform = "KEL2";
    if (platform.empty())
        return {};
    return m_context.resourcesPath / LoadResourceString(kStringOrmoTemplateName) / platform /
           (std::to_string(m_context.lcdWidth) + "x" + std::to_string(m_context.lcdHeight));
}

std::string COrmoPackage::ApplicationName() const
{
    const std::string file = Filename(m_context.appFilePath);
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string COrmoPackage::PlainName() const
{
    std::string plain;
    for (char c : ApplicationName())
        if (c != ' ')
            plain += c;
    return plain;
}

std::string COrmoPackage::IconSuffix() const
{
    return IsPallatix3() && PlatformIndex() == kPlatformKel2 && ScreenClass() == kScreenClassWqvga ? "_WQVGA" : "";
}

bool COrmoPackage::CopyTemplate()
{
    if (!IsValidOrmoApplicationName(ApplicationName()))
        return Failed(LoadResourceString(kStringCopyFailed) + " " + ApplicationName());
    const std::filesystem::path source = TemplateFolder();
    std::error_code ec;
    if (source.empty() || !std::filesystem::is_directory(source, ec))
        return Failed(LoadResourceString(kStringCannotFindImage) + source.string());
    // A private folder: the author's chosen folder may hold anything under any name.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "velunor-ormo-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr)
        return Failed(LoadResourceString(kStringCreateFolderFailed));
    m_workFolder = std::filesystem::path(pattern) / "ORMO_KEL";
    if (!CopyFolderTree(source, m_workFolder))
        return Failed(LoadResourceString(kStringCopyFailed));
    return true;
}

bool COrmoPackage::Rename(std::string_view from, std::string_view to)
{
    std::error_code ec;
    std::filesystem::rename(m_workFolder / from, m_workFolder / to, ec);
    return !ec || Failed(LoadResourceString(kStringCannotFindImage) + std::string(from));
}

bool COrmoPackage::Replace(std::string_view file, std::string_view path, std::string_view value)
{
    return ReplaceXmlElementText(m_workFolder / file, path, EscapeXmlText(value)) ||
           Failed(LoadResourceString(kStringCannotFindImage) + std::string(file) + " " + std::string(path));
}

bool COrmoPackage::CopyFromThemeData(std::string_view name, std::string_view target)
{
    const std::optional<std::filesystem::path> source = ThemeDataFile(m_themeData, name);
    if (!source)
        return Failed(LoadResourceString(kStringCannotFindImage) + (m_themeData / std::string(name)).string());
    return CopyFileReplacing(*source, m_workFolder / target) || Failed(LoadResourceString(kStringCopyFailed));
}

bool COrmoPackage::CopySplash(std::string_view name, std::string_view target)
{
    const std::optional<std::filesystem::path> source = ThemeDataFile(m_themeData, name);
    if (!source)
        return Failed(LoadResourceString(kStringCannotFindImage) + (m_themeData / std::string(name)).string());
    if (CThemeCommon::GetImageFormatName(*source) == "JPEG")
        return CopyFileReplacing(*source, m_workFolder / target) || Failed(LoadResourceString(kStringCopyFailed));
    const QImage image(QString::fromStdString(source->string()));
    if (image.isNull())
        return Failed(LoadResourceString(kStringImageCorrupted));
    // JPEG has no alpha: transparent pixels become white rather than undefined.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int a = c.alpha();
            flat.setPixel(x, y,
                          qRgb((c.red() * a + 255 * (255 - a)) / 255, (c.green() * a + 255 * (255 - a)) / 255,
                               (c.blue() * a + 255 * (255 - a)) / 255));
        }
    return CThemeCommon::SaveBitmapAs(flat, m_workFolder / target, "image/jpeg") ||
           Failed(LoadResourceString(kStringCopyFailed));
}

bool COrmoPackage::CustomizeOrmoApplication()
{
    const std::string app = ApplicationName();
    const std::string plain = PlainName();
    const std::string suffix = IconSuffix();
    const std::string icon = plain + suffix + ".png";
    const std::string templateName = LoadResourceString(kStringOrmoTemplateName);
    const int platform = PlatformIndex();
    const bool pallatix3 = IsPallatix3();
    const std::string manifest = pallatix3 ? m_context.pallatix3Project->ORMOExportInfo.manifest.Str()
                                           : m_context.pallatix4Project->ORMOExportInfo.manifest.Str();

    if (pallatix3 && platform == kPlatformKel2 &&
        !Replace("signature.xml", "/Signature/FileList/File", "/Bin/" + plain + ".exe"))
        return false;
    if (pallatix3 && (platform == kPlatformKel1 || platform == kPlatformKel2) &&
        !Rename("Bin/" + templateName + ".ex_", "Bin/" + plain + ".exe"))
        return false;
    if (!CopyFromThemeData(manifest, "Info/manifest.xml") ||
        !Rename("Info/" + templateName + ".htb", "Info/" + plain + ".htb"))
        return false;
    if (!Replace("Info/application.xml", "/Application/Entry", plain) ||
        !Replace("Info/application.xml", "/Application/Name/English", app) ||
        !Replace("Info/application.xml", "/Application/Name/eng-GB", app))
        return false;
    if (pallatix3 && !Replace("Info/application.xml", "/Application/Icons/MainMenu", icon))
        return false;
    if (pallatix3 && platform == kPlatformKel2 && ScreenClass() == kScreenClassWqvga &&
        !Replace("Info/application.xml", "/Application/Icons/MainMenu/Type2", icon))
        return false;
    for (const NameList& list : kNameLists)
        if (!Replace(std::string("Info/") + list.file, list.path, plain))
            return false;

    const std::string themeFile = plain + ".qhx";
    const std::string themeTarget = pallatix3 ? "Res/Theme/" + themeFile : "Res/" + themeFile;
    std::error_code ec;
    std::filesystem::create_directories((m_workFolder / themeTarget).parent_path(), ec);
    if (!CopyFileReplacing(m_context.themeFilePath, m_workFolder / themeTarget))
        return Failed(LoadResourceString(kStringCopyFailed));
    if (!pallatix3)
        return true;
    if (!WriteFileAtomically(m_workFolder / "Res/Theme/ThemeFileName.txt", themeFile))
        return Failed(LoadResourceString(kStringCopyFailed));
    for (const char* preview : kPreviews)
        if (!CopyFromThemeData(preview, std::string("Res/") + preview))
            return false;
    const OrmoExportInfoRecord& ormo = m_context.pallatix3Project->ORMOExportInfo;
    return CopyFromThemeData(ormo.MainmenuIcon.src.Text(), "Res/" + icon) &&
           CopySplash(ormo.LaunchImage.src.Text(), "Res/Splash" + suffix + ".jpg");
}

bool COrmoPackage::ZipOrmoApplication()
{
    std::filesystem::path target = m_context.appFilePath;
    target.replace_extension(".zip");
    ZipWriter zip;
    if (!zip.Create(target))
        return Failed(LoadResourceString(kStringCopyFailed));
    std::set<std::string> added;
    bool ok = true;
    std::error_code ec;
    // A folder's entries one level deep; sub-folders as folder entries only.
    const auto addFolder = [&](const std::string& prefix) {
        for (const auto& entry : SortedEntries(m_workFolder / prefix)) {
            const std::string name = prefix + entry.path().filename().string();
            const std::filesystem::file_type type = entry.symlink_status(ec).type();
            const std::string key = type == std::filesystem::file_type::directory ? name + "/" : name;
            if (!added.insert(key).second)
                continue;
            if (type == std::filesystem::file_type::directory)
                ok = ok && zip.AddFolder(name);
            else if (type == std::filesystem::file_type::regular)
                ok = ok && zip.AddFile(entry.path(), name);
        }
    };
    addFolder("");
    addFolder("Bin/");
    addFolder("Data/");
    addFolder("Info/");
    const bool pallatix3 = IsPallatix3();
    addFolder(pallatix3 ? "Res/" + std::to_string(m_context.lcdWidth) + "x" + std::to_string(m_context.lcdHeight) + "/"
                        : std::string("Res/ScreenSize-Normal/"));
    if (pallatix3)
        addFolder("Res/Theme/");
    addFolder("Res/");
    if (!zip.Close() || !ok)
        return Failed(LoadResourceString(kStringCopyFailed) + " " + target.string());
    return true;
}
