#include "results/runner.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/quiet_threads.h"
#include "platform/signal_registry.h"
#include "platform/write_all.h"

namespace results {

namespace {

// A signal that ends a sweep (SIGTERM, SIGINT, SIGHUP) is noted here: no
// run starts after it, the record being written is finished, and the
// program then ends by that signal.
volatile sig_atomic_t gStopSignal = 0;
constexpr int kStoppingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void noteStop(int sig) { gStopSignal = sig; }

// What a failed write of standard output tells: nothing when the reader
// has gone away (head -1 has all it wanted), the status still says so.
std::string outputFailure(const std::error_code& failure) {
  if (failure == std::errc::broken_pipe) return {};
  return "standard output: " + failure.message();
}
bool stopRequested() { return gStopSignal != 0; }

// What the threads share: the next index to take, the texts done and not
// yet written (a ring of `window` slots), and the first failed run.
class OrderedRuns {
 public:
  OrderedRuns(std::size_t count, std::size_t window)
      : count_(count), window_(window), slots_(window) {}

  // A worker: takes indexes while they fit in the window.
  void work(const RunText& run) {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        space_.wait(lock,
                    [&] { return stopped_ || next_ >= count_ || next_ < written_ + window_; });
        if (stopped_ || next_ >= count_ || next_ > failed_ || stopRequested()) return;
        index = next_++;
      }
      Slot slot;
      try {
        slot.text = run(index);
      } catch (const std::exception& fault) {
        slot.fault = fault.what();
      } catch (...) {
        slot.fault = "an unknown fault";
      }
      std::lock_guard lock(mutex_);
      if (slot.fault) failed_ = std::min(failed_, index);
      slots_[index % window_] = std::move(slot);
      slots_[index % window_].done = true;
      if (index == written_) ready_.notify_one();
    }
  }

  // The writer: the texts in order, each ready prefix in one write.
  int write(const Sink& sink, std::string& error) {
    std::string batch;
    while (written_ < count_ && !stopRequested()) {
      std::optional<std::string> fault;
      std::size_t faultIndex = 0;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return slots_[written_ % window_].done || finishedEarly(); });
        if (!slots_[written_ % window_].done) break;
        batch.clear();
        while (written_ < count_ && slots_[written_ % window_].done) {
          Slot& slot = slots_[written_ % window_];
          if (slot.fault) {
            fault = std::move(slot.fault);
            faultIndex = written_;
            stopped_ = true;
            break;
          }
          batch += slot.text;
          slot = Slot();
          ++written_;
        }
        space_.notify_all();
      }
      if (!batch.empty())
        if (const std::error_code failure = sink(batch)) {
          stop();
          error = outputFailure(failure);
          return 1;
        }
      if (fault) {
        space_.notify_all();
        error = "run " + std::to_string(faultIndex + 1) + ": " + *fault;
        return 1;
      }
    }
    return 0;
  }

  // Every worker has returned before the next text was done (a signal
  // stopped them).
  bool finishedEarly() const { return workers_ == 0 && stopRequested(); }
  void workerLeft() {
    std::lock_guard lock(mutex_);
    --workers_;
    ready_.notify_one();
  }
  void workerCame() { ++workers_; }

  void stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    space_.notify_all();
  }

 private:
  struct Slot {
    bool done = false;
    std::string text;
    std::optional<std::string> fault;
  };

  const std::size_t count_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable space_;  // a slot has been freed
  std::condition_variable ready_;  // the next text to write is done
  std::vector<Slot> slots_;
  std::size_t next_ = 0;
  std::size_t written_ = 0;
  std::size_t failed_ = static_cast<std::size_t>(-1);
  bool stopped_ = false;
  int workers_ = 0;
};

}  // namespace

unsigned everyCore() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace {

Sink descriptor(int fd) {
  return [fd](std::string_view text) -> std::error_code {
    std::size_t written = 0;
    int error = platform::writeAll(fd, text, &written, stopRequested);
    // Stopped by a signal: the record being written is finished, the rest
    // dropped.
    if (error == EINTR && stopRequested() && written > 0 && text[written - 1] != '\n') {
      const std::size_t end = text.find('\n', written);
      error = platform::writeAll(
          fd, text.substr(written, end == std::string_view::npos ? std::string_view::npos
                                                                 : end + 1 - written));
    }
    if (error == EINTR && stopRequested()) error = 0;
    if (error != 0) return {error, std::generic_category()};
    return {};
  };
}

}  // namespace

Sink standardOutput() { return descriptor(1); }
Sink standardError() { return descriptor(2); }

int runInOrder(std::size_t count, const RunText& run, const Sink& sink,
               const RunnerOptions& options, std::string& error) {
  if (!options.header.empty())
    if (const std::error_code failure = sink(options.header)) {
      error = outputFailure(failure);
      return 1;
    }
  if (count == 0) return 0;
  const unsigned jobs = options.jobs == 0 ? everyCore() : options.jobs;
  const auto threads = static_cast<std::size_t>(std::min<std::size_t>(jobs, count));
  const std::size_t window = options.window ? options.window : 16 * threads;
  OrderedRuns runs(count, std::max(window, threads));
  std::vector<std::thread> workers;
  workers.reserve(threads);
  // A thread that the system refuses leaves the runs to fewer.
  for (std::size_t i = 0; i < threads; ++i) {
    runs.workerCame();
    auto worker = platform::tryQuietThread([&] {
      runs.work(run);
      runs.workerLeft();
    });
    if (!worker) {
      runs.workerLeft();
      break;
    }
    workers.push_back(std::move(*worker));
  }
  int status = 0;
  if (workers.empty()) {
    // Not one: the runs one after the other here.
    for (std::size_t index = 0; index < count && !stopRequested(); ++index) {
      std::string text;
      try {
        text = run(index);
      } catch (const std::exception& fault) {
        error = "run " + std::to_string(index + 1) + ": " + fault.what();
        return 1;
      }
      if (const std::error_code failure = sink(text)) {
        error = outputFailure(failure);
        return 1;
      }
    }
  } else {
    status = runs.write(sink, error);
  }
  runs.stop();
  for (std::thread& worker : workers) worker.join();
  return status;
}

int runSweep(std::string_view program, const Sweep& sweep,
             const std::function<std::string(const Point&)>& run, const RunnerOptions& options,
             const Sink& sink) {
  return runSweep(
      program, sweep, [&run](const Point& point, std::size_t) { return run(point); }, options,
      sink);
}

int runUntilStopped(std::size_t count, const RunText& run, const Sink& sink,
                    const RunnerOptions& options, std::string& error) {
  platform::signals::installEndingHandlers();
  platform::signals::Diversion before[std::size(kStoppingSignals)];
  for (std::size_t i = 0; i < std::size(kStoppingSignals); ++i)
    before[i] = platform::signals::divert(kStoppingSignals[i], noteStop);
  const int status = runInOrder(count, run, sink, options, error);
  for (std::size_t i = 0; i < std::size(kStoppingSignals); ++i)
    platform::signals::divert(kStoppingSignals[i], before[i]);
  if (gStopSignal != 0) platform::signals::endBy(gStopSignal);
  return status;
}

int runSweep(std::string_view program, const Sweep& sweep,
             const std::function<std::string(const Point&, std::size_t index)>& run,
             const RunnerOptions& options, const Sink& sink) {
  std::string error;
  const int status = runUntilStopped(
      sweep.size(), [&](std::size_t index) { return run(sweep.at(index), index); }, sink, options,
      error);
  if (status != 0 && !error.empty())
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 error.c_str());
  return status;
}

}  // namespace results
