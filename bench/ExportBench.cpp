// Theme export against its peer in the same run, for every family: the largest showcase of each
// family in the generated data folder exported (every image to QMG on all the CPUs the process
// may run on, the theme file zipped) against encoding exactly the images that export converts as
// PNG with libpng at its default level on one thread, and zipping them the same way (stored, from
// memory).
// Also the export on one encode thread, for the speed-up of the parallel encode.
//
// Warm: repetitions of one run each, interleaved in random order in this process after one
// run of each to warm it. First: one export, or one peer run, in a fresh child process each,
// interleaved; the peak resident memory of the export child is the export's peak memory, beside
// that of the peer child (the same program with the project open). Every ratio is one of medians.
// Repeated: a designer exports many times in one session, so children that export a family
// several times in a row give the peak memory after 3 and after 10 exports.
//
// Targets: export / (PNG + zip) at most 1.0 for every family, warm and first; the export's peak
// memory under 100 MB, after one export and after repeated ones.

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Export/EncodePool.h"
#include "Export/ExportFixture.h"
#include "Export/ExportFolders.h"
#include "Export/ExportItems.h"
#include "Export/ThemeExporter.h"
#include "Platform/AllocatorTuning.h"
#include "Platform/ZipWriter.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFamilies = 4;
constexpr int kWarmRepetitions = 11;
constexpr int kFirstRuns = 7;
constexpr int kRepeatedRuns = 3;
constexpr int kRepeatedExports = 10;
constexpr double kRatioGoal = 1.0;
constexpr double kPeakMemoryGoalMb = 100;

struct NullSink : IProgressSink, INotifier {
    void PostProgress(const std::string&) override { }
    void EnableOk() override { }
    void Notify(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

std::uintmax_t FolderBytes(const fs::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

// The largest showcase of each family ("Family/Size/Name"), empty where the data folder has none.
const std::vector<std::string>& LargestShowcases()
{
    static const std::vector<std::string> largest = [] {
        std::vector<std::string> best(kFamilies);
        std::vector<std::uintmax_t> bestBytes(kFamilies, 0);
        for (const std::string& showcase : AllShowcases()) {
            const fs::path folder = DataFolder() / "Showcase" / showcase;
            ProjectType family = PROJECT_NONTOUCH;
            CThemeProjectXml project;
            project.SetBaseFolder(folder);
            bool detected = false;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".kvtpl")
                    detected = project.DetectProjectType(entry.path().filename().string(), family);
            const int f = int(family);
            if (!detected || f < 0 || f >= kFamilies)
                continue;
            if (const std::uintmax_t bytes = FolderBytes(folder); bytes > bestBytes[f])
                best[f] = showcase, bestBytes[f] = bytes;
        }
        return best;
    }();
    return largest;
}

// A family's showcase opened as the view opens it, and the images its export converts.
struct Project {
    explicit Project(const std::string& showcase) : project(showcase) { }
    CShowcaseProject project;
    ExportContext context;
    std::vector<fs::path> images;
};

std::vector<fs::path> ConvertedImages(CShowcaseProject& project, const ExportContext& context)
{
    std::vector<fs::path> images;
    for (const ExportStep& step : PlanShowcaseExport(project, context))
        for (const Conversion& c : step.conversions)
            for (const std::string_view name : SourceImageNames(c))
                if (const std::optional<fs::path> file = ThemeDataFile(project.ThemeData(), name))
                    images.push_back(*file);
    return images;
}

Project& TheProject(int family)
{
    static std::map<int, std::unique_ptr<Project>> projects;
    std::unique_ptr<Project>& project = projects[family];
    if (project)
        return *project;
    const std::string& showcase = LargestShowcases()[family];
    project = std::make_unique<Project>(showcase);
    if (showcase.empty() || !project->project.IsOpen()) {
        std::fprintf(stderr, "The showcase of family %d (%s) did not open\n", family, showcase.c_str());
        std::exit(EXIT_FAILURE);
    }
    project->context = project->project.Context("Bench");
    project->images = ConvertedImages(project->project, project->context);
    return *project;
}

bool RunExport(int family, unsigned threads)
{
    Project& project = TheProject(family);
    ExportContext context = project.context;
    context.encodeThreads = threads;
    NullSink sink;
    CThemeExporter exporter(context, sink, sink);
    exporter.SetErrorLog([](std::string_view, int) {});
    return exporter.Run();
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

// The peer: the images the export converts decoded, encoded as PNG and zipped (stored) from
// memory, as the export packs its QMG files.
bool RunPeer(int family)
{
    Project& project = TheProject(family);
    ZipWriter zip;
    bool ok = zip.Create(project.project.OutputFolder() / "Bench.zip");
    for (std::size_t i = 0; i < project.images.size(); ++i) {
        const fs::path& image = project.images[i];
        const QImage pixels = QImage(QString::fromStdString(image.string())).convertToFormat(QImage::Format_RGBA8888);
        const std::string png = EncodePng(pixels);
        ok = ok && !png.empty() &&
             zip.AddBytes(png, std::to_string(i) + "-" + image.filename().string(), ZipCompression::Store);
    }
    return zip.Close() && ok;
}

// ---- First runs, each in a child process of its own

constexpr const char* kFirstRunFlag = "--first-run=";

struct ChildRun {
    double ms = 0;
    double peakMb = 0;
};

// What a fresh copy of this program asked for `request` printed; nullopt when it failed.
std::optional<std::string> ChildOutput(const std::string& request)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const std::string argument = kFirstRunFlag + request;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl("/proc/self/exe", "ExportBench", argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// Runs one export ("export") or one peer run ("peer") of a family in a fresh copy of this program;
// nullopt when it failed.
std::optional<ChildRun> RunChild(const char* what, int family)
{
    const std::optional<std::string> text = ChildOutput(what + (":" + std::to_string(family)));
    ChildRun run;
    double peakKb = 0;
    if (!text || std::sscanf(text->c_str(), "%lf %lf", &run.ms, &peakKb) != 2)
        return std::nullopt;
    run.peakMb = peakKb / 1024.0;
    return run;
}

// The peak memory of a fresh copy of this program after each of `count` exports of a family in a
// row, in MB; empty when it failed.
std::vector<double> RunRepeatedExports(int family, int count)
{
    const std::optional<std::string> text =
        ChildOutput("exports:" + std::to_string(family) + ":" + std::to_string(count));
    std::vector<double> peaksMb;
    for (const char* at = text ? text->c_str() : ""; *at != '\0';) {
        char* end = nullptr;
        const double kb = std::strtod(at, &end);
        if (end == at)
            break;
        peaksMb.push_back(kb / 1024.0);
        at = end;
    }
    if (int(peaksMb.size()) != count)
        peaksMb.clear();
    return peaksMb;
}

// The peak resident memory of this process in kilobytes, 0 when unknown. Read by the process
// itself: the resource usage its parent gets keeps the parent's own peak across the exec.
double PeakResidentKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

// The child's side, asked for as "export:<family>" or "peer:<family>": the project is opened
// first, then one run is timed; it prints the milliseconds and its peak memory. Asked for as
// "exports:<family>:<count>", it exports that many times in a row and prints its peak memory
// after each export.
int FirstRunChild(const char* request)
{
    const char* colon = std::strchr(request, ':');
    if (colon == nullptr)
        return EXIT_FAILURE;
    const std::string what(request, colon);
    const int family = std::atoi(colon + 1);
    (void)TheProject(family);
    if (what == "exports") {
        const char* count = std::strchr(colon + 1, ':');
        for (int i = 0, n = count ? std::atoi(count + 1) : 0; i < n; ++i) {
            if (!RunExport(family, 0))
                return EXIT_FAILURE;
            std::printf("%.0f\n", PeakResidentKb());
        }
        return EXIT_SUCCESS;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ok = what == "export" ? RunExport(family, 0) : RunPeer(family);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!ok)
        return EXIT_FAILURE;
    std::printf("%.3f %.0f\n", elapsed.count(), PeakResidentKb());
    return EXIT_SUCCESS;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

struct FirstRuns {
    std::vector<double> exportMs, peerMs, exportPeakMb, peerPeakMb;
    std::vector<double> peakAfter3Mb, peakAfter10Mb; // of children that export repeatedly
};

// Export and peer children taken in turns, so that both see the same load of the machine.
bool MeasureFirstRuns(std::map<int, FirstRuns>& runs)
{
    for (int round = 0; round < kFirstRuns; ++round)
        for (int family = 0; family < kFamilies; ++family) {
            const std::optional<ChildRun> exported = RunChild("export", family);
            const std::optional<ChildRun> peer = RunChild("peer", family);
            if (!exported || !peer) {
                std::fprintf(stderr, "A first run of family %d failed\n", family);
                return false;
            }
            FirstRuns& r = runs[family];
            r.exportMs.push_back(exported->ms);
            r.exportPeakMb.push_back(exported->peakMb);
            r.peerMs.push_back(peer->ms);
            r.peerPeakMb.push_back(peer->peakMb);
        }
    static_assert(kRepeatedExports >= 10);
    for (int round = 0; round < kRepeatedRuns; ++round)
        for (int family = 0; family < kFamilies; ++family) {
            const std::vector<double> peaks = RunRepeatedExports(family, kRepeatedExports);
            if (peaks.empty()) {
                std::fprintf(stderr, "The repeated exports of family %d failed\n", family);
                return false;
            }
            runs[family].peakAfter3Mb.push_back(peaks[2]);
            runs[family].peakAfter10Mb.push_back(peaks[9]);
        }
    return true;
}

// ---- Warm runs, as Google Benchmark repetitions

void BM_Export(benchmark::State& state, int family, unsigned threads)
{
    for (auto _ : state)
        if (!RunExport(family, threads))
            state.SkipWithError("export failed");
}

void BM_PngAndZip(benchmark::State& state, int family)
{
    for (auto _ : state)
        if (!RunPeer(family))
            state.SkipWithError("PNG and zip failed");
}

std::string Name(const char* what, int family)
{
    return std::string(what) + "/family:" + std::to_string(family);
}

void RegisterWarmRuns()
{
    for (int family = 0; family < kFamilies; ++family) {
        // One of each first, so that the repetitions measure a warm process.
        if (!RunExport(family, 0) || !RunExport(family, 1) || !RunPeer(family)) {
            std::fprintf(stderr, "The warm-up of family %d failed\n", family);
            std::exit(EXIT_FAILURE);
        }
        for (benchmark::internal::Benchmark* b :
             {benchmark::RegisterBenchmark(Name("Export", family).c_str(), BM_Export, family, 0u),
              benchmark::RegisterBenchmark(Name("ExportOneThread", family).c_str(), BM_Export, family, 1u),
              benchmark::RegisterBenchmark(Name("PngAndZip", family).c_str(), BM_PngAndZip, family)})
            b->Iterations(1)
                ->Repetitions(kWarmRepetitions)
                ->ReportAggregatesOnly(true)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    }
}

// Keeps the median real time of every benchmark, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                failed = true;
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Median(const char* what, int family) { return medians[Name(what, family)]; }
    std::map<std::string, double> medians;
    bool failed = false;
};

// Prints the table of medians; true when every goal is met.
bool PrintSummary(MedianReporter& warm, std::map<int, FirstRuns>& first)
{
    std::printf("\nMedians on %u CPUs. Goals: export / (PNG + zip) <= %.1f, export peak memory < %.0f MB\n",
                CEncodePool::UsableCpuCount(), kRatioGoal, kPeakMemoryGoalMb);
    std::printf("%-6s %-32s %6s | %9s %9s %6s %6s | %9s %9s %6s | %8s %8s %8s %8s\n", "family", "showcase", "images",
                "warm ms", "peer ms", "ratio", "1 thr", "first ms", "peer ms", "ratio", "peak MB", "3 exp", "10 exp",
                "peer MB");
    bool met = !warm.failed;
    for (int family = 0; family < kFamilies; ++family) {
        const double all = warm.Median("Export", family);
        const double one = warm.Median("ExportOneThread", family);
        const double peer = warm.Median("PngAndZip", family);
        FirstRuns& f = first[family];
        const double firstExport = Median(f.exportMs);
        const double firstPeer = Median(f.peerMs);
        const double peak = Median(f.exportPeakMb);
        const double peakAfter3 = Median(f.peakAfter3Mb);
        const double peakAfter10 = Median(f.peakAfter10Mb);
        const double warmRatio = peer > 0 ? all / peer : 0;
        const double firstRatio = firstPeer > 0 ? firstExport / firstPeer : 0;
        std::printf("%-6d %-32s %6zu | %9.1f %9.1f %6.2f %6.2f | %9.1f %9.1f %6.2f | %8.1f %8.1f %8.1f %8.1f\n", family,
                    LargestShowcases()[family].c_str(), TheProject(family).images.size(), all, peer, warmRatio,
                    peer > 0 ? one / peer : 0, firstExport, firstPeer, firstRatio, peak, peakAfter3, peakAfter10,
                    Median(f.peerPeakMb));
        met = met && warmRatio > 0 && warmRatio <= kRatioGoal && firstRatio > 0 && firstRatio <= kRatioGoal &&
              std::max({peak, peakAfter3, peakAfter10}) < kPeakMemoryGoalMb;
    }
    std::printf("(ratio: export on all CPUs; 1 thr: export on one encode thread; first: a fresh process each; "
                "peak: the whole process after one export, 3 exp / 10 exp: after that many in a row)\n%s\n",
                met ? "All goals met." : "Goals NOT met.");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    TuneAllocatorForLargeImageBuffers(); // as the program does
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], kFirstRunFlag, std::strlen(kFirstRunFlag)) == 0)
        return FirstRunChild(argv[1] + std::strlen(kFirstRunFlag));

    // Repetitions interleaved unless asked otherwise, so that export and peer share the load.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RegisterWarmRuns();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::map<int, FirstRuns> first;
    if (!MeasureFirstRuns(first))
        return EXIT_FAILURE;
    (void)PrintSummary(reporter, first);
    return EXIT_SUCCESS;
}
