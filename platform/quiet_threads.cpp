#include "platform/quiet_threads.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "platform/write_all.h"

namespace platform {

namespace {

// A build without threads (the web page's) does its work on the caller's
// thread, and that is no news.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

std::string gProgram = "program";
std::atomic<bool> gTold{false};

void tellRefused(const std::system_error& error) {
  if (gTold.exchange(true)) return;
  const std::string line = gProgram + ": cannot start another thread (" + error.code().message() +
                           "): going on with fewer\n";
  writeAll(2, line);
}

}  // namespace

std::optional<std::thread> tryQuietThread(std::function<void()> work) {
  if (!kThreads) return std::nullopt;
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  std::optional<std::thread> thread;
  try {
    thread.emplace(std::move(work));
  } catch (const std::system_error& error) {
    tellRefused(error);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return thread;
}

std::thread quietThread(std::function<void()> work) {
  // Kept here, so that a refused thread leaves the work to be done.
  auto shared = std::make_shared<std::function<void()>>(std::move(work));
  if (auto thread = tryQuietThread([shared] { (*shared)(); })) return std::move(*thread);
  (*shared)();
  return {};
}

void joinIfRunning(std::thread& thread) {
  if (thread.joinable()) thread.join();
}

void setProgramName(std::string_view name) { gProgram = name; }

}  // namespace platform
