// Whole runs of REFL through the scripted console: each scenario is a key
// script (name.keys) with the transcript it must produce (name.transcript,
// UTF-8 as the scripted console writes it) and, where the run prints, the
// printer bytes (name.printer: the code page 866 bytes shown as UTF-8, one
// paper line per line; every line on the paper must end in CR LF).
//
// How the expected files were checked. A first draft came from the
// program; then every line was read against the dialogue as the program's
// description gives it: each text with its trailing blanks, each field width
// and rounding, which rows are erased and reused (wait lines, pauses, the
// blank line after each prompt), the form feed line at each clearing of a
// screen that holds something (the print permission, the end of the report;
// none when the second sheet is refused), and the offered value of every
// prompt on each pass. Two checks were scripted outside the tree: one
// measures every chart row of the expected files (the "*" of a feed row in
// column INT(F * 40 + 16.5) + 1, of a printed feed row in INT(F * 40 + 17.5),
// of a pattern row in INT(value * 40 + 30.5) with ":" in column 30, the
// aperture bars of INT(A * 20 + 0.5) + 1 asterisks, decibels against the
// value, no row beyond 80 columns); the other evaluates the formulas anew in
// the extended format with single-precision storage and compares every
// result line and every pattern row of the transcripts with it. The pages
// of the long runs were worked out by hand: from the 24th point the header
// is drawn over row 1 after each row, so every row that reaches row 1 is
// covered and the header is what leaves the screen; 51 points at the lower
// bound leave the first point, 28 header lines, and points 30 to 51 below
// them; 84 points leave the first point, 61 header lines and points 63 to 84.
// No draft line differed from the description.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cp866.h"
#include "program_main.h"
#include "reflector.h"

namespace refl {
namespace {

const std::filesystem::path kScenarios = REFL_SCENARIO_DIR;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The printer bytes as the expected files hold them; a line end other than
// CR LF is reported.
std::string printerAsText(const std::string& bytes, std::string& badLineEnd) {
  std::string lf;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        lf += '\n';
        ++i;
      } else {
        badLineEnd = "a CR without LF at byte " + std::to_string(i);
      }
    } else if (c == '\n') {
      badLineEnd = "a LF without CR at byte " + std::to_string(i);
    } else {
      lf += c;
    }
  }
  return dialogue::cp866ToUtf8(lf);
}

// The first line where two texts differ, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, el));
    const bool moreA = static_cast<bool>(std::getline(a, al));
    if (!moreE && !moreA) return "texts differ only in the last line end";
    if (!moreE || !moreA || el != al)
      return "line " + std::to_string(line) + "\n  expected: [" + (moreE ? el : "<end>") +
             "]\n  actual:   [" + (moreA ? al : "<end>") + "]";
  }
}

class Scenario : public testing::TestWithParam<const char*> {};

TEST_P(Scenario, TranscriptAndPrinterAsExpected) {
  const std::string name = GetParam();
  const std::string keys = readFile(kScenarios / (name + ".keys"));
  const dialogue::ScriptedResult result = dialogue::runScripted(reflIdentity(), runReflector, keys);
  EXPECT_EQ(result.status, 0);
  const std::string transcript = readFile(kScenarios / (name + ".transcript"));
  EXPECT_TRUE(result.transcript == transcript) << firstDifference(transcript, result.transcript);
  const std::filesystem::path printerFile = kScenarios / (name + ".printer");
  std::string badLineEnd;
  const std::string printed = printerAsText(result.printer, badLineEnd);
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
                                         "fractional_answers"),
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
  EXPECT_EQ(printerAsText(readFile(printerFile), badLineEnd),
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
