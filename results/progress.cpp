#include "results/progress.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace results {

namespace {

// "25 s", "3 min 20 s", "2 h 5 min".
std::string duration(double seconds) {
  const auto s = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
  char buffer[64];
  if (s < 60)
    std::snprintf(buffer, sizeof buffer, "%lld s", s);
  else if (s < 3600)
    std::snprintf(buffer, sizeof buffer, "%lld min %lld s", s / 60, s % 60);
  else
    std::snprintf(buffer, sizeof buffer, "%lld h %lld min", s / 3600, s % 3600 / 60);
  return buffer;
}

// Returns the cursor to the line's start and erases the line.
constexpr const char* kClear = "\r\033[K";

}  // namespace

double ProgressLine::steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ProgressLine::ProgressLine(std::string program, std::size_t total, Sink out, Clock clock,
                           double delay, double every)
    : program_(std::move(program)),
      total_(total),
      out_(std::move(out)),
      clock_(std::move(clock)),
      start_(clock_()),
      delay_(delay),
      every_(every) {}

ProgressLine::~ProgressLine() { finish(); }

std::string ProgressLine::text(std::string_view program, std::size_t done, std::size_t total,
                               double seconds) {
  const std::size_t left = total > done ? total - done : 0;
  std::string line = std::string(program) + ": " + std::to_string(done) + " of " +
                     std::to_string(total) + " runs, " + std::to_string(left) + " left";
  if (done > 0 && seconds > 0) {
    const double rate = static_cast<double>(done) / seconds;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, rate < 10 ? "%.2f" : rate < 100 ? "%.1f" : "%.0f", rate);
    line += ", " + std::string(buffer) + " runs/s, about " +
            duration(static_cast<double>(left) / rate) + " left";
  }
  return line;
}

void ProgressLine::advance() {
  std::lock_guard lock(mutex_);
  if (finished_) return;
  ++done_;
  const double now = clock_();
  if (now - start_ < delay_) return;
  if (shownAt_ >= 0 && now - shownAt_ < every_) return;
  shownAt_ = now;
  // A failed write of the line is no failure of the sweep.
  (void)out_(kClear + text(program_, done_, total_, now - start_));
}

void ProgressLine::finish() {
  std::lock_guard lock(mutex_);
  if (finished_) return;
  finished_ = true;
  if (shownAt_ >= 0) (void)out_(kClear);
}

std::unique_ptr<ProgressLine> progressOnStandardError(std::string program, std::size_t total) {
  if (::isatty(2) != 1) return nullptr;
  return std::make_unique<ProgressLine>(std::move(program), total, standardError());
}

}  // namespace results
