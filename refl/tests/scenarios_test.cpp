// Whole runs of REFL through the scripted console: each scenario is a key
// script (name.keys) with the transcript it must produce (name.transcript,
// UTF-8 as the scripted console writes it) and, where the run prints, the
// printer bytes (name.printer: the code page 866 bytes shown as UTF-8, one
// paper line per line; every line on the paper must end in CR LF).
//
// How the expected files were checked: docs/scenario-tests.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogue/text/cp866.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_files.h"

namespace refl {
namespace {

const std::filesystem::path kScenarios = REFL_SCENARIO_DIR;

using test_support::firstDifference;
using test_support::printerText;
using test_support::readFile;

class Scenario : public testing::TestWithParam<const char*> {};

TEST_P(Scenario, TranscriptAndPrinterAsExpected) {
  const std::string name = GetParam();
  const std::string keys = readFile(kScenarios / (name + ".keys"));
  // A scenario named english_... runs in English.
  const auto language =
      name.starts_with("english_") ? dialogue::Language::english : dialogue::Language::russian;
  const dialogue::ScriptedResult result =
      dialogue::runScripted(reflIdentity(), runReflector, keys, false, language);
  test_support::writeDraft("REFL_SCENARIO_OUT", name, result.transcript, result.printer);
  EXPECT_EQ(result.status, 0);
  const std::string transcript = readFile(kScenarios / (name + ".transcript"));
  EXPECT_TRUE(result.transcript == transcript) << firstDifference(transcript, result.transcript);
  const std::filesystem::path printerFile = kScenarios / (name + ".printer");
  std::string badLineEnd;
  const std::string printed = printerText(result.printer, &badLineEnd);
  EXPECT_EQ(badLineEnd, "");
  const std::string expectedPrinted =
      std::filesystem::exists(printerFile) ? readFile(printerFile) : std::string();
  EXPECT_TRUE(printed == expectedPrinted) << firstDifference(expectedPrinted, printed);
}

// fractional_answers takes every menu at its thresholds: feed kinds 1.4,
// 2.6, 1.5 and a kept 1.5; the efficiency menu 0.4 (refused), 2.5, 1.6, 1.5
// and 2.6; the step mode 1.5 (forced); the main menu 1.5, 2.5 and 1.49; the
// readiness question 1.5, which prints the first sheet only.
INSTANTIATE_TEST_SUITE_P(Refl, Scenario,
                         testing::Values("default_road", "menus", "kind2_edge", "kind3_tables",
                                         "exponent_kept", "blockage", "forced_lower_bound",
                                         "many_points", "small_and_large_apertures",
                                         "fractional_answers", "help_keys", "english_default_road",
                                         "english_help_keys"),
                         [](const testing::TestParamInfo<const char*>& scenario) {
                           return std::string(scenario.param);
                         });

// The program itself, through its command line: the default road with the
// printer on a file gives the same transcript and the same printer bytes.
TEST(Program, DefaultRoadThroughTheCommandLine) {
  const std::filesystem::path printerFile =
      std::filesystem::temp_directory_path() / "refl_scenario_printer.prn";
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / "refl_scenario_transcript.txt";
  std::filesystem::remove(printerFile);
  const std::string command = std::string(REFL_BINARY) + " --printer " + printerFile.string() +
                              " <" + (kScenarios / "default_road.keys").string() + " >" +
                              output.string();
  const int status = std::system(command.c_str());
  ASSERT_NE(status, -1);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile(output), readFile(kScenarios / "default_road.transcript"));
  std::string badLineEnd;
  EXPECT_EQ(printerText(readFile(printerFile), &badLineEnd),
            readFile(kScenarios / "default_road.printer"));
  std::filesystem::remove(printerFile);
  std::filesystem::remove(output);
}

// A printer that cannot be opened ends the run at the first line of the
// report with the fatal stop of the report's stage; the end of the keys in
// the middle of the dialogue is the interrupt key.
TEST(Program, FailuresEndTheRunWithTheirStatus) {
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / "refl_scenario_fatal.txt";
  const std::string command = std::string(REFL_BINARY) + " --printer /dev/refl-no-such-port <" +
                              (kScenarios / "default_road.keys").string() + " >" + output.string();
  const int status = std::system(command.c_str());
  ASSERT_NE(status, -1);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string transcript = readFile(output);
  EXPECT_NE(transcript.find("ECTЬ- 1, HET- 2.    [ 1 ] ?\n\n\n"
                            "Device unavailable in module REFL     at address 0008:"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("\n\nHit any key to return to system\n"), std::string::npos);
  std::filesystem::remove(output);

  const dialogue::ScriptedResult cut = dialogue::runScripted(reflIdentity(), runReflector, "\n\n");
  EXPECT_EQ(cut.status, 130);
  EXPECT_EQ(cut.printer, "");
}

}  // namespace
}  // namespace refl
