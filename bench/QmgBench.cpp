// QMG encoding speed against libpng at its default level, on the same pixels: a 480 x 800
// photo-like image (lossless and lossy QMG, PNG) and a 10-frame 240 x 400 animation. Prints
// megapixels per second, the QMG/PNG speed ratios and the peak memory of one encode of each
// kind of the large image.
//
// Targets: lossless QMG at least as fast as PNG, lossy at least half as fast, peak memory of
// the 480 x 800 encodes under 64 MB.

#include "Qmg/QmgEncoder.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 480, kHeight = 800;
constexpr int kFrameWidth = 240, kFrameHeight = 400, kFrames = 10;

// RGB rows: smooth sky and ground gradients, a lit disc whose centre moves with `phase`, and
// mild sensor noise from a fixed seed.
Bytes PhotoPixels(int width, int height, int phase)
{
    Bytes rgb;
    rgb.reserve(std::size_t(width) * height * 3);
    std::uint32_t seed = 12345;
    const int cx = width / 3 + phase * 4, cy = height / 3 + phase * 2, radius = width / 5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int((seed >> 24) % 7) - 3;
            const bool ground = y > height * 2 / 3;
            const int dx = x - cx, dy = y - cy;
            const bool disc = dx * dx + dy * dy < radius * radius;
            int r = ground ? 70 + x / 12 : 90 + y / 5;
            int g = ground ? 110 + (x + y) / 20 : 140 + y / 8;
            int b = ground ? 40 : 230 - y / 6;
            if (disc)
                r = 240 - (dx * dx + dy * dy) / 60, g = 200 - dy / 2, b = 90 + dx / 3;
            auto clamp = [](int v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
            rgb.insert(rgb.end(), {clamp(r + noise), clamp(g + noise), clamp(b + noise)});
        }
    }
    return rgb;
}

// A 24-bit bottom-up BMP in memory: the cheapest input for the encoder to decode.
Bytes Bmp(const Bytes& rgb, int width, int height)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    Bytes out;
    auto u16 = [&](std::uint32_t v) { out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    out.insert(out.end(), {'B', 'M'});
    u32(std::uint32_t(54 + stride * height)), u32(0), u32(54);
    u32(40), u32(std::uint32_t(width)), u32(std::uint32_t(height)), u16(1), u16(24), u32(0), u32(0), u32(2835),
        u32(2835), u32(0), u32(0);
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgb[std::size_t(y * width + x) * 3];
            out.insert(out.end(), {p[2], p[1], p[0]});
        }
        out.resize(start + std::size_t(stride), 0);
    }
    return out;
}

const Bytes& Photo()
{
    static const Bytes pixels = PhotoPixels(kWidth, kHeight, 0);
    return pixels;
}
const Bytes& PhotoBmp()
{
    static const Bytes file = Bmp(Photo(), kWidth, kHeight);
    return file;
}
const std::vector<Bytes>& FrameBmps()
{
    static const std::vector<Bytes> frames = [] {
        std::vector<Bytes> out;
        for (int i = 0; i < kFrames; ++i)
            out.push_back(Bmp(PhotoPixels(kFrameWidth, kFrameHeight, i), kFrameWidth, kFrameHeight));
        return out;
    }();
    return frames;
}

QmgEncodeOptions Options(int mode, int pixelType, int level)
{
    QmgEncodeOptions options;
    options.mode = mode;
    options.pixelType = pixelType;
    options.level = level;
    return options;
}
const QmgEncodeOptions kLossless = Options(1, 1, 0); // R, G, B: the pixels PNG gets
const QmgEncodeOptions kLossy = Options(0, 0, 10);

std::map<std::string, double> g_bytes; // output size per benchmark

std::uint64_t Fnv1a(const unsigned char* data, std::size_t size, std::uint64_t hash)
{
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 0x100000001B3ull;
    return hash;
}
constexpr std::uint64_t kFnvStart = 0xCBF29CE484222325ull;

// The output's hash goes to *hash when asked, so a faster encoder can be seen to write the same.
std::size_t EncodeStill(const QmgEncodeOptions& options, std::uint64_t* hash = nullptr)
{
    std::int32_t size = 0;
    unsigned char* qmg = QmgEncodeImage(PhotoBmp().data(), std::int32_t(PhotoBmp().size()), &size, options);
    if (qmg == nullptr)
        std::abort();
    if (hash != nullptr)
        *hash = Fnv1a(qmg, std::size_t(size), kFnvStart);
    std::free(qmg);
    return std::size_t(size);
}

std::size_t EncodeAnimation(std::uint64_t* hash = nullptr)
{
    QmgAnimation* animation = QmgCreateAnimation(kFrameWidth, kFrameHeight, 0, kFrames, 1, 8, 8, 100, 0);
    std::size_t total = 0;
    for (const Bytes& frame : FrameBmps()) {
        std::int32_t size = 0;
        unsigned char* qmg =
            QmgEncodeAnimationFrame(frame.data(), std::int32_t(frame.size()), animation, &size, kLossy);
        if (qmg == nullptr)
            std::abort();
        if (hash != nullptr)
            *hash = Fnv1a(qmg, std::size_t(size), total == 0 ? kFnvStart : *hash);
        std::free(qmg);
        total += std::size_t(size);
    }
    QmgFreeAnimation(animation);
    return total;
}

void AppendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::size_t EncodePng()
{
    Bytes out;
    out.reserve(std::size_t(kWidth) * kHeight * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        std::abort();
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(Photo().data() + std::size_t(y) * kWidth * 3));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out.size();
}

template <typename Encode>
void Run(benchmark::State& state, const char* name, double pixels, Encode encode)
{
    std::size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = encode());
    state.counters["MP/s"] = benchmark::Counter(pixels * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(bytes);
    g_bytes[name] = double(bytes);
}

void BM_QmgLossless(benchmark::State& state)
{
    Run(state, "QmgLossless", kWidth * kHeight, [] { return EncodeStill(kLossless); });
}
void BM_QmgLossy(benchmark::State& state)
{
    Run(state, "QmgLossy", kWidth * kHeight, [] { return EncodeStill(kLossy); });
}
void BM_QmgAnimation(benchmark::State& state)
{
    Run(state, "QmgAnimation", double(kFrameWidth) * kFrameHeight * kFrames, [] { return EncodeAnimation(); });
}
void BM_PngDefault(benchmark::State& state)
{
    Run(state, "PngDefault", kWidth * kHeight, EncodePng);
}
BENCHMARK(BM_QmgLossless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QmgLossy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QmgAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDefault)->Unit(benchmark::kMillisecond);

// Keeps the megapixels per second of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            auto it = run.counters.find("MP/s");
            if (it != run.counters.end() && (run.aggregate_name.empty() || run.aggregate_name == "median"))
                rates[run.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

// Peak resident memory of one lossless and one lossy encode of the large image, measured in a
// child process so that nothing else of the run counts.
long PeakMemoryKb()
{
    const pid_t child = fork();
    if (child == 0) {
        EncodeStill(kLossless);
        EncodeStill(kLossy);
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        _exit(int(usage.ru_maxrss / 1024)); // MB fits an exit status
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? long(WEXITSTATUS(status)) * 1024 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    PhotoBmp();
    FrameBmps();
    const long peakKb = PeakMemoryKb();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto rate = [&](const char* name) { return reporter.rates[name]; };
    const double png = rate("BM_PngDefault");
    std::printf("\nMegapixels per second: QMG lossless %.1f, QMG lossy %.1f, QMG animation %.1f, "
                "PNG %.1f\n",
                rate("BM_QmgLossless"), rate("BM_QmgLossy"), rate("BM_QmgAnimation"), png);
    if (png > 0) {
        std::printf("Speed QMG/PNG: lossless %.2f (target >= 1), lossy %.2f (target >= 0.5)\n",
                    rate("BM_QmgLossless") / png, rate("BM_QmgLossy") / png);
        std::printf("Size QMG/PNG: lossless %.2f, lossy %.2f\n", g_bytes["QmgLossless"] / g_bytes["PngDefault"],
                    g_bytes["QmgLossy"] / g_bytes["PngDefault"]);
    }
    std::printf("Peak memory of a 480 x 800 lossless and lossy encode: %ld kB (target < 65536 kB)\n", peakKb);
    std::uint64_t lossless = 0, lossy = 0, animation = 0;
    EncodeStill(kLossless, &lossless);
    EncodeStill(kLossy, &lossy);
    EncodeAnimation(&animation);
    std::printf("Output hashes: lossless %016llX, lossy %016llX, animation %016llX\n",
                static_cast<unsigned long long>(lossless), static_cast<unsigned long long>(lossy),
                static_cast<unsigned long long>(animation));
    return 0;
}
