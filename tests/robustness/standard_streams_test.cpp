// The standard streams at their limits: key input that never ends a
// sequence, standard input and output left non-blocking, and the text of
// --help and --version that cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "tests/robustness/key_scripts.h"
#include "tests/robustness/process_runner.h"
#include "tests/support/run_checks.h"

namespace robustness {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;  // the sanitizer keeps freed memory
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
#else
constexpr bool kMemoryMeasured = true;
#endif

ProcessRun refl(const std::string& keys, const std::string& name) {
  const std::string printer = freshDirectory(name) + "/printer.prn";
  return runProcess({{REFL_BINARY, "--printer", printer}, keys});
}

// "ESC [" and then only parameter bytes: the first 32 of them end as an
// other control key and the rest are typed; ten times the input takes no
// more memory. The keys come from a pipeline, so that the process measured
// holds none of them from the test.
TEST(HostileKeys, AnEndlessEscapeSequenceTakesFlatMemory) {
  if (!kMemoryMeasured) GTEST_SKIP() << "no memory measure under AddressSanitizer";
  const std::string printer = freshDirectory("endless-csi") + "/printer.prn";
  const std::string pipeline =
      "{ printf '\\033['; head -c \"$1\" /dev/zero | tr '\\0' 1; } | \"$0\" --printer \"$2\"";
  long peak[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::string size = i == 0 ? "1000000" : "10000000";
    const ProcessRun run =
        runProcess({{"/bin/sh", "-c", pipeline, REFL_BINARY, size, printer}, ""});
    EXPECT_EQ(run.status, 130);
    EXPECT_TRUE(endsWithBreak(run.out));
    peak[i] = run.peakKilobytes;
  }
  EXPECT_LT(peak[1] - peak[0], 4096) << peak[0] << " KB, then " << peak[1] << " KB";
}

// A stream left non-blocking is waited for: a pause in the keys is not
// their end, and a slow reader of the transcript does not end the run.
TEST(NonBlockingStreams, AreWaitedFor) {
  const std::string keys = reflLongRun().keys.text();
  const ProcessRun plain = refl(keys, "blocking");
  ASSERT_EQ(plain.status, 0);
  ProcessRequest pause{{REFL_BINARY, "--printer", freshDirectory("paused") + "/printer.prn"}, keys};
  pause.pauseAfter = 3;
  pause.pauseSeconds = 0.3;
  ProcessRequest slowReader{{REFL_BINARY, "--printer", freshDirectory("slow") + "/printer.prn"},
                            keys};
  slowReader.readDelaySeconds = 0.5;
  for (ProcessRequest* request : {&pause, &slowReader}) {
    request->nonBlocking = true;
    const ProcessRun run = runProcess(*request);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out == plain.out) << run.out.size() << " bytes of " << plain.out.size();
  }
}

TEST(InformationText, ThatCannotBeWrittenIsStatusOne) {
  for (const char* option : {"--help", "--version"}) {
    for (const Output output : {Output::deviceFull, Output::closed}) {
      ProcessRequest request{{REFL_BINARY, option}, ""};
      request.output = output;
      const ProcessRun run = runProcess(request);
      EXPECT_EQ(run.status, 1) << option;
      EXPECT_NE(run.err.find("cannot write to standard output"), std::string::npos)
          << option << ": " << run.err;
    }
  }
}

}  // namespace
}  // namespace robustness
