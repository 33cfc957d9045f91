// The gallery: draws every showcase of the data folder, every scene, on the canvas and in the
// emulator, into one contact sheet per family, and checks what the painters drew (GalleryChecks.h).
//
//   gallery <data folder> <output folder> [--check]
//
// Writes "<family>.png" into the output folder and lists every finding. With --check the exit
// status is 1 when there is any finding, so that a test can hold the data to the checks.

#include "ContactSheet.h"
#include "GalleryProject.h"
#include "GalleryScenes.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

using ShootFamily = std::vector<SceneShot> (*)(CGalleryProject&, const fs::path&);

ShootFamily ShooterOf(ProjectType type)
{
    switch (type) {
    case PROJECT_NONTOUCH:
        return ShootNonTouch;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return ShootPallatix3;
    case PROJECT_ORMO_2X:
        return ShootPallatix4;
    }
    return nullptr;
}

// A finding seen again in a later scene of the same showcase (an image written by every draw)
// is one finding.
std::string KeyOf(const GalleryFinding& finding)
{
    std::ostringstream key;
    key << static_cast<int>(finding.kind) << "|" << finding.text << "|" << finding.detail << "|"
        << static_cast<int>(finding.where.x()) << "," << static_cast<int>(finding.where.y());
    return key.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool check = argc == 4 && std::strcmp(argv[3], "--check") == 0;
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: gallery <data folder> <output folder> [--check]\n");
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path output = argv[2];
    std::error_code error;
    fs::create_directories(output, error);

    std::map<std::string, std::vector<SheetRow>> sheets;
    int findings = 0;
    int scenes = 0;
    for (const ShowcaseEntry& showcase : ListShowcases(data)) {
        CGalleryProject project;
        std::string message;
        const std::string where = showcase.family + "/" + names::ScreenFolderName(showcase.lcd) + "/" + showcase.name;
        if (!project.Open(data, showcase, message)) {
            std::printf("%s: cannot be opened: %s\n", where.c_str(), message.c_str());
            ++findings;
            continue;
        }
        SheetRow row {names::ScreenFolderName(showcase.lcd) + "\n" + showcase.name,
                      ShooterOf(project.Type())(project, data)};
        std::set<std::string> seen;
        for (const SceneShot& shot : row.shots) {
            ++scenes;
            for (const GalleryFinding& finding : shot.findings) {
                if (!seen.insert(KeyOf(finding)).second)
                    continue;
                ++findings;
                const QRect at = finding.where.toRect();
                std::printf("%s [%s]: \"%s\" at %d,%d %dx%d %s: %s\n", where.c_str(), shot.caption.c_str(),
                            finding.text.c_str(), at.x(), at.y(), at.width(), at.height(),
                            FindingKindName(finding.kind).c_str(), finding.detail.c_str());
            }
        }
        sheets[showcase.family].push_back(std::move(row));
    }
    for (const auto& [family, rows] : sheets) {
        const fs::path file = output / (family + ".png");
        if (!DrawContactSheet(family, rows).save(QString::fromStdString(file.string()), "PNG"))
            std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
    }
    std::printf("%d scenes, %d findings\n", scenes, findings);
    return check && findings > 0 ? 1 : 0;
}
