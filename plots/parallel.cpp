#include "parallel.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <thread>

namespace plots::detail {

namespace {

// A thread created while every signal is blocked here inherits the mask.
std::thread quietThread(std::function<void()> work) {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  std::thread t(std::move(work));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return t;
}

constexpr std::size_t kLeastPerThread = 40;
constexpr unsigned kMostThreads = 8;

}  // namespace

std::vector<double> valuesAt(const std::function<double(double)>& f,
                             const std::vector<double>& xs) {
  std::vector<double> out(xs.size());
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts =
      std::clamp<std::size_t>(xs.size() / kLeastPerThread, 1, std::min(cores, kMostThreads));
  auto run = [&](std::size_t part) {
    for (std::size_t i = part * xs.size() / parts; i < (part + 1) * xs.size() / parts; ++i)
      out[i] = f(xs[i]);
  };
  std::vector<std::thread> threads;
  for (std::size_t part = 1; part < parts; ++part)
    threads.push_back(quietThread([&run, part] { run(part); }));
  run(0);
  for (std::thread& t : threads) t.join();
  return out;
}

void both(const std::function<void()>& a, const std::function<void()>& b) {
  std::thread t = quietThread(a);
  b();
  t.join();
}

}  // namespace plots::detail
