#pragma once
// The allocator's settings for a program that encodes large images on many threads at once.
// They hold for the whole process, so only a program's start-up sets them (before its threads
// start), never a library on its way.

// Keeps image-sized buffers (a few MB) in the allocator's heaps for the next image instead of
// mapping and unmapping each one, grows a heap in large steps, and shares a few heaps among all
// the threads, so that what the heaps keep does not grow with the threads that encoded. Call at
// start-up, before any thread starts.
void TuneAllocatorForLargeImageBuffers();
