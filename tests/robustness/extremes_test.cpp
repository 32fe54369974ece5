// The extremes of the input ranges, run whole through the scripted console.
// These runs show and print far too many rows to keep as expected files, so
// each test checks the structure instead: the run ends at the farewell, no
// row shows nan or inf, and the pattern rows shown on the screen, kept for
// the redisplay and printed on paper are the same in number as the angle
// grid gives (0, step, 2 step, ... accumulated in single precision up to the
// last angle). From the 24th point of a chart on, the header is drawn over
// the top row after each row, so such a row leaves the screen as a header
// line: the rows shown are the pattern lines plus the header lines beyond
// the one each chart starts with.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text/cp866.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"
#include "tests/robustness/key_scripts.h"
#include "tests/support/run_checks.h"
#include "tests/support/scripted_run.h"

namespace robustness {
namespace {

inline constexpr std::string_view kReflHeaderStart = "  УГOЛ  Д.H.    ДБ   +---+---0---+---+";
inline constexpr std::string_view kRectHeaderStart = "  УГOЛ  Д.H.    ДБ  0---+---+---+---+";
inline constexpr std::string_view kFeedEntryStart = "ПPИ TETA =";
inline constexpr std::string_view kUnnormalisedTitle = "PACCЧИTЫBAЮ Д.H. БEЗ HOPMИPOBKИ.";

dialogue::ScriptedResult runRefl(const Keys& keys) {
  return dialogue::runScripted(refl::reflIdentity(), refl::runReflector, keys.text());
}
dialogue::ScriptedResult runRect(const Keys& keys) {
  return dialogue::runScripted(rect::rectIdentity(), rect::runRect, keys.text());
}

// "##.### ##.### ###.#" (REFL) and "###.## ##.### ###.#" (RECT) at the
// start of a line.
const std::regex kReflRow(R"(^[ \d]\d\.\d{3} [ \-\d][\-\d]\.\d{3} [ \-\d]{2}[\-\d]\.\d( .*)?$)");
const std::regex kRectRow(R"(^[ \d]{2}\d\.\d\d [ \-\d][\-\d]\.\d{3} [ \-\d]{2}[\-\d]\.\d( .*)?$)");

std::vector<std::string> screenLines(std::string_view transcript) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < transcript.size()) {
    const std::size_t end = transcript.find('\n', start);
    lines.emplace_back(transcript.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// The paper lines (CR LF ends each), as UTF-8.
std::vector<std::string> paperLines(const std::string& printer) {
  std::string text = dialogue::cp866ToUtf8(printer);
  std::string lf;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return screenLines(lf);
}

int countRows(const std::vector<std::string>& lines, const std::regex& row) {
  int count = 0;
  for (const std::string& line : lines) count += std::regex_match(line, row);
  return count;
}

int countStarting(const std::vector<std::string>& lines, std::string_view start) {
  int count = 0;
  for (const std::string& line : lines) count += line.rfind(start, 0) == 0;
  return count;
}

struct ReflExtreme {
  const char* radiusToWavelength;
  const char* radiusToFocus;
  const char* feedKind;
  const char* exponent;  // empty: the offered M
};

class ReflExtremes : public testing::TestWithParam<ReflExtreme> {};

// Both ends of R0/lambda with both ends of R0/F, feed kinds 1 and 2, M at
// its limit; the automatic step; the report printed.
TEST_P(ReflExtremes, RunShowsAndPrintsEveryPoint) {
  const ReflExtreme c = GetParam();
  Keys keys;
  keys(c.radiusToWavelength)(c.radiusToFocus).enter()(c.feedKind)(c.exponent);
  keys.enter(2)("1").enter();  // the two pauses, the efficiency menu, the automatic step
  const int points = reflAutomaticPoints(std::stof(c.radiusToWavelength));
  keys.enter(pagePauses(points) + 1)("4").enter(2)("5");
  const dialogue::ScriptedResult run = runRefl(keys);
  ASSERT_EQ(runFault(run, kReflStars), "") << run.transcript;
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> screen = screenLines(run.transcript);
  EXPECT_EQ(countRows(screen, kReflRow), points);
  EXPECT_EQ(countRows(paperLines(run.printer), kReflRow), points);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ReflExtremes,
    testing::Values(ReflExtreme{"0.1", "0.1", "1", ""}, ReflExtreme{"0.1", "4", "1", ""},
                    ReflExtreme{"500", "0.1", "1", ""}, ReflExtreme{"500", "4", "1", ""},
                    ReflExtreme{"0.1", "0.1", "2", "1844"}, ReflExtreme{"500", "0.1", "1", "1844"},
                    ReflExtreme{"0.1", "4", "2", "3"}, ReflExtreme{"500", "4", "1", "1"}));

// The smallest forced step of R0/lambda = 500 (0.004), kept by an empty
// answer after R0/lambda becomes 1.2: 100 / 1.2 degrees in steps of 0.004,
// over twenty thousand points, shown page by page, shown again from the
// stored values, and printed in full.
TEST(ReflLongPatterns, SmallestForcedStepKeptFromALargerAperture) {
  const LongRun planned = reflLongRun();
  const int first = planned.first;
  const int second = planned.second;
  ASSERT_GT(second, 20000);
  const Keys& keys = planned.keys;
  const dialogue::ScriptedResult run = runRefl(keys);
  ASSERT_EQ(runFault(run, kReflStars), "");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> screen = screenLines(run.transcript);
  const int charts = 3;
  EXPECT_EQ(countRows(screen, kReflRow) + countStarting(screen, kReflHeaderStart) - charts,
            first + 2 * second);
  const std::vector<std::string> paper = paperLines(run.printer);
  EXPECT_EQ(countRows(paper, kReflRow), second);
  EXPECT_EQ(countStarting(paper, kReflHeaderStart), 1);
}

// Kind 3 tables: every value 999999 on the finest table step that a kind 1
// pass leaves (a tenth of the half-angle of R0/F = 0.1, about 0.57 degrees,
// so over 300 entries up to 180 degrees), and the step 10 that is larger
// than that half-angle. Surplus answers fall to the pauses and are then
// refused by the efficiency menu, so the script need not know the count.
TEST(ReflKindThreeTables, LargestValuesOnTheFinestAndTheCoarsestStep) {
  Keys keys;
  keys.enter()("0.1").enter(2).enter().enter(2)("2");  // kind 1, then new data
  keys.enter(3)("3").enter()("180")("999999", 400)("1").enter(2);
  keys("4").enter(2)("1");  // printed; main menu 1: new data
  keys.enter(3)("3")("10")("90")("999999", 12)("1").enter(2)("4").enter(2)("5");
  const dialogue::ScriptedResult run = runRefl(keys);
  ASSERT_EQ(runFault(run, kReflStars), "");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> screen = screenLines(run.transcript);
  const int entries = countStarting(screen, kFeedEntryStart);
  EXPECT_GT(entries, 300 + 10);
  EXPECT_LE(entries, 361 + 10);
  EXPECT_EQ(countRows(paperLines(run.printer), kReflRow), 2 * reflAutomaticPoints(10));
}

// Checks a whole RECT run whose planes had `points` each in every chart:
// the un-normalised rows, the normalised rows (with their headers) and the
// printed rows.
void expectRectCharts(const dialogue::ScriptedResult& run, const std::vector<int>& planePoints,
                      int printedPoints) {
  ASSERT_EQ(runFault(run, kRectStars), "");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> screen = screenLines(run.transcript);
  int total = 0;
  for (const int points : planePoints) total += 2 * points;  // un-normalised and normalised
  const int charts = 2 * static_cast<int>(planePoints.size());
  EXPECT_EQ(countRows(screen, kRectRow) + countStarting(screen, kRectHeaderStart) - charts, total);
  EXPECT_EQ(countStarting(screen, kUnnormalisedTitle), static_cast<int>(planePoints.size()));
  EXPECT_EQ(countRows(paperLines(run.printer), kRectRow), printedPoints);
}

TEST(RectExtremes, SmallestAndLargestSizesWithBothSteps) {
  const int small = rectAutomaticPoints(0.1f);
  const int large = rectAutomaticPoints(500);
  const int smallForced = gridPoints(2.7f, 90);                   // 60 -> 2.7
  const int largeForced = gridPoints(0.01f, rectLastAngle(500));  // 0.012 -> 0.01
  Keys keys;
  rectPlane(keys, "0.1", "");
  rectPlane(keys, "500", "");
  keys.enter();
  rectChart(keys, small);
  rectChart(keys, large);
  keys("1");
  rectPlane(keys, "", "");
  rectPlane(keys, "", "");
  keys.enter();
  rectChart(keys, smallForced, "2", "2.7");
  rectChart(keys, largeForced, "2", "0.01");
  keys("2").enter(2)("3");
  expectRectCharts(runRect(keys), {small, large, smallForced, largeForced},
                   smallForced + largeForced);
}

// Kind 3 tables of 999999 in both planes, then the phase errors at both
// ends of their bounds.
TEST(RectExtremes, LargestTableValuesAndPhaseErrors) {
  const int points = rectAutomaticPoints(10);
  Keys keys;
  rectPlane(keys, "", "3", "999999");
  rectPlane(keys, "", "3", "999999");
  keys.enter();
  rectChart(keys, points);
  rectChart(keys, points);
  keys("1");
  rectPlane(keys, "", "1", "", "-999999");
  rectPlane(keys, "", "1", "", "999999");
  keys.enter();
  rectChart(keys, points);
  rectChart(keys, points);
  keys("2").enter(2)("3");
  expectRectCharts(runRect(keys), {points, points, points, points}, 2 * points);
}

// The smallest forced step of size 500 (0.01), kept by an empty answer
// after the size becomes 2.22: 90 degrees in steps of 0.01 in both planes,
// nine thousand points each, every one shown twice and printed.
TEST(RectLongPatterns, SmallestForcedStepKeptFromALargerAperture) {
  const LongRun planned = rectLongRun();
  const int first = planned.first;
  const int second = planned.second;
  ASSERT_GT(second, 8000);
  const Keys& keys = planned.keys;
  expectRectCharts(runRect(keys), {first, first, second, second}, 2 * second);
}

}  // namespace
}  // namespace robustness
