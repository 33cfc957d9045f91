#include "Data/ImageWriteBatch.h"

#include "Data/ImageFile.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {

// A screen writes at most a handful of pictures at once, and the machine is shared with the
// program's other work (the export converts on every core): a few workers are enough.
constexpr int kMostWorkers = 4;

QThreadPool& WritePool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMostWorkers));
        return true;
    }();
    (void)sized;
    return pool;
}

} // namespace

CImageWriteBatch::~CImageWriteBatch()
{
    for (const std::shared_future<bool>& write : m_writes)
        write.wait();
}

CImageWriteBatch::Write CImageWriteBatch::Save(const QImage& image, std::filesystem::path path)
{
    auto task = std::make_shared<std::packaged_task<bool()>>([image, path = std::move(path)] {
        return SaveImageFile(image, path, ImageFormat::Png, ImageFileUse::Regenerated);
    });
    m_writes.push_back(task->get_future().share());
    WritePool().start([task] { (*task)(); });
    return m_writes.size() - 1;
}

bool CImageWriteBatch::Succeeded(Write write) const
{
    return write < m_writes.size() && m_writes[write].get();
}

bool CImageWriteBatch::Wait() const
{
    bool succeeded = true;
    for (const std::shared_future<bool>& write : m_writes)
        succeeded = write.get() && succeeded;
    return succeeded;
}
