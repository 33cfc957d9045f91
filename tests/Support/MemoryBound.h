#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>

// Runs body in a child process whose address space may grow by at most bytes beyond what it
// holds when it starts (so that it works beside a sanitizer's large reservations too), and gives
// body's result; -1 when the child did not end normally. A test of a reader that once took
// gigabytes from a small file runs the reader this way, so that a fault that comes back fails the
// test instead of taking the machine's memory.
inline int RunUnderMemoryBound(std::uint64_t bytes, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        unsigned long long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%llu", &pages) != 1)
            ::_exit(125);
        std::fclose(statm);
        const rlimit limit {static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + bytes), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(126);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How far the largest resident size of any finished child of this process rose above this
// process's own largest, in bytes (a child starts with the pages of its parent).
inline std::uint64_t PeakChildResidentGrowth()
{
    rusage children {};
    rusage self {};
    ::getrusage(RUSAGE_CHILDREN, &children);
    ::getrusage(RUSAGE_SELF, &self);
    return children.ru_maxrss > self.ru_maxrss ? static_cast<std::uint64_t>(children.ru_maxrss - self.ru_maxrss) * 1024
                                               : 0;
}
