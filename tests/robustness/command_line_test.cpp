// A refused command line, through the built programs: the reason and the
// usage on standard error, status 2, nothing shown and no key read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process_runner.h"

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
      {{"--language", "de"}, "--language de: ru or en is asked for"},
  };
  for (const auto& [name, binary] : {std::pair{"refl", REFL_BINARY}, {"rect", RECT_BINARY}}) {
    for (const auto& c : cases) {
      ProcessRequest request{{binary}, "\n\n\n"};
      request.argv.insert(request.argv.end(), c.arguments.begin(), c.arguments.end());
      const ProcessRun run = runProcess(request);
      EXPECT_EQ(run.status, 2) << name << " " << c.reason;
      EXPECT_EQ(run.out, "") << name << " " << c.reason;
      const std::string start = std::string(name) + ": " + c.reason + "\nusage: " + name + " ";
      EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    }
    const ProcessRun help = runProcess(ProcessRequest{{binary, "--help"}, ""});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  --compute "), std::string::npos);
    EXPECT_EQ(help.err, "");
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
  EXPECT_EQ(refused.err.rfind("refl: ANTENNA_LANGUAGE fr: ru or en is asked for\n", 0), 0u)
      << refused.err;
}

}  // namespace
}  // namespace robustness
