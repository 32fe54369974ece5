// Threads that start with every signal blocked, so that a signal of the
// run always reaches the main thread (whose waits and writes it must
// interrupt). A thread the system refuses (a process limit) is no error:
// the work is done with fewer threads, and standard error says so once.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <thread>

namespace platform {

// The thread, or nothing when the system cannot start one (`work` is then
// not run).
std::optional<std::thread> tryQuietThread(std::function<void()> work);

// The thread; when refused, `work` is done here before the return and
// the thread returned is not joinable.
std::thread quietThread(std::function<void()> work);

// Joins `thread` when it runs.
void joinIfRunning(std::thread& thread);

// The program named in the notice of a refused thread ("refl").
void setProgramName(std::string_view name);

}  // namespace platform
