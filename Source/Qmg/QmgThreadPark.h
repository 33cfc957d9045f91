#pragma once
// Threads kept for the process, for the encoders' parallel work (the LZ search's lookahead, an
// export's encode workers). A task runs on a parked thread that is idle, or on a new one when
// none is; when the task ends the thread waits for the next one instead of ending. A thread that
// ends gives its stack back to the system, which flushes the TLB of every core that runs a thread
// of the process, the cores still encoding among them; a park pays that never, and a later
// encode pays no thread start either.
//
// Every task given runs at once on a thread of its own, so tasks may wait for one another.

#include <functional>
#include <future>

// Runs task on a parked thread. The future is ready once the task has ended; invalid when no
// thread could be made (the task is then not run).
std::future<void> QmgRunOnParkedThread(std::function<void()> task);
// Threads parked now, idle or running a task.
int QmgParkedThreads();
