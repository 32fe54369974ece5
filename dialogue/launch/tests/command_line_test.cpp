#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogue {
namespace {

ParsedCommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "refl");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, RefusedLinesGiveTheirReason) {
  const struct {
    std::vector<const char*> arguments;
    const char* reason;
  } cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"-x"}, "unknown option -x"},
      {{"report.prn"}, "unexpected argument report.prn"},
      {{"--printer"}, "missing destination after --printer"},
      {{"--printer="}, "missing destination after --printer"},
      {{"--export"}, "missing directory after --export"},
      {{"--plot", ""}, "missing directory after --plot"},
      {{"--compute", "--set"}, "missing setting after --set"},
      {{"--compute", "--jobs"}, "missing number after --jobs"},
      {{"--strict=1"}, "--strict takes no value"},
      {{"--compute", "--format", "xml"}, "--format xml: json or csv is asked for"},
      {{"--plot", "p", "--plot-format", "gif"}, "--plot-format gif: svg, png or pdf is asked for"},
      {{"--plot-format", "png"}, "--plot-format goes with --plot DIR"},
      {{"--compute", "--jobs", "0"}, "--jobs 0: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "-2"}, "--jobs -2: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "2x"}, "--jobs 2x: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "1025"}, "--jobs 1025: a whole number from 1 to 1024 is asked for"},
      {{"--set", "r0_f=1"}, "--set goes with --compute"},
      {{"--format", "csv"}, "--format goes with --compute"},
      {{"--jobs", "2"}, "--jobs goes with --compute"},
      {{"--compute", "--strict"}, "--strict does not go with --compute"},
      {{"--compute", "--printer", "x.prn"}, "--printer does not go with --compute"},
      {{"--compute", "--export", "out"}, "--export does not go with --compute"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const char* argument : c.arguments) line += std::string(argument) + " ";
    EXPECT_EQ(parse(c.arguments).error, c.reason) << line;
  }
}

TEST(CommandLine, SoundLinesGiveTheirRecord) {
  ParsedCommandLine parsed = parse({"--printer", "a.prn", "--export=out", "--plot", "pics",
                                    "--plot-format", "pdf", "--strict", "--printer", "|lp"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.printer, "|lp");  // the last one given
  EXPECT_EQ(parsed.line.exportDir, "out");
  EXPECT_EQ(parsed.line.plotDir, "pics");
  EXPECT_EQ(parsed.line.plotFormat, PlotFormat::pdf);
  EXPECT_TRUE(parsed.line.strict);
  EXPECT_FALSE(parsed.line.compute);

  parsed = parse({"--compute", "--set", "r0_f=0.5:2:0.5", "--jobs", "3", "--set=m=4", "--format",
                  "csv", "--plot", "p"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.line.compute);
  EXPECT_EQ(parsed.line.sets, (std::vector<std::string>{"r0_f=0.5:2:0.5", "m=4"}));
  EXPECT_EQ(parsed.line.jobs, 3u);
  EXPECT_EQ(parsed.line.format, OutputFormat::csv);
  EXPECT_EQ(parsed.line.plotFormat, PlotFormat::svg);
  EXPECT_FALSE(parsed.line.printer);

  parsed = parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.line.printer || parsed.line.exportDir || parsed.line.plotDir);
  EXPECT_EQ(parsed.line.format, OutputFormat::json);
  EXPECT_EQ(parsed.line.jobs, 0u);
}

TEST(CommandLine, HelpAndVersionComeBeforeTheChecksBetweenOptions) {
  EXPECT_TRUE(parse({"--frobnicate", "--help"}).line.help);
  EXPECT_TRUE(parse({"--set", "x=1", "--version"}).line.version);
  EXPECT_EQ(parse({"--help", "--printer"}).error, "missing destination after --printer");
}

TEST(CommandLine, HelpNamesEveryOption) {
  const std::string help = helpText("refl", "one line");
  const std::vector<std::string> names = optionNames();
  EXPECT_GE(names.size(), 11u);
  for (const std::string& name : names)
    EXPECT_NE(help.find("  " + name), std::string::npos) << name;
  EXPECT_EQ(help.rfind(usageText("refl"), 0), 0u);
}

}  // namespace
}  // namespace dialogue
