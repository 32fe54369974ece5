// The runs of a sweep spread over threads, their texts written in sweep
// order as soon as each prefix of them is complete.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "results/parameters.h"

namespace results {

// Where the texts go: returns the error of a failed write (empty: written).
using Sink = std::function<std::error_code(std::string_view text)>;

// Standard output, written in full (short writes and EINTR taken care of);
// each call is one flush.
Sink standardOutput();
// The same for standard error.
Sink standardError();

// One run: its text (a JSON line, a CSV row, with its LF). Called from
// several threads at once, so it must not share what it changes.
using RunText = std::function<std::string(std::size_t index)>;

struct RunnerOptions {
  unsigned jobs = 0;       // threads; 0: every core
  std::size_t window = 0;  // texts held at most; 0: 16 for each thread
  std::string header;      // written first (a CSV header line)
};

// Runs `run` for 0 .. count-1 and writes the texts in that order. Returns 0,
// or 1 with `error` set: "standard output: No space left on device" for a
// failed write (empty when the reader has gone away), "run 7: ..." for a
// run that threw (the texts before it are written; no later one is).
int runInOrder(std::size_t count, const RunText& run, const Sink& sink,
               const RunnerOptions& options, std::string& error);

// runInOrder for a program's whole output: SIGTERM, SIGINT and SIGHUP start
// no further run, the record being written is finished, and the program
// then ends by that signal.
int runUntilStopped(std::size_t count, const RunText& run, const Sink& sink,
                    const RunnerOptions& options, std::string& error);

// The same over the points of a sweep, to standard output unless another
// sink is given; a failure is written on standard error as
// "PROGRAM: error".
int runSweep(std::string_view program, const Sweep& sweep,
             const std::function<std::string(const Point&)>& run, const RunnerOptions& options,
             const Sink& sink = standardOutput());
// The same with each run's place in the sweep (from 0) beside its point.
int runSweep(std::string_view program, const Sweep& sweep,
             const std::function<std::string(const Point&, std::size_t index)>& run,
             const RunnerOptions& options, const Sink& sink = standardOutput());

// The threads that jobs 0 means.
unsigned everyCore();

}  // namespace results
