// Runs a built program as its own process: the keys on its standard input
// (all at once, one byte per write, or with a pause in the middle), its
// standard output captured, sent to /dev/full, closed, or a pipe whose
// reader has already gone; standard error captured; a time limit after
// which the process is killed; its peak memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace robustness {

enum class Output {
  capture,     // a pipe read by the test
  deviceFull,  // /dev/full: every write fails with "no space"
  closed,      // no standard output at all
  readerGone,  // a pipe whose read end is closed before the program starts
};

struct ProcessRequest {
  std::vector<std::string> argv;  // argv[0] is the path of the program
  std::string input;
  bool oneBytePerWrite = false;
  // The first `pauseAfter` bytes of the input, a pause, then the rest.
  std::size_t pauseAfter = std::string::npos;
  double pauseSeconds = 0;
  Output output = Output::capture;
  // Standard input and a captured standard output opened non-blocking.
  bool nonBlocking = false;
  // A slow reader: the captured output is first read after this long.
  double readDelaySeconds = 0;
  double timeLimitSeconds = 120;
  std::string directory{};                 // the working directory, when not empty
  std::vector<std::string> environment{};  // "NAME=value" added to the environment
  int signal = 0;                          // sent to the program `signalAfterSeconds`
  double signalAfterSeconds = 0;           // after its start
  // The time of the signal counts from the first output read instead, so
  // that a slow start on a loaded machine cannot outrun it.
  bool signalAfterFirstOutput = false;
};

struct ProcessRun {
  int status = -1;  // the exit status; 128 + n after signal n
  std::string out;
  std::string err;
  bool timedOut = false;
  long peakKilobytes = 0;  // the largest resident set of the process
  double seconds = 0;      // from the start to the end of the program
};

ProcessRun runProcess(const ProcessRequest& request);

// A key script as a C string literal, for a failure message.
std::string quoted(const std::string& bytes);

// A fresh empty directory under the temporary directory.
std::string freshDirectory(const std::string& name);

}  // namespace robustness
