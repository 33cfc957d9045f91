#include "Platform/AllocatorTuning.h"

#include <malloc.h>

#include <cstddef>

namespace {

// Buffers up to this size are taken from the allocator's heaps and kept there, and a heap grows
// this much at a time. An export starts a thread per core, each with a heap of its own: left to
// its defaults the allocator maps every plane of every image afresh until it has seen one freed,
// and grows each heap in small steps, each of which stalls the other threads' page faults, so the
// first export of a process ran markedly slower than the next ones.
constexpr std::size_t kHeapBufferBytes = 4u << 20;

// The heaps the threads share. A heap keeps about kHeapBufferBytes of written pages at its top
// when its buffers are freed, ready for the next image. With a heap per thread, and the encode
// threads kept for the process, every export left another few threads' heaps holding that much,
// and a session's memory grew with each export towards that times the number of cores (past
// 100 MB after ten exports on 15 cores). A few heaps shared by all the threads keep the memory of
// a few images, whatever the number of cores: the export takes few, large buffers, and small ones
// come from each thread's own cache, so sharing costs it no measurable time. Two heaps made the
// first export of a process a few per cent slower; four let the largest showcase reach 90 MB.
constexpr int kHeaps = 3;

} // namespace

void TuneAllocatorForLargeImageBuffers()
{
    (void)mallopt(M_MMAP_THRESHOLD, int(kHeapBufferBytes));
    (void)mallopt(M_TOP_PAD, int(kHeapBufferBytes));
    (void)mallopt(M_ARENA_MAX, kHeaps);
}
