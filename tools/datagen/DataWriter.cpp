#include "DataWriter.h"

#include "Platform/AtomicFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

std::string Encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string EncodePng(const QImage& image)
{
    // Quality 30 gives zlib level 6 in Qt's PNG writer: small files, written quickly.
    return Encode(image, "png", 30);
}

std::filesystem::path CDataWriter::Prepare(const std::filesystem::path& relative)
{
    const std::filesystem::path path = m_root / relative;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        Fail("Can not create " + path.parent_path().string() + ": " + error.message());
    return path;
}

void CDataWriter::WriteBytes(const std::filesystem::path& relative, std::string_view bytes)
{
    const std::filesystem::path path = Prepare(relative);
    if (!WriteFileAtomically(path, bytes))
        Fail("Can not write " + path.string());
}

void CDataWriter::WritePng(const std::filesystem::path& relative, const QImage& image)
{
    const std::string bytes = EncodePng(image);
    if (bytes.empty())
        Fail("Can not encode " + relative.string());
    else
        WriteBytes(relative, bytes);
}

void CDataWriter::WriteJpeg(const std::filesystem::path& relative, const QImage& image)
{
    const std::string bytes = Encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", 90);
    if (bytes.empty())
        Fail("Can not encode " + relative.string());
    else
        WriteBytes(relative, bytes);
}

void CDataWriter::MakeFolder(const std::filesystem::path& relative)
{
    std::error_code error;
    std::filesystem::create_directories(m_root / relative, error);
    if (error)
        Fail("Can not create " + (m_root / relative).string() + ": " + error.message());
}

void CDataWriter::Fail(const std::string& message)
{
    std::lock_guard lock(m_mutex);
    if (m_failure.empty())
        m_failure = message;
}

bool CDataWriter::Failed() const
{
    std::lock_guard lock(m_mutex);
    return !m_failure.empty();
}

std::string CDataWriter::FirstFailure() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}

void CDataWriter::AddToSheet(const std::string& group, const std::string& name, const QImage& image)
{
    // The sheet shows pictures small; keeping them small keeps the generator's memory low.
    const QImage small = image.width() > 120 || image.height() > 160
                             ? image.scaled(120, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : image;
    std::lock_guard lock(m_mutex);
    m_sheet[group][name] = small;
}

std::map<std::string, std::map<std::string, QImage>> CDataWriter::SheetPictures() const
{
    std::lock_guard lock(m_mutex);
    return m_sheet;
}
