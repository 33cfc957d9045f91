// The data generator: datagen OUTPUT_FOLDER [CONTACT_SHEET.png]
//
// Writes the data folder that ships with the program into OUTPUT_FOLDER (which should not exist
// yet or be empty) and, when asked, a contact sheet of the pictures. The output depends on the
// generator's tables alone: the same bytes on every run.

#include "Data/DataFolderNames.h"
#include "Data/ProjectType.h"
#include "DataWriter.h"
#include "Generator.h"
#include "Handsets.h"
#include "Platform/Prompter.h"
#include "ShowcaseCommon.h"

#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

namespace names = DataFolderNames;

// Reports what a reader would have shown the user, so that a broken skeleton fails the build.
class CFailingPrompter : public IPrompter {
public:
    explicit CFailingPrompter(CDataWriter& out) : m_out(out) { }
    PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon) override
    {
        m_out.Fail("A file reader reported: " + std::string(text));
        return SafeAnswer(buttons);
    }

private:
    CDataWriter& m_out;
};

// The theme records are large values, and a sanitizer build multiplies their stack use: the
// workers get a stack well above the default.
constexpr unsigned kWorkerStackBytes = 64u << 20;

void RunJobs(const std::vector<std::function<void()>>& jobs)
{
    std::atomic<std::size_t> next {0};
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<QThread>> workers;
    for (unsigned w = 0; w < count; ++w) {
        workers.emplace_back(QThread::create([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                jobs[job]();
        }));
        workers.back()->setStackSize(kWorkerStackBytes);
        workers.back()->start();
    }
    for (const std::unique_ptr<QThread>& worker : workers)
        worker->wait();
}

} // namespace

std::vector<std::function<void()>> GeneratorJobs(CDataWriter& out)
{
    std::vector<std::function<void()>> jobs = {
        [&out] { WriteHandsetWorkbooks(out); },  [&out] { WriteModelPictures(out); },
        [&out] { WriteEmulatorSkins(out); },     [&out] { WriteHandsetChrome(out); },
        [&out] { WriteSkinSamples(out); },       [&out] { WriteCanvasImages(out); },
        [&out] { WriteLoadingFrames(out); },     [&out] { WriteTutorial(out); },
        [&out] { WriteIntroPictures(out); },     [&out] { WriteApplicationTemplates(out); },
        [&out] { WriteHelpFiles(out); },         [&out] { WriteEmptyFolders(out); },
        [&out] { WriteManifestTemplates(out); },
    };
    for (int skin = 0; skin < names::kSkinCount; ++skin)
        jobs.push_back([&out, skin] { WriteColorSkins(out, skin); });
    for (int showcase = 0; showcase < names::kNonTouchShowcaseCount; ++showcase) {
        for (const ScreenSize& lcd : names::kNonTouchScreens)
            jobs.push_back([&out, showcase, lcd] { WriteNonTouchShowcase(out, showcase, lcd); });
    }
    for (int showcase = 0; showcase < names::kPallatixShowcaseCount; ++showcase) {
        for (const ScreenSize& lcd : names::kPallatix3Screens)
            jobs.push_back([&out, showcase, lcd] { WritePallatix3Showcase(out, showcase, lcd, false); });
        for (const ScreenSize& lcd : names::kPallatix4Screens)
            jobs.push_back([&out, showcase, lcd] { WritePallatix4Showcase(out, showcase, lcd); });
    }
    for (const ScreenSize& lcd : names::kFeatureTouchScreens)
        jobs.push_back([&out, lcd] { WritePallatix3Showcase(out, 0, lcd, true); });
    return jobs;
}

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: datagen OUTPUT_FOLDER [CONTACT_SHEET.png]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    CDataWriter out(std::filesystem::absolute(argv[1]));
    CFailingPrompter prompter(out);
    SetCurrentPrompter(&prompter);
    RunJobs(GeneratorJobs(out));
    if (argc == 3)
        WriteContactSheet(out, std::filesystem::absolute(argv[2]));
    SetCurrentPrompter(nullptr);
    if (out.Failed()) {
        std::fprintf(stderr, "datagen: %s\n", out.FirstFailure().c_str());
        return 1;
    }
    return 0;
}
