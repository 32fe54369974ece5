#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pictures/cairo_loader.h"
#include "pictures/plot.h"

namespace pictures::cairo {
namespace {

Plot smallPlot() {
  Plot plot;
  plot.title = {"Диаграмма"};
  plot.x = {"Угол, град", 0, 10};
  plot.y = {"Уровень, дБ", -40, 0};
  plot.curves.push_back({{{0, 0}, {5, -20}, {10, -40}}, CurveStyle::main, {0.1, 0.2, 0.7}, "E"});
  plot.width = 320;
  plot.height = 240;
  return plot;
}

// The tests run in the build tree: they load the module built beside them,
// which draws PNG and PDF files.
TEST(CairoModule, TheBuildTreeLoadsItsOwnModule) {
  EXPECT_EQ(modulePath(), PICTURES_CAIRO_BUILT_MODULE);
  const Module& drawing = module();
  EXPECT_EQ(drawing.version, kModuleVersion);
  EXPECT_EQ(drawing.png(smallPlot()).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(drawing.pdf(smallPlot()).substr(0, 5), "%PDF-");
  const std::string report = drawing.report(
      {{{"Строка"}}}, [] { return std::vector<PlotPage>{}; }, "");
  EXPECT_EQ(report.substr(0, 5), "%PDF-");
}

// A module that cannot be used names its file and why.
TEST(CairoModule, RefusesAMissingStrangeOrStaleModule) {
  const std::string missing =
      (std::filesystem::path(testing::TempDir()) / "pictures-cairo-missing.so").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {missing, missing + ": cannot open shared object file: No such file or directory"},
      {OBJECT_WITHOUT_ENTRY,
       std::string(OBJECT_WITHOUT_ENTRY) + ": undefined symbol: " + kModuleEntry},
      {STALE_MODULE, std::string(STALE_MODULE) + ": a module of version " +
                         std::to_string(kModuleVersion + 1) + ", not " +
                         std::to_string(kModuleVersion) + " as this program needs"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(loadModule(c.path, error), nullptr) << c.path;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace pictures::cairo
