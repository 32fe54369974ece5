// Whole runs of RECT through the scripted console: each scenario is a key
// script (name.keys, the bytes of standard input) with the expected
// transcript (name.transcript, UTF-8, as standard output shows it) and the
// expected printer bytes (name.printer, written in UTF-8 with LF line ends;
// the printer receives code page 866 with CR LF).
//
// How the expected files were checked: a first draft came from the program.
// Every line of it was then read against the description of the dialogue:
// the order of the texts and their bytes (each text of the sources compared
// mechanically with the quoted texts of the description), the empty lines,
// the column of every item placed by column (13, 15, 16, 17, 18, 21, 38,
// 50, 55), the prompt " [value ] ? " with the typed answer, the blank rows
// left by erased wait lines and pauses, where each row lands after
// scrolling (from the 24th chart row on the header is rewritten on line 1,
// so the rows that stood there leave the screen as copies of the header:
// rows 2 to 12 of the 34-row chart and rows 2 to 29 of the 51-row chart),
// the form-feed lines of the clearings around the report, and the final
// screen. Then a second model of the whole dialogue, written separately
// from the description (a line-level screen with the fit rule, scrolling,
// clearing and the final screen, the printer with its column counter, the
// field patterns and the plain number text with their own rounding code, and
// the numbers recomputed by a separate program with the same single
// precision rounding points), replayed every key script; its transcripts and
// printer pages agree with these files byte for byte. The ":" of the zero
// was checked to appear on the screen only from star column 23 on and on
// the printer from column 22 on (rows 12, 17 and 18 degrees of the default
// road). The fractional answers were checked at every threshold: kind 2.5
// (analytic, kind 2) and 1.5 (kind 2, not 1), the result menu 1.5 (the
// pattern, not the title page), the step mode 1.5 (forced) and 1.49
// (automatic), a forced step 1.195 taken to 1.20, the chart menu 1.5
// (repeat, then offered as 1.5) and 1.49 (go on, then offered to the other
// plane), the decision menu 1.5 and 2.49 (report) and 2.5 (farewell), and
// the yes/no questions refusing 1.5 and 1.01. Trailing blanks were
// checked in the printer files, where they are kept (the transcript drops
// them by definition).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cp866.h"
#include "program_main.h"
#include "rect_program.h"

namespace rect {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string scenarioPath(const std::string& name, const char* suffix) {
  return std::string(RECT_SCENARIO_DIR) + "/" + name + suffix;
}

// The expected printer bytes: the UTF-8 file in code page 866, LF as CR LF.
std::string expectedPrinterBytes(const std::string& name) {
  const std::optional<std::string> bytes =
      dialogue::utf8ToCp866(readFile(scenarioPath(name, ".printer")));
  EXPECT_TRUE(bytes.has_value()) << name << ".printer is not code page 866 text";
  std::string out;
  for (const char c : bytes.value_or("")) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Line by line, so that a failure names the first line that differs.
void expectSameLines(const std::string& expected, const std::string& actual,
                     const std::string& what) {
  const auto want = splitLines(expected);
  const auto got = splitLines(actual);
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
    ASSERT_EQ(want[i], got[i]) << what << ", line " << i + 1;
  ASSERT_EQ(want.size(), got.size()) << what << ": number of lines";
  EXPECT_EQ(expected, actual) << what;
}

// RECT_SCENARIO_OUT=dir writes what the program produced, for a new draft.
void keepDraft(const std::string& name, const dialogue::ScriptedResult& result) {
  const char* dir = std::getenv("RECT_SCENARIO_OUT");
  if (dir == nullptr) return;
  std::ofstream(std::string(dir) + "/" + name + ".transcript", std::ios::binary)
      << result.transcript;
  std::string printer = dialogue::cp866ToUtf8(result.printer);
  std::string lf;
  for (const char c : printer)
    if (c != '\r') lf += c;
  std::ofstream(std::string(dir) + "/" + name + ".printer", std::ios::binary) << lf;
}

class Scenario : public ::testing::TestWithParam<const char*> {};

TEST_P(Scenario, TranscriptAndPrinterAsExpected) {
  const std::string name = GetParam();
  const dialogue::ScriptedResult result =
      dialogue::runScripted(rectIdentity(), runRect, readFile(scenarioPath(name, ".keys")));
  keepDraft(name, result);
  EXPECT_EQ(result.status, 0);
  expectSameLines(readFile(scenarioPath(name, ".transcript")), result.transcript,
                  name + ".transcript");
  EXPECT_EQ(result.printer, expectedPrinterBytes(name)) << name << ".printer";
}

INSTANTIATE_TEST_SUITE_P(Rect, Scenario,
                         ::testing::Values("default_road", "new_variant", "entered_tables",
                                           "phase_errors", "long_patterns", "one_full_page",
                                           "fractional_answers"));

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
