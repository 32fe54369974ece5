// Compute mode and --export through the built programs: refused settings,
// the order of a sweep over threads, CSV, and a scripted run whose
// transcript --export leaves as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "modes/tests/support.h"

namespace modes {
namespace {

using namespace modes::testing;

const std::string kRefl = REFL_BINARY;
const std::string kRect = RECT_BINARY;

TEST(ComputeCommandLine, RefusedSettingsNameTheParameterAndWhatItAllows) {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/five", "1\n2\n3\n4\n5\n");
  struct Case {
    std::string program, arguments, message;
  };
  const Case cases[] = {
      {kRefl, "--set frequency=3", "unknown parameter frequency"},
      {kRefl, "--set r0_f=1,3", "r0_f is a number from 0.1 to 4"},
      {kRefl, "--set r0_f=nan", "not a number"},
      {kRefl, "--set r0_lambda=inf", "not a number"},
      {kRefl, "--set blockage=0.6", "blockage is a number from 0 to 0.5"},
      {kRefl, "--set feed=2.5", "feed is 1"},
      {kRefl, "--set m=14", "m=14: above the limit of the geometry at r0_f=1.3"},
      {kRefl, "--strict --set m=10 --set r0_f=1:2:0.1",
       "m=10: above the limit of the geometry at r0_f=1.6"},
      // Out of its bounds at every point of the sweep.
      {kRefl, "--set m=14 --set r0_f=1.3:2:0.1",
       "m=14: above the limit of the geometry at r0_f=1.3"},
      {kRefl, "--set step=1.5", "from 0.2 to 1 at r0_lambda=10"},
      {kRefl, "--set r0_f=1:2:0", "the step of a sweep must be above 0"},
      {kRefl, "--set r0_lambda=1:500:0.0001", "more than 1000000"},
      {kRefl, "--set feed=3 --set feed_table=" + dir + "/missing", "cannot read"},
      {kRefl, "--set feed=3 --set feed_step=10 --set feed_end=90 --set feed_table=" + dir + "/five",
       "holds 5 values where 10 are asked for"},
      {kRect, "--set e.size=0", "e.size is a number from 0.1 to 500"},
      {kRect, "--set h.step=2", "h.step is auto or a number from 0.6 to 1.2 at h.size=10"},
      {kRect, "--set e.kind=3 --set e.table=" + dir + "/five", "holds 5 values where 11"},
      {kRect, "--set e.phase=1e7", "e.phase is a number from -999999 to 999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Shell run = shell(c.program + " --compute " + c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  std::filesystem::remove_all(dir);
}

TEST(ComputeCommandLine, SweepsKeepTheirOrderOverThreadsAndGiveCsv) {
  const std::string sweep = " --compute --set r0_f=0.5:1.3:0.2 --set blockage=0:0.1:0.05";
  const Shell one = shell(kRefl + sweep + " --jobs 1");
  const Shell many = shell(kRefl + sweep + " --jobs 4");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, many.out);
  ASSERT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 15);
  // The last --set varies fastest; the values are FROM + i STEP as floats.
  const std::size_t first = one.out.find('\n') + 1;
  const results::Json second = parsed(one.out.substr(first, one.out.find('\n', first) - first));
  EXPECT_EQ(second["inputs"]["r0_f"].get<float>(), 0.5f);
  EXPECT_EQ(second["inputs"]["blockage"].get<float>(), 0.05f);

  const Shell csv = shell(kRect + " --compute --format csv --set e.phase=0:360:180");
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, 20), "e.size,e.kind,e.delt");
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 4);
}

// The fields of one CSV line (no quoted commas in the inputs).
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

TEST(ComputeCommandLine, AParameterARunDoesNotUseIsEmptyInCsvAsItIsNullInJson) {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/eleven", "1\n1\n1\n1\n1\n0.9\n0.8\n0.7\n0.6\n0.5\n0.4\n");
  writeFile(dir + "/ten", "1\n0.9\n0.8\n0.7\n0.6\n0.5\n0.4\n0.3\n0.2\n0.1\n");
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {kRefl, {"feed_step", "feed_end", "feed_table"}},
      {kRefl + " --set feed=3 --set feed_step=10 --set feed_end=90 --set feed_table=" + dir +
           "/ten",
       {"m"}},
      {kRect + " --set h.kind=3 --set h.table=" + dir + "/eleven", {"e.table", "h.delta", "h.m"}},
  };
  for (const auto& [command, unused] : cases) {
    SCOPED_TRACE(command);
    const Shell json = shell(command + " --compute");
    const Shell csv = shell(command + " --compute --format csv");
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    const results::Json inputs = parsed(json.out)["inputs"];
    const std::size_t end = csv.out.find('\n');
    const std::vector<std::string> header = csvFields(csv.out.substr(0, end));
    const std::vector<std::string> row =
        csvFields(csv.out.substr(end + 1, csv.out.find('\n', end + 1) - end - 1));
    for (const auto& [name, value] : inputs.items()) {
      const auto column = std::find(header.begin(), header.end(), name);
      ASSERT_NE(column, header.end()) << name;
      const std::string& field = row[static_cast<std::size_t>(column - header.begin())];
      const bool notUsed = std::find(unused.begin(), unused.end(), name) != unused.end();
      EXPECT_EQ(value.is_null(), notUsed) << name;
      EXPECT_EQ(field.empty(), notUsed) << name << "=" << field;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(ComputeCommandLine, ExportLeavesTheTranscriptAsItIs) {
  const std::string keys = "\n\n\n\n\n\n\n1\n1\n\n3\n\n5\n";  // the pattern, a recall, the end
  const std::string dir = temporaryFolder() + "/new/out";
  const Shell without = shell(kRefl, keys);
  const Shell with = shell(kRefl + " --export " + dir, keys);
  EXPECT_EQ(with.status, 0) << with.err;
  EXPECT_EQ(with.out, without.out);
  EXPECT_EQ(with.err, without.err);
  for (const char* file :
       {"refl-1.json", "refl-1-feed.csv", "refl-1-aperture.csv", "refl-1-pattern.csv"})
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + file)) << file;
  EXPECT_NE(fileText(dir + "/refl-1.json").find("\"beam\""), std::string::npos);

  const std::string rectKeys = "\n\n\n\n\n\n\n\n\n\n1\n1\n1\n1\n1\n3\n";
  const Shell rectWithout = shell(kRect, rectKeys);
  const Shell rectWith = shell(kRect + " --export " + dir, rectKeys);
  EXPECT_EQ(rectWith.out, rectWithout.out);
  for (const char* file :
       {"rect-1.json", "rect-1-distribution.csv", "rect-1-e-pattern.csv", "rect-1-h-pattern.csv"})
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + file)) << file;

  // A folder that cannot be made: refused before anything is shown.
  // Each CSV has its description beside it: the program, its version and
  // the inputs of the run that the table is of (the last table's are the
  // variant's record's).
  struct Described {
    std::string program, record;
    std::vector<std::string> tables;
  };
  const Described described[] = {
      {kRefl, "refl-1.json", {"refl-1-feed.csv", "refl-1-aperture.csv", "refl-1-pattern.csv"}},
      {kRect,
       "rect-1.json",
       {"rect-1-distribution.csv", "rect-1-e-pattern.csv", "rect-1-h-pattern.csv"}},
  };
  for (const Described& files : described) {
    const std::string version = shell(files.program + " --version").out;
    const results::Json inputs = parsed(fileText(dir + "/" + files.record))["inputs"];
    ASSERT_FALSE(inputs.empty());
    for (const std::string& table : files.tables) {
      const std::string csv = fileText(dir + "/" + table);
      EXPECT_TRUE(csv.starts_with("angle_deg,") || csv.starts_with("r,"))
          << table << " begins with its header";
      const results::Json about = parsed(fileText(dir + "/" + table + ".json"));
      const std::string program = about["program"];
      EXPECT_EQ(program + " " + about["version"].get<std::string>() + "\n", version) << table;
      EXPECT_EQ(about["file"], table);
      // The inputs as the table was made: a pattern step that was not yet
      // chosen is not among them.
      for (const auto& [name, value] : inputs.items())
        if (about["inputs"].contains(name))
          EXPECT_EQ(about["inputs"][name], value) << table << " " << name;
        else
          EXPECT_TRUE(name.ends_with("step")) << table << " lacks " << name;
    }
    EXPECT_EQ(parsed(fileText(dir + "/" + files.tables.back() + ".json"))["inputs"], inputs);
  }

  const Shell refused = shell(kRefl + " --export " + dir + "/refl-1.json/x", keys);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("refl: "), std::string::npos);
  std::filesystem::remove_all(std::filesystem::path(dir).parent_path().parent_path());
}

TEST(ComputeCommandLine, HelpNamesComputeModeOptions) {
  for (const std::string& program : {kRefl, kRect}) {
    const Shell help = shell(program + " --help");
    for (const char* option : {"--compute", "--set", "--format", "--jobs", "--export", "--plot"})
      EXPECT_NE(help.out.find(option), std::string::npos) << program << " " << option;
  }
}

}  // namespace
}  // namespace modes
