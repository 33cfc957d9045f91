#pragma once
// The allocator's settings for a program that encodes large images on many threads at once.
// They hold for the whole process, so only a program's start-up sets them (before its threads
// start), never a library on its way.

// Keeps image-sized buffers (a few MB) in the allocator's heaps for the next image instead of
// mapping and unmapping each one, and grows a heap in large steps. Call at start-up, before any
// thread starts.
void TuneAllocatorForLargeImageBuffers();
