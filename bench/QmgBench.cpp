// QMG encoding speed against libpng at its default level, with the export's own settings: the
// lossless road (pixel type 7) and the lossy road (RGB565, level 0 with the automatic level), on
// photo-like images from 240 x 400 to 960 x 1600. The PNG peer encodes the same opaque pixels as
// RGB rows, the way a PNG writer would store them; the encoder gets a 24-bit BMP, whose reading
// costs next to nothing. The three encodes of a size run interleaved, rotating their order each
// repetition, and the medians stand for them, in wall time and in the calling thread's CPU time
// (which steal time on a shared machine leaves out). Peak memory is measured in a fresh process per
// encode (the program runs itself), read from the kernel's high-water mark.
//
// Targets: lossless QMG at least as fast as PNG at 480 x 800, lossy at least half as fast.
//
// Usage: QmgBench [repetitions] [threads]   (defaults 7 and 1; threads: those the encoder's
// LZ search may use, the caller's included; PNG always runs on one)

#include "Platform/AllocatorTuning.h"
#include "Qmg/QmgEncoder.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{240, 400}, {480, 800}, {720, 1200}, {960, 1600}};

// RGB rows: smooth sky and ground gradients, a lit disc, and mild sensor noise from a fixed seed.
Bytes PhotoPixels(int width, int height)
{
    Bytes rgb;
    rgb.reserve(std::size_t(width) * height * 3);
    std::uint32_t seed = 12345;
    const int cx = width / 3, cy = height / 3, radius = width / 5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int((seed >> 24) % 7) - 3;
            const bool ground = y > height * 2 / 3;
            // The gradients keep their steepness per pixel at every size, as a photo's would.
            const int gx = x * 480 / width, gy = y * 800 / height;
            const int dx = x - cx, dy = y - cy;
            const bool disc = dx * dx + dy * dy < radius * radius;
            int r = ground ? 70 + gx / 12 : 90 + gy / 5;
            int g = ground ? 110 + (gx + gy) / 20 : 140 + gy / 8;
            int b = ground ? 40 : 230 - gy / 6;
            if (disc) {
                const int ex = dx * 480 / width, ey = dy * 800 / height;
                r = 240 - (ex * ex + ey * ey) / 60, g = 200 - ey / 2, b = 90 + ex / 3;
            }
            auto clamp = [](int v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
            rgb.insert(rgb.end(), {clamp(r + noise), clamp(g + noise), clamp(b + noise)});
        }
    }
    return rgb;
}

// A 24-bit bottom-up BMP in memory.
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

enum class Kind { Lossless, Lossy, Png };
constexpr Kind kKinds[] = {Kind::Lossless, Kind::Lossy, Kind::Png};
constexpr const char* kKindNames[] = {"lossless", "lossy", "png"};

// The export's settings: lossless type 7; lossy RGB565 at level 0 with the automatic level.
QmgEncodeOptions Options(Kind kind)
{
    QmgEncodeOptions options;
    options.mode = kind == Kind::Lossless ? 1 : 0;
    options.pixelType = kind == Kind::Lossless ? 7 : 0;
    options.level = 0;
    options.autoLevel = 1;
    return options;
}

struct Image {
    Size size;
    Bytes rgb;
    Bytes bmp;
};

Image MakeImage(Size size)
{
    Image image {size, PhotoPixels(size.width, size.height), {}};
    image.bmp = Bmp(image.rgb, size.width, size.height);
    return image;
}

int g_threads = 1;

std::uint64_t Fnv1a(const unsigned char* data, std::size_t size)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 0x100000001B3ull;
    return hash;
}

void AppendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

Bytes EncodePng(const Image& image)
{
    Bytes out;
    out.reserve(image.rgb.size());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        std::abort();
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, std::uint32_t(image.size.width), std::uint32_t(image.size.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.size.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.rgb.data() + std::size_t(y) * image.size.width * 3));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

struct Encoded {
    std::size_t bytes;
    std::uint64_t hash;
};

Encoded Encode(Kind kind, const Image& image)
{
    if (kind == Kind::Png) {
        const Bytes png = EncodePng(image);
        return {png.size(), Fnv1a(png.data(), png.size())};
    }
    std::int32_t size = 0;
    unsigned char* qmg =
        QmgEncodeImageOnThreads(image.bmp.data(), std::int32_t(image.bmp.size()), &size, Options(kind), g_threads);
    if (qmg == nullptr)
        std::abort();
    const Encoded result {std::size_t(size), Fnv1a(qmg, std::size_t(size))};
    std::free(qmg);
    return result;
}

// CPU time of the calling thread: on a shared machine whose time is stolen by other guests,
// wall time says more of the neighbours than of the code. With more threads it is the
// decisions' thread, which the others feed.
double ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The kernel's figure of this process, in kB, from /proc/self/status ("VmHWM", "VmRSS").
long StatusKb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            kb = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(status);
    return kb;
}

// The child's part: one encode in a process that did nothing else; prints the resident size
// before it and the high-water mark after it.
int MeasureChild(Kind kind, Size size)
{
    const Image image = MakeImage(size);
    const long before = StatusKb("VmRSS");
    benchmark::DoNotOptimize(Encode(kind, image));
    std::printf("%ld %ld\n", before, StatusKb("VmHWM"));
    return 0;
}

struct Peak {
    long totalKb = -1;
    long encodeKb = -1; // above the resident size with the input made
};

Peak MeasureInChild(Kind kind, Size size)
{
    // popen runs a shell, so the program's own path is resolved here.
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    self[length] = 0;
    const std::string command = "'" + std::string(self) + "' --peak " + std::to_string(int(kind)) + " " +
                                std::to_string(size.width) + " " + std::to_string(size.height) + " " +
                                std::to_string(g_threads);
    Peak peak;
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return peak;
    long before = -1, high = -1;
    if (std::fscanf(child, "%ld %ld", &before, &high) == 2 && before >= 0 && high >= 0)
        peak = {high, high - before};
    pclose(child);
    return peak;
}

} // namespace

int main(int argc, char** argv)
{
    TuneAllocatorForLargeImageBuffers(); // as the program does
    if (argc == 6 && std::strcmp(argv[1], "--peak") == 0) {
        g_threads = std::atoi(argv[5]);
        return MeasureChild(Kind(std::atoi(argv[2])), {std::atoi(argv[3]), std::atoi(argv[4])});
    }
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    g_threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::printf("QMG on up to %d thread(s), PNG on one\n", g_threads);

    std::printf("%-10s %-9s %9s %9s %9s %8s %10s %10s %18s\n", "size", "kind", "median ms", "thread ms", "speed/PNG",
                "size/PNG", "peak kB", "encode kB", "output hash");
    for (const Size size : kSizes) {
        const Image image = MakeImage(size);
        std::vector<double> ms[3], threadMs[3];
        Encoded encoded[3] {};
        for (int r = 0; r < repetitions + 1; ++r) {
            for (int i = 0; i < 3; ++i) {
                const int k = (i + r) % 3;
                const auto start = std::chrono::steady_clock::now();
                const double threadStart = ThreadCpuMs();
                encoded[k] = Encode(kKinds[k], image);
                benchmark::ClobberMemory();
                const double elapsed =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (r > 0) { // the first round warms caches and the allocator
                    ms[k].push_back(elapsed);
                    threadMs[k].push_back(ThreadCpuMs() - threadStart);
                }
            }
        }
        const double png = Median(ms[2]);
        for (int k = 0; k < 3; ++k) {
            const double median = Median(ms[k]);
            const Peak peak = MeasureInChild(kKinds[k], size);
            const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
            std::printf("%-10s %-9s %9.1f %9.1f %9.2f %8.2f %10ld %10ld  %016llX\n", name.c_str(), kKindNames[k],
                        median, Median(threadMs[k]), png / median, double(encoded[k].bytes) / double(encoded[2].bytes),
                        peak.totalKb, peak.encodeKb, static_cast<unsigned long long>(encoded[k].hash));
        }
    }
    std::printf("\nTargets at 480x800: lossless speed/PNG >= 1.0, lossy speed/PNG >= 0.5\n");
    return 0;
}
