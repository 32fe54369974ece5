#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modes/tests/support.h"

namespace {

namespace fs = std::filesystem;

std::string keys(const std::string& path) { return modes::testing::fileText(path); }

// What the dynamic loader opened during a run, from its own account.
bool loaded(const modes::testing::Shell& run, const std::string& file) {
  return run.err.find(file) != std::string::npos;
}

// cairo and its libraries are loaded by a run that draws PNG or PDF, and by
// no other: not by --version, compute mode or SVG plots.
TEST(DrawingModule, CairoIsLoadedOnlyToDrawPngOrPdf) {
  const std::string dir = modes::testing::temporaryFolder();
  const std::string road = keys(REFL_SCENARIO_DIR "/default_road.keys");
  const struct {
    std::string command;
    std::string input;
    bool draws;
  } cases[] = {
      {REFL_BINARY " --version", "", false},
      {RECT_BINARY " --version", "", false},
      {ANTENNA_BINARY " --version", "", false},
      {REFL_BINARY " --compute", "", false},
      {RECT_BINARY " --compute --plot " + dir + "/svg", "", false},
      {REFL_BINARY " --printer " + dir + "/r.prn --plot " + dir + "/svg2", road, false},
      {REFL_BINARY " --compute --plot " + dir + "/png --plot-format png", "", true},
      {RECT_BINARY " --compute --plot " + dir + "/pdf --plot-format pdf", "", true},
      {REFL_BINARY " --printer " + dir + "/r.pdf", road, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const modes::testing::Shell run = modes::testing::shell("LD_DEBUG=libs " + c.command, c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(loaded(run, "pictures-cairo.so"), c.draws);
    EXPECT_EQ(loaded(run, "libcairo.so"), c.draws);
  }
  fs::remove_all(dir);
}

// Installed programs load the module of the package's private directory,
// never one beside them or in the current directory: a copy of a program
// outside the build tree draws PNG and PDF only with the package installed.
// Without it, each plot is a failed write that says why, and the PDF
// report is not written and says so; the status is 1.
TEST(DrawingModule, WithoutTheModuleEachDrawingFailsPlainly) {
  if (fs::exists(PICTURES_CAIRO_INSTALLED)) GTEST_SKIP() << "the package is installed";
  const std::string dir = modes::testing::temporaryFolder();
  fs::copy_file(REFL_BINARY, dir + "/refl");
  fs::copy_file(PICTURES_CAIRO_BUILT, dir + "/pictures-cairo.so");
  const std::string reason = std::string("PNG and PDF drawing is not available: ") +
                             PICTURES_CAIRO_INSTALLED +
                             ": cannot open shared object file: No such file or directory";

  const modes::testing::Shell plots = modes::testing::shell(
      "cd " + dir + " && ./refl --compute --plot png --plot-format png --plot-two-sided");
  EXPECT_EQ(plots.status, 1);
  EXPECT_NE(plots.out.find("\"inputs\""), std::string::npos) << "the record is written";
  for (const char* name :
       {"refl-1-pattern.png", "refl-1-feed.png", "refl-1-feed-db.png", "refl-1-aperture.png"})
    EXPECT_NE(plots.err.find(std::string("refl: plot: cannot write png/") + name + ": " + reason),
              std::string::npos)
        << plots.err;
  EXPECT_TRUE(fs::is_empty(dir + "/png"));

  const std::string road = keys(REFL_SCENARIO_DIR "/default_road.keys");
  const modes::testing::Shell report =
      modes::testing::shell("cd " + dir + " && ./refl --printer r.pdf", road);
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.out, keys(REFL_SCENARIO_DIR "/default_road.transcript"));
  EXPECT_EQ(report.err, "refl: the report r.pdf could not be written: " + reason + "\n");
  EXPECT_FALSE(fs::exists(dir + "/r.pdf"));
  fs::remove_all(dir);
}

}  // namespace
