// Whole runs of RECT through the scripted console: each scenario is a key
// script (name.keys, the bytes of standard input) with the expected
// transcript (name.transcript, UTF-8, as standard output shows it) and the
// expected printer bytes (name.printer, written in UTF-8 with LF line ends;
// the printer receives code page 866 with CR LF).
//
//
// How the expected files were checked: docs/scenario-tests.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "dialogue/text/cp866.h"
#include "rect/rect_program.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_files.h"

namespace rect {
namespace {

using test_support::readFile;

std::string scenarioPath(const std::string& name, const char* suffix) {
  return std::string(RECT_SCENARIO_DIR) + "/" + name + suffix;
}

// The expected printer bytes: the UTF-8 file in code page 866, LF as CR LF.
std::string expectedPrinterBytes(const std::string& name) {
  const std::optional<std::string> bytes =
      test_support::printerBytes(readFile(scenarioPath(name, ".printer")));
  EXPECT_TRUE(bytes.has_value()) << name << ".printer is not code page 866 text";
  return bytes.value_or("");
}

void expectSameLines(const std::string& expected, const std::string& actual,
                     const std::string& what) {
  EXPECT_TRUE(expected == actual) << what << ": "
                                  << test_support::firstDifference(expected, actual);
}

class Scenario : public ::testing::TestWithParam<const char*> {};

TEST_P(Scenario, TranscriptAndPrinterAsExpected) {
  const std::string name = GetParam();
  // A scenario named english_... runs in English.
  const auto language =
      name.starts_with("english_") ? dialogue::Language::english : dialogue::Language::russian;
  const dialogue::ScriptedResult result = dialogue::runScripted(
      rectIdentity(), runRect, readFile(scenarioPath(name, ".keys")), false, language);
  test_support::writeDraft("RECT_SCENARIO_OUT", name, result.transcript, result.printer);
  EXPECT_EQ(result.status, 0);
  expectSameLines(readFile(scenarioPath(name, ".transcript")), result.transcript,
                  name + ".transcript");
  EXPECT_EQ(result.printer, expectedPrinterBytes(name)) << name << ".printer";
}

INSTANTIATE_TEST_SUITE_P(Rect, Scenario,
                         ::testing::Values("default_road", "new_variant", "entered_tables",
                                           "phase_errors", "long_patterns", "one_full_page",
                                           "fractional_answers", "help_keys",
                                           "english_default_road", "english_help_keys"));

// The program itself, driven through a pipe: the same default road.
TEST(Program, DefaultRoadThroughStandardInputAndAPrinterFile) {
  const std::string printerFile = ::testing::TempDir() + "rect_default_road.prn";
  const std::string transcriptFile = ::testing::TempDir() + "rect_default_road.out";
  std::remove(printerFile.c_str());
  const std::string command = std::string(RECT_BINARY) + " --printer " + printerFile + " < " +
                              scenarioPath("default_road", ".keys") + " > " + transcriptFile;
  ASSERT_EQ(std::system(command.c_str()), 0);
  expectSameLines(readFile(scenarioPath("default_road", ".transcript")), readFile(transcriptFile),
                  "default_road.transcript");
  EXPECT_EQ(readFile(printerFile), expectedPrinterBytes("default_road"));
}

// The key stream ends in the middle of the dialogue: the interrupt key.
TEST(Program, EndOfKeysEndsTheRunAsTheInterruptKey) {
  const dialogue::ScriptedResult result = dialogue::runScripted(rectIdentity(), runRect, "\n\n");
  EXPECT_EQ(result.status, 130);
  EXPECT_TRUE(result.printer.empty());
}

}  // namespace
}  // namespace rect
