#include "plots/parallel.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/quiet_threads.h"

namespace plots::detail {

namespace {

constexpr std::size_t kLeastPerThread = 40;
constexpr unsigned kMostThreads = 12;

}  // namespace

std::vector<double> valuesAt(const std::function<double(double)>& f,
                             const std::vector<double>& xs) {
  return valuesAt(std::vector<std::function<double(double)>>{f}, xs).front();
}

std::vector<std::vector<double>> valuesAt(const std::vector<std::function<double(double)>>& fs,
                                          const std::vector<double>& xs) {
  std::vector<std::vector<double>> out(fs.size());
  std::vector<std::pair<std::size_t, std::size_t>> tasks;  // (function, x)
  for (std::size_t f = 0; f < fs.size(); ++f) {
    if (!fs[f]) continue;
    out[f].resize(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) tasks.emplace_back(f, i);
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts =
      std::clamp<std::size_t>(tasks.size() / kLeastPerThread, 1, std::min(cores, kMostThreads));
  // Interleaved, so that each thread takes its share of every function.
  auto run = [&](std::size_t part) {
    for (std::size_t t = part; t < tasks.size(); t += parts)
      out[tasks[t].first][tasks[t].second] = fs[tasks[t].first](xs[tasks[t].second]);
  };
  std::vector<std::thread> threads;
  for (std::size_t part = 1; part < parts; ++part)
    threads.push_back(platform::quietThread([&run, part] { run(part); }));
  run(0);
  for (std::thread& t : threads) platform::joinIfRunning(t);
  return out;
}

}  // namespace plots::detail
