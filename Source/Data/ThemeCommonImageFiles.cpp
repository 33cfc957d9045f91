// The image-file services of CThemeCommon.
#include "Data/DataFolderNames.h"
#include "Data/ImageFile.h"
#include "Data/ThemeCommon.h"
#include "Platform/AtomicFile.h"
#include "Platform/Prompter.h"
#include "Platform/ShellOpener.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

[[nodiscard]] bool SaveNamed(const QImage& image, const std::filesystem::path& folder, std::string_view name,
                             ImageFormat format, ImageFileUse use = ImageFileUse::Kept)
{
    const auto path = ResolveStoredName(folder, name);
    return path && SaveImageFile(image, *path, format, use);
}

// Copies source to target in one step, so a failed copy leaves an existing target whole; without
// overwrite an existing target makes it fail.
bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& target, bool overwrite)
{
    std::error_code error;
    if (!overwrite && std::filesystem::exists(target, error))
        return false;
    std::string bytes;
    return ReadWholeFile(source, bytes) && WriteFileAtomically(target, bytes);
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, error) && !error;
}

} // namespace

namespace {

// The header of an image that the decoder refuses for its size alone: such a file is an image all
// the same, and the checks that measure it must see how large it is.
std::optional<ImageHeader> OversizedImage(const std::filesystem::path& path)
{
    const auto header = ReadImageHeader(path);
    if (!header || header->format == ImageFormat::Other || FitsImageDecoder(header->width, header->height))
        return std::nullopt;
    return header;
}

} // namespace

PixelSize CThemeCommon::GetImageSize(const std::filesystem::path& path)
{
    if (const auto loaded = LoadImageFile(path))
        return {loaded->image.width(), loaded->image.height()};
    if (const auto header = OversizedImage(path))
        return {header->width, header->height};
    return {};
}

PixelSize CThemeCommon::GetIntroBitmapSize() const
{
    constexpr int kIntroPicture = 334;
    return GetImageSize(m_strResourceFolder / DataFolderNames::kIntro /
                        DataFolderNames::IntroPictureName(kIntroPicture));
}

std::string CThemeCommon::GetImageFormatName(const std::filesystem::path& path)
{
    if (const auto loaded = LoadImageFile(path))
        return ImageFormatName(loaded->format);
    const auto header = OversizedImage(path);
    return header ? ImageFormatName(header->format) : std::string();
}

bool CThemeCommon::FileExists(const std::filesystem::path& folder, std::string_view name)
{
    const auto path = ResolveStoredName(folder, name);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error) && std::ifstream(*path).is_open();
}

bool CThemeCommon::ImageHasSize(const std::filesystem::path& folder, std::string_view name, int width, int height)
{
    const auto path = ResolveStoredName(folder, name);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    return size == PixelSize {width, height};
}

bool CThemeCommon::HasTransparentBorder(const std::filesystem::path& path)
{
    const auto loaded = LoadImageFile(path);
    if (!loaded)
        return false;
    const QImage& image = loaded->image;
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x) {
        if (qAlpha(image.pixel(x, 0)) != 0 || qAlpha(image.pixel(x, h - 1)) != 0)
            return false;
    }
    for (int y = 0; y < h; ++y) {
        if (qAlpha(image.pixel(0, y)) != 0 || qAlpha(image.pixel(w - 1, y)) != 0)
            return false;
    }
    return true;
}

bool CThemeCommon::IsFileNameValid(std::string& name)
{
    const std::string_view forbidden = ResourceString(kStringForbiddenCharacters);
    const std::string_view digits = ResourceString(kStringDigits);
    const auto refused = [&](char c) {
        return c > 0 && forbidden.find(c) != std::string_view::npos; // bytes of 0x80 and up never match
    };
    std::string mended;
    for (char c : name) {
        if (!refused(c))
            mended += c;
    }
    const std::size_t firstKept = mended.find_first_not_of(digits);
    mended.erase(0, firstKept == std::string::npos ? mended.size() : firstKept);
    if (mended == name)
        return true;
    name = std::move(mended);
    Prompt(ResourceString(kStringIllegalFileName), PromptButtons::Ok);
    return false;
}

bool CThemeCommon::SaveBitmapAsPng(const QImage& bitmap, const std::filesystem::path& path)
{
    return SaveImageFile(bitmap, path, ImageFormat::Png);
}

bool CThemeCommon::SaveBitmapAs(const QImage& bitmap, const std::filesystem::path& path, std::string_view mimeType)
{
    const auto format = ImageFormatFromMimeType(mimeType);
    return format && SaveImageFile(bitmap, path, *format);
}

bool CThemeCommon::SaveThumbnail(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                 const std::filesystem::path& targetFolder, std::string_view targetName, int width,
                                 int height)
{
    return SaveThumbnail(sourceFolder, sourceName, targetFolder, targetName, width, height, ImageFileUse::Kept);
}

bool CThemeCommon::SaveThumbnail(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                 const std::filesystem::path& targetFolder, std::string_view targetName, int width,
                                 int height, ImageFileUse use)
{
    const auto path = ResolveStoredName(sourceFolder, sourceName);
    const auto thumbnail = path ? LoadImageFileScaled(*path, width, height) : std::nullopt;
    return thumbnail && SaveNamed(thumbnail->image, targetFolder, targetName, thumbnail->format, use);
}

bool CThemeCommon::SaveImageScaledToFit(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                        const std::filesystem::path& targetFolder, std::string_view targetName,
                                        int boxWidth, int boxHeight, PixelSize* savedSize)
{
    // Measured from the header: an image too large to decode whole is read at the fitted size.
    const auto path = ResolveStoredName(sourceFolder, sourceName);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    if (size.width <= 0 || size.height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return false;
    const double w = size.width;
    const double h = size.height;
    const double exact = std::min(boxWidth / w, boxHeight / h);
    double scale = std::floor(exact * 100) / 100;
    // A far longer image than the box cuts its scale to nothing: the exact scale keeps it, and
    // the short side keeps at least one pixel.
    if (scale <= 0)
        scale = exact;
    const PixelSize fittedSize {std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale))};
    const auto fitted = LoadImageFileScaled(*path, fittedSize.width, fittedSize.height);
    if (!fitted || !SaveNamed(fitted->image, targetFolder, targetName, fitted->format))
        return false;
    if (savedSize)
        *savedSize = fittedSize;
    return true;
}

bool CThemeCommon::SaveImageOnCanvas(const std::filesystem::path& sourceFolder, std::string_view sourceName,
                                     const std::filesystem::path& targetFolder, std::string_view targetName,
                                     const std::filesystem::path& resourceFolder, int width, int height)
{
    const auto path = ResolveStoredName(sourceFolder, sourceName);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    auto canvas = LoadImageFile(resourceFolder / DataFolderNames::kTransparentCanvas);
    if (size.width <= 0 || size.height <= 0 || !canvas || width <= 0 || height <= 0)
        return false;
    const double w = size.width;
    const double h = size.height;
    const double scale = h >= w ? height / h : width / w;
    const int drawnWidth = static_cast<int>(w * scale);
    const int drawnHeight = static_cast<int>(h * scale);
    // An image too large to decode whole is read at the size it is drawn at.
    const auto source = FitsImageDecoder(size.width, size.height) ? LoadImageFile(*path)
                                                                  : LoadImageFileScaled(*path, drawnWidth, drawnHeight);
    if (!source)
        return false;
    QImage& board = canvas->image;
    {
        // A plain copy: the canvas pixels under the image are replaced, not blended.
        QPainter painter(&board);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(
            QRect((board.width() - drawnWidth) / 2, (board.height() - drawnHeight) / 2, drawnWidth, drawnHeight),
            source->image);
    }
    const QRect cut((board.width() - width) / 2, (board.height() - height) / 2, width, height);
    if (!board.rect().contains(cut))
        return false;
    return SaveNamed(board.copy(cut), targetFolder, targetName, source->format);
}

ImageImportResult CThemeCommon::ImportImageFile(std::string_view fileName, const std::filesystem::path& chosenPath,
                                                NonTouchImageRecord& image, const std::filesystem::path& targetFolder,
                                                const ImageImportClashPolicy& onClash)
{
    // The name is the chosen file's own name: one step, kept inside the target folder.
    if (!IsSafeStoredName(fileName) || fileName.find_first_of("/\\") != std::string_view::npos)
        return ImageImportResult::Failed;
    std::string storedName(fileName);
    auto target = ResolveStoredName(targetFolder, storedName);
    if (!SameFolder(chosenPath.parent_path(), targetFolder)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(chosenPath, error))
            return ImageImportResult::ChosenFileMissing;
        if (!CopyFile(chosenPath, *target, false)) {
            if (!std::filesystem::exists(*target, error))
                return ImageImportResult::Failed; // not a name clash: the folder cannot be written
            switch (onClash ? onClash() : ImageImportClash::Cancel) {
            case ImageImportClash::Replace:
                break;
            case ImageImportClash::KeepBoth:
                storedName = "copy-" + storedName;
                target = ResolveStoredName(targetFolder, storedName);
                break;
            case ImageImportClash::Cancel:
                return ImageImportResult::Cancelled;
            }
            if (!target || !CopyFile(chosenPath, *target, true))
                return ImageImportResult::Failed;
        }
    }

    const std::string formatName = GetImageFormatName(*target);
    const PixelSize size = GetImageSize(*target);
    image.type.Assign(formatName);
    image.src.Assign(storedName);
    image.width.AssignNumber(size.width);
    image.height.AssignNumber(size.height);
    return ImageImportResult::Imported;
}

bool CThemeCommon::OpenWithShell(std::string_view target)
{
    return CurrentShellOpener().Open(target);
}
