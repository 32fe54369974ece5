// The drawing of PNG and PDF files with cairo, built as a module of its
// own (pictures-cairo.so) that a program loads when it first draws one, so
// that cairo and the libraries it needs are no part of any other start.
// The module's one exported symbol, kModuleEntry, has C linkage and gives
// the table below; the program takes it only when its version is the one
// the program was built with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot.h"
#include "report.h"

namespace pictures::cairo {

// One more with every change of the table or of the types it passes.
inline constexpr int kModuleVersion = 1;

struct Module {
  int version;  // kModuleVersion of the module's build
  // The bytes of a PNG or PDF file of the plot alone.
  std::string (*plot)(const Plot& plot, Format format);
  // The PDF report (renderReportPdfLazy); empty when cairo fails to draw it.
  std::string (*report)(const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages,
                        const std::string& heading);
};

// The name of the module's entry point, a function `const Module* ()`.
inline constexpr const char* kModuleEntry = "antenna_pictures_cairo_module";

}  // namespace pictures::cairo
