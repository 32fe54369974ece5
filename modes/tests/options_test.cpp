#include "modes/options.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <string>
#include <vector>

namespace modes {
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
      {{"--compute", "--format", "xml"}, "--format xml: json, csv or answers is asked for"},
      {{"--plot", "p", "--plot-format", "gif"}, "--plot-format gif: svg, png or pdf is asked for"},
      {{"--plot-format", "png"}, "--plot-format goes with --plot DIR"},
      {{"--compute", "--jobs", "0"}, "--jobs 0: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "-2"}, "--jobs -2: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "2x"}, "--jobs 2x: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "1025"}, "--jobs 1025: a whole number from 1 to 1024 is asked for"},
      {{"--set", "r0_f=1"}, "--set goes with --compute"},
      {{"--format", "csv"}, "--format goes with --compute"},
      {{"--jobs", "2"}, "--jobs goes with --compute"},
      {{"--compute", "--overlay"}, "--overlay goes with --plot DIR"},
      {{"--compute", "--maximize", "spill_over"}, "--maximize goes with --over NAME[=FROM:TO]"},
      {{"--compute", "--plot", "d", "--plot-range", "200"},
       "--plot-range 200: a number from 0.001 to 180 is asked for"},
      {{"--compute", "--csv-locale", "de"}, "--csv-locale de: c or ru is asked for"},
      {{"--variants", "v.csv"}, "--variants goes with --compute"},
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

TEST(CommandLine, TheTableOfContentsTakesTheDialogueOptionsOnly) {
  const auto contents = [](std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "antenna");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), Offer::contents);
  };
  const ParsedCommandLine sound = contents({"--printer", "x.pdf", "--strict", "--export", "out",
                                            "--plot", "pics", "--plot-format", "png"});
  ASSERT_EQ(sound.error, "");
  EXPECT_EQ(sound.line.exportDir, "out");
  EXPECT_EQ(sound.line.plotFormat, PlotFormat::png);
  for (const char* option : {"--compute", "--set", "--format", "--jobs"})
    EXPECT_EQ(contents({option}).error, std::string("unknown option ") + option);
  EXPECT_TRUE(contents({"--version"}).line.version);
}

// The lines of a manual page's section (up to the next section).
std::string manualSection(const std::string& page, const std::string& title) {
  std::ifstream in(std::string(MANUAL_DIR) + "/" + page);
  std::string line, section;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH", 0) == 0) {
      inside = line == ".SH " + title;
    } else if (inside) {
      section += line + "\n";
    }
  }
  return section;
}

// The options a manual page describes: each tagged paragraph (.TP) of its
// OPTIONS section names one option, its first word.
std::set<std::string> optionsOfManual(const std::string& page) {
  std::set<std::string> names;
  std::istringstream section(manualSection(page, "OPTIONS"));
  std::string line;
  bool tag = false;
  while (std::getline(section, line)) {
    if (tag) {
      const std::size_t at = line.find("\\-\\-");
      if (at != std::string::npos) {
        std::string name = "--";
        for (std::size_t i = at + 4; i < line.size(); ++i) {
          if (line.compare(i, 2, "\\-") == 0) {
            name += '-';
            ++i;
          } else if (std::islower(static_cast<unsigned char>(line[i]))) {
            name += line[i];
          } else {
            break;
          }
        }
        names.insert(name);
      }
    }
    tag = line.rfind(".TP", 0) == 0;
  }
  return names;
}

TEST(CommandLine, HelpAndManualPagesNameEveryOptionOfferedAndNoOther) {
  for (const auto& [program, offer] : {std::pair{"refl", Offer::program},
                                       {"rect", Offer::program},
                                       {"antenna", Offer::contents}}) {
    SCOPED_TRACE(program);
    const std::string help = helpText(program, "one line", offer, "");
    EXPECT_EQ(help.rfind(usageText(program, offer), 0), 0u);
    std::set<std::string> offered;
    for (const OptionDefinition* option : acceptedOptions(offer)) {
      offered.insert(std::string(option->name));
      EXPECT_NE(help.find("\n  " + std::string(option->name)), std::string::npos) << option->name;
    }
    for (const OptionDefinition& option : optionDefinitions()) {
      if (offered.count(std::string(option.name))) continue;
      EXPECT_EQ(help.find(std::string(option.name) + " "), std::string::npos) << option.name;
    }
    EXPECT_EQ(optionsOfManual(std::string(program) + ".1"), offered);
  }
}

// Each parameter of compute mode has a tagged paragraph in its manual page's
// COMPUTE MODE section (RECT's name the E plane, the H plane is "the same
// with h."), which gives a number's bounds as the parameter table has them.
TEST(CommandLine, ManualPagesDescribeEveryParameterWithItsBounds) {
  const std::pair<const char*, const results::ParameterTable*> programs[] = {
      {"refl.1", &ReflProgram::parameters()}, {"rect.1", &RectProgram::parameters()}};
  for (const auto& [page, table] : programs) {
    const std::string section = manualSection(page, "COMPUTE MODE");
    for (const results::Parameter& p : *table) {
      if (p.name.rfind("h.", 0) == 0) continue;
      SCOPED_TRACE(p.name);
      // The tag names it as a word: ".B e.size", ".BR feed_step \", \" feed_end".
      std::size_t tag = std::string::npos;
      for (std::size_t at = section.find(".TP\n.B");
           at != std::string::npos && tag == std::string::npos;
           at = section.find(".TP\n.B", at + 1)) {
        std::istringstream words(section.substr(at + 4, section.find('\n', at + 4) - at - 4));
        for (std::string word; words >> word;)
          if (word == p.name) tag = at;
      }
      const std::size_t end = section.find("\n.TP\n", tag + 1);
      ASSERT_NE(tag, std::string::npos);
      const std::string paragraph = section.substr(tag, end - tag);
      if (p.kind != results::Kind::number || !p.allows.empty()) continue;
      std::string bounds = results::shortest(p.lower) + " to " + results::shortest(p.upper);
      if (p.lower < 0) bounds = "\\-" + bounds.substr(1);
      EXPECT_NE(paragraph.find(bounds), std::string::npos) << paragraph;
    }
  }
}

TEST(CommandLine, HelpKeepsItsColumns) {
  const std::string help = helpText("refl", "one line");
  EXPECT_NE(help.find("\n  --printer DEST  where the printed report goes"), std::string::npos);
  EXPECT_NE(help.find("\n  --plot-format svg|png|pdf\n                  the pictures' format"),
            std::string::npos);
  EXPECT_NE(help.find("\n  --jobs N        with --compute"), std::string::npos);
  for (std::istringstream lines(usageText("refl")); !lines.eof();) {
    std::string line;
    std::getline(lines, line);
    EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace modes
