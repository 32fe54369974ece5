// The drawing with cairo (cairo_drawing.h) built as a module of its own,
// pictures-cairo.so, that a program loads when it first draws a PNG or PDF
// (pictures/cairo_loader.h), so that cairo and the libraries it needs are
// no part of any other start. The module's one exported symbol, named
// kModuleEntry, has C linkage and gives the table below; a program takes
// the table only when its version is the one it was built with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pictures/plot.h"
#include "pictures/report.h"

namespace pictures::cairo {

// One more with every change of the table or of the types it passes.
inline constexpr int kModuleVersion = 1;

struct Module {
  int version;  // kModuleVersion of the module's build
  std::string (*png)(const Plot& plot);
  std::string (*pdf)(const Plot& plot);
  // The PDF report; empty when cairo could not draw it.
  std::string (*report)(const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages,
                        const std::string& heading);
};

// The name of the module's entry point, a function `const Module* ()`.
inline constexpr const char* kModuleEntry = "antenna_pictures_cairo_module";

}  // namespace pictures::cairo
