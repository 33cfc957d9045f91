#include "Fuzz/DataFuzzInputs.h"

#include "Data/DeviceThemeXml.h"
#include "Data/NinePatchImage.h"
#include "Data/ThemeProjectXml.h"
#include "Fuzz/FuzzFile.h"
#include "Platform/Prompter.h"

#include <QImage>

#include <cstdlib>
#include <string_view>

namespace {

class CSilentPrompter : public IPrompter {
public:
    PromptAnswer Show(std::string_view, PromptButtons buttons, PromptIcon) override { return SafeAnswer(buttons); }
};

void SilencePrompts()
{
    static CSilentPrompter prompter;
    SetCurrentPrompter(&prompter);
}

void ProjectFile(ProjectType type, const CFuzzFile& file)
{
    CThemeProjectXml project;
    project.SetBaseFolder(file.Path().parent_path());
    if (!project.Create(type) || !project.Load(file.Path().filename().string()))
        return;
    bool saved = false;
    if (auto* record = project.NonTouchRecord())
        saved = project.Save(*record, "saved.kvproj");
    else if (auto* record = project.Pallatix3Record())
        saved = project.Save(*record, "saved.kvproj");
    else if (auto* record = project.Pallatix4Record())
        saved = project.Save(*record, "saved.kvproj");
    if (!saved)
        std::abort();
}

void ThemeFile(ProjectType family, const CFuzzFile& file)
{
    CDeviceThemeXml theme;
    theme.SetBaseFolder(file.Path().parent_path());
    if (!theme.Create(family) || !theme.Load(file.Path().filename().string()))
        return;
    bool saved = false;
    if (auto* record = theme.NonTouchRecord())
        saved = theme.Save(*record, "saved.xml");
    else if (auto* record = theme.Pallatix3Record())
        saved = theme.Save(*record, "saved.xml");
    else if (auto* record = theme.Pallatix4Record())
        saved = theme.Save(*record, "saved.xml") && theme.SaveForExport(*record, "exported.xml");
    if (!saved)
        std::abort();
}

void Manifest(ProjectType family, const CFuzzFile& file)
{
    CDeviceThemeXml manifest;
    if (manifest.CreateManifest(family))
        (void)manifest.LoadManifest(file.Path().parent_path(), file.Path().filename().string());
}

} // namespace

void ProjectFilesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    SilencePrompts();
    const int choice = data[0] % 10;
    const CFuzzFile file("project/file.xml", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (choice < 4)
        ProjectFile(kAllProjectTypes[choice], file);
    else if (choice < 8)
        ThemeFile(kAllProjectTypes[choice - 4], file);
    else
        Manifest(kAllProjectTypes[choice - 6], file);
}

void NinePatchFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return;
    QImage source;
    if (!source.loadFromData(data + 4, static_cast<int>(size - 4)) || source.width() > 512 || source.height() > 512)
        return;
    CNinePatchImage image("fuzz.9.png", source);
    (void)image.GetContentWidth();
    (void)image.GetContentHeight();
    const int width = (data[0] | (data[1] & 1) << 8) + 1;
    const int height = (data[2] | (data[3] & 1) << 8) + 1;
    QImage target(width, height, QImage::Format_ARGB32);
    image.RenderToSize(target, width, height);
}
