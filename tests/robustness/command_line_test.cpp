// A refused command line, through the built programs: one line with the
// option and what it allows on standard error, status 2, nothing shown and
// no key read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/robustness/process_runner.h"

namespace robustness {
namespace {

TEST(CommandLine, UsageErrorsEndBeforeAnythingIsShown) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--printer"}, "missing destination after --printer"},
      {{"--export"}, "missing directory after --export"},
      {{"--set", "m=4"}, "--set goes with --compute"},
      {{"--compute", "--jobs", "0"}, "--jobs 0: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--jobs", "abc"}, "--jobs abc: a whole number from 1 to 1024 is asked for"},
      {{"--compute", "--format", "xml"}, "--format xml: json, csv or answers is asked for"},
      {{"--compute", "--set", ""}, "missing setting after --set"},
      {{"--language", "de"}, "--language de: ru or en is asked for"},
  };
  for (const auto& [name, binary] : {std::pair{"refl", REFL_BINARY}, {"rect", RECT_BINARY}}) {
    for (const auto& c : cases) {
      ProcessRequest request{{binary}, "\n\n\n"};
      request.argv.insert(request.argv.end(), c.arguments.begin(), c.arguments.end());
      const ProcessRun run = runProcess(request);
      EXPECT_EQ(run.status, 2) << name << " " << c.reason;
      EXPECT_EQ(run.out, "") << name << " " << c.reason;
      EXPECT_EQ(run.err, std::string(name) + ": " + c.reason + "\n");
    }
    const ProcessRun help = runProcess(ProcessRequest{{binary, "--help"}, ""});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  --compute "), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
}

// A directory for --export or --plot that is a link to nothing: the link
// and where it points are named.
TEST(CommandLine, ADanglingLinkAsTheDirectoryIsNamed) {
  const std::string directory = freshDirectory("dangling");
  const std::string link = directory + "/dl";
  ASSERT_EQ(::symlink((directory + "/nowhere").c_str(), link.c_str()), 0);
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--export", link},
                                                    {"--plot", link},
                                                    {"--compute", "--plot", link}}) {
    ProcessRequest request{{REFL_BINARY}, "\n"};
    request.argv.insert(request.argv.end(), arguments.begin(), arguments.end());
    const ProcessRun run = runProcess(request);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "refl: cannot create " + link + ": a symbolic link to " + directory +
                           "/nowhere, which does not exist\n");
  }
}

// The option chooses the language, else ANTENNA_LANGUAGE; a value that is
// neither ru nor en is a usage error; the locale never chooses.
TEST(CommandLine, TheLanguageComesFromTheOptionThenTheEnvironment) {
  const std::string english = "NOW THE INPUT DATA.";
  const std::string russian = "ПPИCTУПAEM K BBOДУ ИCXOДHЫX ДAHHЫX.";
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    const std::string* shown;
  } cases[] = {
      {{}, {}, &russian},
      {{}, {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"}, &russian},
      {{}, {"ANTENNA_LANGUAGE=en"}, &english},
      {{"--language", "en"}, {}, &english},
      {{"--language", "ru"}, {"ANTENNA_LANGUAGE=en"}, &russian},
      {{"--language=en"}, {"ANTENNA_LANGUAGE=ru"}, &english},
  };
  for (const auto& c : cases) {
    ProcessRequest request{{REFL_BINARY}, ""};
    request.argv.insert(request.argv.end(), c.arguments.begin(), c.arguments.end());
    request.environment = c.environment;
    const ProcessRun run = runProcess(request);
    EXPECT_EQ(run.status, 130);
    EXPECT_NE(run.out.find(*c.shown), std::string::npos) << run.out;
  }
  ProcessRequest wrong{{REFL_BINARY}, ""};
  wrong.environment = {"ANTENNA_LANGUAGE=fr"};
  const ProcessRun refused = runProcess(wrong);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "refl: ANTENNA_LANGUAGE fr: ru or en is asked for\n");
}

}  // namespace
}  // namespace robustness
