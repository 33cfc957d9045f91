#include "Data/NonTouchStyleItems.h"
#include "Data/ThemeCommon.h"
#include "Platform/AtomicFile.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

QmgConversionResult Succeeded()
{
    return {true, 0, {}};
}

QmgConversionResult Failed(int messageId, std::string argument = {})
{
    return {false, messageId, std::move(argument)};
}

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadSource(const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return bytes;
}

// The encoder measures its input in 32 bits.
bool FitsEncoder(const std::string& bytes)
{
    return bytes.size() <= std::size_t(std::numeric_limits<std::int32_t>::max());
}

bool Measure(const std::string& bytes, QmgImageInfo& info)
{
    return FitsEncoder(bytes) && QmgGetImageInfo(bytes.data(), std::int32_t(bytes.size()), &info) == 1;
}

using EncodedBytes = std::unique_ptr<unsigned char, decltype(&std::free)>;
using AnimationPtr = std::unique_ptr<QmgAnimation, decltype(&QmgFreeAnimation)>;

// A frame's file: its stored name resolved inside the folder. A name that would leave the folder
// gives the path as written, which is then reported as not found.
struct FrameFile {
    std::filesystem::path path;
    bool safe = false;
};

FrameFile ResolveFrame(const std::filesystem::path& folder, std::string_view name)
{
    if (std::optional<std::filesystem::path> path = ResolveStoredName(folder, name))
        return {*path, true};
    return {folder / std::filesystem::path(std::string(name)), false};
}

std::optional<std::string> ReadFrame(const FrameFile& frame)
{
    return frame.safe ? ReadSource(frame.path) : std::nullopt;
}

// The frames an animation encodes: its count, bounded by its frame array.
std::size_t AnimFrameCount(const AnimObjectHeader& anim, int count)
{
    return std::min<std::size_t>(std::max(count, 0), anim.frames.size());
}

} // namespace

std::string QmgConversionResult::MessageText() const
{
    return ok ? std::string() : LoadResourceString(messageId) + messageArgument;
}

void CThemeCommon::SetQmgOptions(int mode, int level, int autoLevel, int dither)
{
    m_nQmgMode = mode;
    m_nQmgLevel = level;
    m_nQmgAutoLevel = autoLevel;
    m_nQmgDither = dither;
}

QmgEncodeOptions CThemeCommon::MakeQmgOptions(int pixelType) const
{
    QmgEncodeOptions options;
    options.mode = m_nQmgMode;
    options.level = m_nQmgLevel;
    options.autoLevel = m_nQmgAutoLevel;
    options.ditherStrength = m_nQmgDither;
    options.pixelType = pixelType;
    return options;
}

QmgConversionResult CThemeCommon::EncodeImageToQmg(const std::filesystem::path& source, std::string& qmgBytes,
                                                   int pixelType, int threads) const
{
    const std::optional<std::string> bytes = ReadSource(source);
    if (!bytes)
        return Failed(kStringCannotFindImage, source.string());
    QmgImageInfo info;
    if (!Measure(*bytes, info))
        return Failed(kStringImageCorrupted);
    std::int32_t size = 0;
    const EncodedBytes qmg(
        QmgEncodeImageOnThreads(bytes->data(), std::int32_t(bytes->size()), &size, MakeQmgOptions(pixelType), threads),
        &std::free);
    if (qmg == nullptr || size <= 0)
        return Failed(kStringImageCompressionFailed);
    qmgBytes.assign(reinterpret_cast<const char*>(qmg.get()), std::size_t(size));
    return Succeeded();
}

QmgConversionResult CThemeCommon::CompressImageToQmg(const std::filesystem::path& source,
                                                     const std::filesystem::path& target, int pixelType,
                                                     int threads) const
{
    std::string qmg;
    const QmgConversionResult encoded = EncodeImageToQmg(source, qmg, pixelType, threads);
    if (encoded && !WriteRegeneratedFileAtomically(target, qmg))
        return Failed(kStringImageCompressionFailed);
    return encoded;
}

QmgConversionResult CThemeCommon::EncodeAnimToQmg(const AnimObjectHeader& anim, const std::filesystem::path& folder,
                                                  std::string& qmgBytes, int pixelType, int threads) const
{
    const std::size_t frames = AnimFrameCount(anim, Number(anim.frame.Text()));
    if (frames <= 1) {
        const std::string_view name = anim.frames.empty() ? std::string_view() : anim.frames.front().image.src.Text();
        if (name.empty())
            return Failed(kStringFileNameError);
        const FrameFile first = ResolveFrame(folder, name);
        if (!first.safe)
            return Failed(kStringCannotFindImage, first.path.string());
        return EncodeImageToQmg(first.path, qmgBytes, pixelType, threads);
    }

    const FrameFile first = ResolveFrame(folder, anim.frames.front().image.src.Text());
    const std::optional<std::string> firstBytes = ReadFrame(first);
    if (!firstBytes)
        return Failed(kStringCannotFindImage, first.path.string());
    QmgImageInfo info;
    if (!Measure(*firstBytes, info))
        return Failed(kStringAnimImageCorrupted);
    const AnimationPtr animation(QmgCreateAnimation(info.width, info.height, pixelType, std::int32_t(frames), 1,
                                                    m_nAnimRangeX, m_nAnimRangeY, Number(anim.duration.Text()),
                                                    Number(anim.repeat.Text())),
                                 &QmgFreeAnimation);
    if (animation == nullptr)
        return Failed(kStringAnimCompressionFailed);

    std::string file;
    const QmgEncodeOptions options = MakeQmgOptions(pixelType);
    for (std::size_t i = 0; i < frames; ++i) {
        const FrameFile frame = ResolveFrame(folder, anim.frames[i].image.src.Text());
        const std::optional<std::string> bytes = i == 0 ? firstBytes : ReadFrame(frame);
        if (!bytes)
            return Failed(kStringCannotFindImage, frame.path.string());
        if (!FitsEncoder(*bytes))
            return Failed(kStringAnimImageNotLoaded);
        std::int32_t size = 0;
        const EncodedBytes qmg(
            QmgEncodeAnimationFrame(bytes->data(), std::int32_t(bytes->size()), animation.get(), &size, options),
            &std::free);
        if (qmg == nullptr || size <= 0)
            return Failed(kStringAnimCompressionFailed);
        file.append(reinterpret_cast<const char*>(qmg.get()), std::size_t(size));
    }
    qmgBytes = std::move(file);
    return Succeeded();
}

QmgConversionResult CThemeCommon::CompressAnimToQmg(const AnimObjectHeader& anim, const std::filesystem::path& folder,
                                                    const std::filesystem::path& target, int pixelType,
                                                    int threads) const
{
    // The frames are gathered first and the file replaced in one step at the end.
    std::string qmg;
    const QmgConversionResult encoded = EncodeAnimToQmg(anim, folder, qmg, pixelType, threads);
    if (encoded && !WriteRegeneratedFileAtomically(target, qmg))
        return Failed(AnimFrameCount(anim, Number(anim.frame.Text())) <= 1 ? kStringImageCompressionFailed
                                                                           : kStringAnimCompressionFailed);
    return encoded;
}

void CThemeCommon::SetBrightnessFromColor(NonTouchStyleItem& item)
{
    const long sum = long(Number(item.red.Text())) + Number(item.green.Text()) + Number(item.blue.Text());
    item.Brightness.Assign(sum / 3 < 128 ? "-1" : "1");
}

void CThemeCommon::SetExportBrightness(NonTouchThemeRecord& theme)
{
    for (const auto& row : kNonTouchStyleItems)
        SetBrightnessFromColor(theme.*row.field);
    for (const auto& row : kNonTouchFontItems)
        SetBrightnessFromColor((theme.*row.field).style);
}
