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

} // namespace

void TuneAllocatorForLargeImageBuffers()
{
    (void)mallopt(M_MMAP_THRESHOLD, int(kHeapBufferBytes));
    (void)mallopt(M_TOP_PAD, int(kHeapBufferBytes));
}
