// A plot in every format and the printed report as a PDF document. SVG is
// drawn here; PNG, PDF and the report by the cairo module (cairo/), which
// is loaded when one is first asked for, so that a program that draws
// none never loads cairo and its libraries.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/plot.h"
#include "pictures/report.h"

namespace pictures {

// PNG or PDF asked for while the module cannot be loaded: what() names
// its file and the reason ("PNG and PDF drawing is not available: ...").
class DrawingUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the file; the same plot gives the same bytes in every run.
// DrawingUnavailable for PNG or PDF without the module.
std::string renderPlot(const Plot& plot, Format format);
// The report's bytes; empty when cairo could not draw it;
// DrawingUnavailable without the module.
std::string renderReportPdf(const std::vector<ReportSheet>& sheets,
                            const std::vector<PlotPage>& plotPages);

// Writes the file under a temporary name in the same directory and renames
// it to path (an existing file is replaced). On failure, the module's
// absence included, returns false with the reason in *error (if given).
bool writePlot(const std::string& path, const Plot& plot, Format format, std::string* error);
bool writeReportPdf(const std::string& path, const std::vector<ReportSheet>& sheets,
                    const std::vector<PlotPage>& plotPages, std::string* error);
// `heading`, when given, is a line above the top margin of every page (a
// student's name and group).
bool writeReportPdfLazy(const std::string& path, const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages, std::string* error,
                        const std::string& heading = "");

}  // namespace pictures
