#include "results/parameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace results {
namespace {

// A small program: a number, a menu, a step and a table whose length the
// menu decides (n + 1 values).
const ParameterTable& table() {
  static const ParameterTable parameters = {
      {"a", Kind::number, 0.1f, 4, 1.3f, "", {}},
      {"n", Kind::whole, 1, 3, 1, "", {}},
      {"step", Kind::step, 0.5f, 10, 0, "", {}},
      {"t", Kind::table, 0, 1, 0, "",
       [](const Point& point) { return static_cast<std::size_t>(point.number("n")) + 1; }},
  };
  return parameters;
}

std::string tableFile(const std::string& name, const std::string& text) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path) << text;
  return path;
}

std::string refusal(const std::vector<std::string>& sets, const PointCheck& check = {}) {
  try {
    parseSettings(table(), sets, check);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(Settings, BadSettingsNameTheParameterAndWhatItAllows) {
  const std::string two = tableFile("results-two.txt", "0.5\n1\n");
  const std::string bad = tableFile("results-bad.txt", "0.5\n# a comment\nx\n");
  const std::string big = tableFile("results-big.txt", "0.5\n2\n");
  const struct {
    std::vector<std::string> sets;
    std::string message;
  } cases[] = {
      {{"b=1"}, "--set b=1: unknown parameter b; the parameters are a, n, step, t"},
      {{"a"}, "--set a: NAME=VALUE or NAME=FROM:TO:STEP is asked for"},
      {{"=1"}, "--set =1: NAME=VALUE or NAME=FROM:TO:STEP is asked for"},
      {{"a=x"}, "--set a=x: not a number; a is a number from 0.1 to 4"},
      {{"a="}, "--set a=: not a number; a is a number from 0.1 to 4"},
      {{"a=1,5"}, "--set a=1,5: not a number; a is a number from 0.1 to 4"},
      {{"a=nan"}, "--set a=nan: not a number; a is a number from 0.1 to 4"},
      {{"a=inf"}, "--set a=inf: not a number; a is a number from 0.1 to 4"},
      {{"a=1e39"}, "--set a=1e39: out of bounds; a is a number from 0.1 to 4"},
      {{"a=4.01"}, "--set a=4.01: out of bounds; a is a number from 0.1 to 4"},
      {{"a=0.09999"}, "--set a=0.09999: out of bounds; a is a number from 0.1 to 4"},
      {{"n=1.5"}, "--set n=1.5: out of bounds; n is one of 1, 2, 3"},
      {{"step=automatic"},
       "--set step=automatic: not a number; step is auto or a number from 0.5 to 10"},
      {{"a=1", "a=2"}, "--set a=2: given twice; a is a number from 0.1 to 4"},
      {{"a=1:2"}, "--set a=1:2: FROM:TO:STEP of numbers is asked for; a is a number from 0.1 to 4"},
      {{"a=1:2:x"},
       "--set a=1:2:x: FROM:TO:STEP of numbers is asked for; a is a number from 0.1 to 4"},
      {{"a=1:2:0"},
       "--set a=1:2:0: the step of a sweep must be above 0; a is a number from 0.1 to 4"},
      {{"a=1:2:-1"},
       "--set a=1:2:-1: the step of a sweep must be above 0; a is a number from 0.1 to 4"},
      {{"a=2:1:0.5"}, "--set a=2:1:0.5: TO is below FROM; a is a number from 0.1 to 4"},
      {{"a=3:5:0.5"}, "--set a=3:5:0.5: 4.5 is out of bounds; a is a number from 0.1 to 4"},
      {{"n=1:3:0.5"}, "--set n=1:3:0.5: 1.5 is out of bounds; n is one of 1, 2, 3"},
      {{"a=0.1:4:1e-7"}, "--set a=0.1:4:1e-7: more than 1000000 runs; a is a number from 0.1 to 4"},
      {{"a=0.1:4:0.001", "step=0.5:10:0.01"},
       "--set step=0.5:10:0.01: the sweeps make 3709851 runs or more, more than 1000000; step is "
       "auto or a number from 0.5 to 10"},
      {{"t=/nonexistent/t.txt"},
       "--set t=/nonexistent/t.txt: cannot read /nonexistent/t.txt: No such file or directory; t "
       "is a file of numbers from 0 to 1, one a line (# comments and blank lines allowed)"},
      {{"t=" + bad},
       "--set t=" + bad + ": " + bad +
           " line 3: \"x\" is not a number; t is a file "
           "of numbers from 0 to 1, one a line (# comments and blank lines allowed)"},
      {{"t=" + big},
       "--set t=" + big + ": " + big +
           " line 2: \"2\" is out of bounds; t is a file "
           "of numbers from 0 to 1, one a line (# comments and blank lines allowed)"},
      {{"n=2", "t=" + two},
       "--set t=" + two + ": " + two +
           " holds 2 values where 3 are asked "
           "for; t is a file of numbers from 0 to 1, one a line (# comments and "
           "blank lines allowed)"},
      {{"t=" + two, "n=1:3:1"},
       "--set t=" + two + ": " + two +
           " holds 2 values where 3 are "
           "asked for (run 2); t is a file of numbers from 0 to 1, one a "
           "line (# comments and blank lines allowed)"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.sets), c.message) << c.sets.front();
}

TEST(Settings, StartUpValuesAndSingleValues) {
  const std::string path = tableFile("results-table.txt", "# feed\n\n 0.25 \n1 # edge\n");
  const Sweep sweep = parseSettings(table(), {"step=auto", "a=+2.5e-1", "t=" + path});
  ASSERT_EQ(sweep.size(), 1u);
  const Point point = sweep.at(0);
  EXPECT_EQ(point.number("a"), 0.25f);
  EXPECT_EQ(point.number("n"), 1.0f);
  EXPECT_TRUE(point.value("step").automatic);
  ASSERT_TRUE(point.value("t").table);
  EXPECT_EQ(*point.value("t").table, (std::vector<float>{0.25f, 1.0f}));

  const Point defaults = parseSettings(table(), {}).at(0);
  EXPECT_EQ(defaults.number("a"), 1.3f);
  EXPECT_TRUE(defaults.value("step").automatic);
  EXPECT_FALSE(defaults.value("t").table);
  EXPECT_FALSE(parseSettings(table(), {"step=2"}).at(0).value("step").automatic);
}

std::vector<float> sweepOf(const std::string& setting) {
  const Sweep sweep = parseSettings(table(), {setting});
  std::vector<float> values;
  for (std::size_t i = 0; i < sweep.size(); ++i) values.push_back(sweep.at(i).number("a"));
  return values;
}

TEST(Settings, SweepGridIsFromPlusIStepRoundedToFloat) {
  // 0.1 + 2 * 0.1 is 0.30000000000000004 in double, 0.3f once stored.
  EXPECT_EQ(sweepOf("a=0.1:0.3:0.1"), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(sweepOf("a=0.1:0.35:0.1"), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // TO is reached within a millionth of the step, not beyond.
  EXPECT_EQ(sweepOf("a=1:1.9999996:0.5"), (std::vector<float>{1, 1.5f, 2}));
  EXPECT_EQ(sweepOf("a=1:1.999999:0.5"), (std::vector<float>{1, 1.5f}));
  EXPECT_EQ(sweepOf("a=2:2:0.5"), (std::vector<float>{2}));
  // Each value comes from FROM + i * STEP, not from adding the step again.
  const std::vector<float> fine = sweepOf("a=0.1:4:0.001");
  ASSERT_EQ(fine.size(), 3901u);
  EXPECT_EQ(fine[3000], static_cast<float>(0.1 + 3000 * 0.001));
  EXPECT_EQ(fine.back(), 4.0f);
  // Two sweeps at the most runs allowed are accepted.
  EXPECT_EQ(parseSettings(table(), {"a=1:1.999:0.001", "step=1:1.999:0.001"}).size(), 1000000u);
}

TEST(Settings, CombinationsVaryTheLastSweepFastest) {
  const Sweep sweep = parseSettings(table(), {"n=1:3:1", "step=auto", "a=0.5:1:0.5"});
  ASSERT_EQ(sweep.size(), 6u);
  std::vector<std::pair<float, float>> order;
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    const Point point = sweep.at(i);
    order.emplace_back(point.number("n"), point.number("a"));
    EXPECT_TRUE(point.value("step").automatic);
  }
  EXPECT_EQ(order, (std::vector<std::pair<float, float>>{
                       {1, 0.5f}, {1, 1}, {2, 0.5f}, {2, 1}, {3, 0.5f}, {3, 1}}));
}

TEST(Settings, CheckBetweenParametersNamesTheFirstFaultyPoint) {
  int calls = 0;
  const PointCheck limit = [&calls](const Point& point) -> std::optional<std::string> {
    ++calls;
    if (point.number("a") > point.number("n"))
      return "--set a: " + shortest(point.number("a")) +
             " is above n=" + shortest(point.number("n"));
    return std::nullopt;
  };
  EXPECT_EQ(refusal({"n=3:1:1"}, limit), "--set n=3:1:1: TO is below FROM; n is one of 1, 2, 3");
  EXPECT_EQ(calls, 0);  // a refused setting comes before any check
  EXPECT_EQ(refusal({"n=1:3:1", "a=0.5:2.5:1"}, limit), "--set a: 1.5 is above n=1");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(refusal({"n=3", "a=0.5:2.5:1"}, limit), "accepted");
  // A sweep long enough to be checked on several threads at once: faults
  // near its end and in its first third, the first in sweep order is named.
  const PointCheck late = [](const Point& point) -> std::optional<std::string> {
    const float a = point.number("a");
    if (a > 0.9f || (a > 0.3f && a < 0.30002f)) return "--set a: " + shortest(a);
    return std::nullopt;
  };
  EXPECT_EQ(refusal({"a=0.1:1.099999:0.000001"}, late), "--set a: 0.300001");
}

TEST(Settings, ShortestTextReadsBackAsTheSameFloat) {
  EXPECT_EQ(shortest(0.1f), "0.1");
  EXPECT_EQ(shortest(3194.856f), "3194.856");
  EXPECT_EQ(shortest(1e-8f), "1e-08");
  EXPECT_EQ(shortest(10.0f), "10");
}

}  // namespace
}  // namespace results
