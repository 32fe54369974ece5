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

}  // namespace
}  // namespace robustness
