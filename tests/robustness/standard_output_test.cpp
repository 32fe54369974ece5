// A standard output that cannot be written, in scripted mode: full
// (/dev/full), closed, a pipe whose reader has gone, and a reader that
// takes the first line and ends (head -1). The program ends with status 1:
// no crash, no waiting for keys it no longer needs, and no output for each
// row it would have written; standard error says why in one line, except
// to a reader that has gone away, which has had all it wanted.
#include <gtest/gtest.h>

#include <string>

#include "tests/robustness/key_scripts.h"
#include "tests/robustness/process_runner.h"

namespace robustness {
namespace {

struct Program {
  const char* name;
  const char* binary;
  std::string shortRun;
  std::string longRun;  // over a megabyte of transcript between two keys
};

Program refl() { return {"refl", REFL_BINARY, reflDefaultReport(), reflLongRun().keys.text()}; }
Program rect() { return {"rect", RECT_BINARY, rectDefaultReport(), rectLongRun().keys.text()}; }

class StandardOutput : public testing::TestWithParam<Program (*)()> {};

void expectQuietEnd(const ProcessRun& run, const char* what, const std::string& err = "") {
  EXPECT_FALSE(run.timedOut) << what;
  EXPECT_EQ(run.status, 1) << what;
  EXPECT_EQ(run.err, err) << what;
}

TEST_P(StandardOutput, CannotBeWritten) {
  const Program program = GetParam()();
  const std::string printer = freshDirectory(program.name) + "/printer.prn";
  for (const std::string* keys : {&program.shortRun, &program.longRun}) {
    for (const Output output : {Output::deviceFull, Output::closed, Output::readerGone}) {
      ProcessRequest request{{program.binary, "--printer", printer}, *keys};
      request.output = output;
      request.timeLimitSeconds = 30;
      const std::string why =
          std::string(program.name) + ": cannot write the screen to standard output: ";
      expectQuietEnd(runProcess(request),
                     output == Output::deviceFull ? "/dev/full"
                     : output == Output::closed   ? "closed"
                                                  : "reader gone",
                     output == Output::deviceFull ? why + "No space left on device\n"
                     : output == Output::closed   ? why + "Bad file descriptor\n"
                                                  : "");
    }
  }
}

// Piped into head -1: head takes the first line and ends while the program
// waits for its next key; the output after that key cannot be written.
TEST_P(StandardOutput, PipedIntoHead) {
  const Program program = GetParam()();
  const std::string printer = freshDirectory(program.name) + "/printer.prn";
  const std::string pipeline = "\"$0\" --printer \"$1\" | head -1; exit \"${PIPESTATUS[0]}\"";
  ProcessRequest request{{"/bin/bash", "-c", pipeline, program.binary, printer}, program.shortRun};
  request.pauseAfter = 2;
  request.pauseSeconds = 0.5;
  const ProcessRun run = runProcess(request);
  expectQuietEnd(run, "head -1");
  EXPECT_EQ(run.out, "\n");  // the first row of the title page is blank

  // A reader that ends in the middle of a long chart, where the rows are
  // written in pieces between two keys.
  const std::string middle =
      "\"$0\" --printer \"$1\" | head -c 100000 >/dev/null; exit \"${PIPESTATUS[0]}\"";
  ProcessRequest chart{{"/bin/bash", "-c", middle, program.binary, printer}, program.longRun};
  chart.timeLimitSeconds = 30;
  expectQuietEnd(runProcess(chart), "head -c 100000");
}

INSTANTIATE_TEST_SUITE_P(Programs, StandardOutput, testing::Values(&refl, &rect),
                         [](const testing::TestParamInfo<Program (*)()>& programInfo) {
                           return std::string(programInfo.param == &refl ? "Refl" : "Rect");
                         });

}  // namespace
}  // namespace robustness
