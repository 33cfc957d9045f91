// Theme export against its peer in the same run: the largest showcase of the generated data
// folder exported (every image to QMG on all cores, the theme file zipped) against encoding the
// same images as PNG with libpng, one thread, and zipping them the same way (stored). Also the
// export on one encode thread, for the speed-up of the parallel encode. Prints the ratios.
//
// Target: the export within 1.5 times the time of PNG and zip.

#include "Data/DeviceThemeXml.h"
#include "Data/MainMenuLayout.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Export/ThemeExporter.h"
#include "Platform/ZipWriter.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct NullSink : IProgressSink, INotifier {
    void PostProgress(const std::string&) override { }
    void EnableOk() override { }
    void Notify(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

// The showcase copied into a scratch folder, opened as the view opens it.
struct Project {
    fs::path root;
    fs::path folder;
    bool loaded = false;
    ProjectType family = PROJECT_NONTOUCH;
    CThemeProjectXml projectXml;
    CDeviceThemeXml themeXml;
    ExportContext context;
    std::vector<fs::path> images;
};

std::uintmax_t FolderBytes(const fs::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

fs::path LargestShowcase()
{
    fs::path best;
    std::uintmax_t bestBytes = 0;
    for (const auto& family : fs::directory_iterator(fs::path(VELUNOR_DATA_FOLDER) / "Showcase"))
        for (const auto& size : fs::directory_iterator(family.path()))
            for (const auto& name : fs::directory_iterator(size.path()))
                if (const std::uintmax_t bytes = FolderBytes(name.path()); bytes > bestBytes)
                    best = name.path(), bestBytes = bytes;
    return best;
}

Project& TheProject()
{
    static Project project;
    if (project.loaded)
        return project;
    const fs::path showcase = LargestShowcase();
    project.root = fs::temp_directory_path() / ("velunor-export-bench-" + std::to_string(::getpid()));
    project.folder = project.root / "Project";
    fs::create_directories(project.root);
    fs::copy(showcase, project.folder, fs::copy_options::recursive);
    std::string projectFile;
    for (const auto& entry : fs::directory_iterator(project.folder))
        if (entry.path().extension() == ".kvtpl")
            projectFile = entry.path().filename().string();
    project.projectXml.SetBaseFolder(project.folder);
    if (!project.projectXml.DetectProjectType(projectFile, project.family) ||
        !project.projectXml.Create(project.family) || !project.projectXml.Load(projectFile))
        std::abort();
    project.themeXml.SetBaseFolder(project.folder / "ThemeData");
    if (!project.themeXml.Create(project.family) || !project.themeXml.Load("theme.xml"))
        std::abort();
    ExportContext& c = project.context;
    c.family = project.family;
    c.nonTouchProject = project.projectXml.NonTouchRecord();
    c.pallatix3Project = project.projectXml.Pallatix3Record();
    c.pallatix4Project = project.projectXml.Pallatix4Record();
    const SizeRecord* lcd = project.themeXml.Pallatix3Record()   ? &project.themeXml.Pallatix3Record()->Lcd
                            : project.themeXml.Pallatix4Record() ? &project.themeXml.Pallatix4Record()->Lcd
                                                                 : nullptr;
    if (lcd) {
        c.lcdWidth = int(LeadingDecimal(lcd->width.Text()));
        c.lcdHeight = int(LeadingDecimal(lcd->height.Text()));
    }
    c.projectFolder = project.folder;
    c.themeFilePath = project.root / "Bench.qhx";
    c.lastMainMenuItem = 33;
    c.mainMenuLayout = MainMenuLayoutOfScreenClass(CThemeCommon::GetScreenClass(c.lcdWidth, c.lcdHeight));
    for (const auto& entry : fs::directory_iterator(project.folder / "ThemeData"))
        if (entry.path().extension() == ".png")
            project.images.push_back(entry.path());
    std::printf("Showcase %s: %zu images\n", fs::relative(showcase, VELUNOR_DATA_FOLDER).c_str(),
                project.images.size());
    project.loaded = true;
    return project;
}

void Export(benchmark::State& state, unsigned threads)
{
    Project& project = TheProject();
    ExportContext context = project.context;
    context.encodeThreads = threads;
    NullSink sink;
    for (auto _ : state) {
        CThemeExporter exporter(context, sink, sink);
        exporter.SetErrorLog([](std::string_view, int) {});
        if (!exporter.Run())
            state.SkipWithError("export failed");
    }
}

void BM_ExportAllCores(benchmark::State& state)
{
    Export(state, 0);
}

void BM_ExportOneThread(benchmark::State& state)
{
    Export(state, 1);
}

void AppendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

std::string EncodePng(const QImage& image)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The peer: the same images decoded, encoded as PNG, written to a work folder and zipped.
void BM_PngAndZip(benchmark::State& state)
{
    Project& project = TheProject();
    const fs::path work = project.root / "PngWork";
    for (auto _ : state) {
        fs::create_directories(work);
        for (const fs::path& image : project.images) {
            const QImage pixels =
                QImage(QString::fromStdString(image.string())).convertToFormat(QImage::Format_RGBA8888);
            const std::string png = EncodePng(pixels);
            std::FILE* file = std::fopen((work / image.filename()).c_str(), "wb");
            std::fwrite(png.data(), 1, png.size(), file);
            std::fclose(file);
        }
        ZipWriter zip;
        bool ok = zip.Create(project.root / "Bench.zip");
        for (const auto& entry : fs::directory_iterator(work))
            ok = ok && zip.AddWithOwnName(entry.path());
        if (!zip.Close() || !ok)
            state.SkipWithError("zip failed");
        fs::remove_all(work);
    }
}

BENCHMARK(BM_ExportAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PngAndZip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the real time per iteration of every benchmark for the closing ratios.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double all = reporter.times["BM_ExportAllCores"];
    const double one = reporter.times["BM_ExportOneThread"];
    const double peer = reporter.times["BM_PngAndZip"];
    if (all > 0 && one > 0 && peer > 0) {
        std::printf("\nExport / (PNG + zip): %.2f on all %u cores (target <= 1.5), %.2f on one thread\n", all / peer,
                    std::thread::hardware_concurrency(), one / peer);
        std::printf("Parallel encode speed-up over one thread: %.2f\n", one / all);
    }
    fs::remove_all(TheProject().root);
    return 0;
}
