#include "Screens/ScreenRenderer.h"

#include "Data/ImageFile.h"

#include <QImage>

#include <system_error>

QImage NewScreenImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (!image.isNull())
        image.fill(0xFF000000u);
    return image;
}

bool SaveScreenImage(const QImage& image, const std::filesystem::path& folder, std::string_view fileName)
{
    if (image.isNull() || folder.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return SaveImageFile(image, folder / fileName, ImageFormat::Png, ImageFileUse::Regenerated);
}

bool SavePreviewImage(const QImage& image, const std::filesystem::path& resourceFolder, std::string_view fileName)
{
    return !resourceFolder.empty() && SaveScreenImage(image, resourceFolder / "Preview", fileName);
}

CImageWriteBatch::Write SaveScreenImageLater(CImageWriteBatch& batch, const QImage& image,
                                             const std::filesystem::path& folder, std::string_view fileName)
{
    // An empty folder would put the file in the working folder: it is a failed write instead.
    if (folder.empty())
        return batch.Save(QImage(), {});
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return batch.Save(image, folder / fileName);
}

CImageWriteBatch::Write SavePreviewImageLater(CImageWriteBatch& batch, const QImage& image,
                                              const std::filesystem::path& resourceFolder, std::string_view fileName)
{
    return SaveScreenImageLater(batch, image, resourceFolder.empty() ? resourceFolder : resourceFolder / "Preview",
                                fileName);
}
