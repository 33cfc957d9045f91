#pragma once

// Pictures the designer makes again whenever they are needed (ImageFileUse::Regenerated PNGs),
// encoded and written on a few worker threads while the caller draws the next one. A write's file
// is complete, and its result known, once Succeeded or Wait returned; read a file back only then.

#include <QImage>

#include <cstddef>
#include <filesystem>
#include <future>
#include <vector>

class CImageWriteBatch {
public:
    using Write = std::size_t; // a write's number in its batch, from 0

    CImageWriteBatch() = default;
    // Waits for the writes still running: no worker outlives the batch.
    ~CImageWriteBatch();
    CImageWriteBatch(const CImageWriteBatch&) = delete;
    CImageWriteBatch& operator=(const CImageWriteBatch&) = delete;

    // Starts writing the image as SaveImageFile(image, path, ImageFormat::Png,
    // ImageFileUse::Regenerated) does, and returns at once. The image is shared, not copied (a
    // copy is made only while a painter draws on it), so the caller may go on drawing on its own.
    // A null image or an empty path is a failed write.
    Write Save(const QImage& image, std::filesystem::path path);
    // Waits for one write; true when it succeeded.
    [[nodiscard]] bool Succeeded(Write write) const;
    // Waits for every write started so far; true when each one succeeded.
    [[nodiscard]] bool Wait() const;

private:
    std::vector<std::shared_future<bool>> m_writes;
};
