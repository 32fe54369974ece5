// What is built over the three drawing functions alone (renderPng,
// renderPdf, renderReportPdfLazy): any format of a plot, and the files.
#include "pictures/cairo/cairo_drawing.h"
#include "platform/atomic_file.h"

namespace pictures {

std::string renderPlot(const Plot& plot, Format format) {
  switch (format) {
    case Format::svg: return renderSvg(plot);
    case Format::png: return renderPng(plot);
    case Format::pdf: return renderPdf(plot);
  }
  return renderSvg(plot);
}

bool writePlot(const std::string& path, const Plot& plot, Format format, std::string* error) {
  return platform::writeFileAtomically(path, renderPlot(plot, format), error);
}

std::string renderReportPdf(const std::vector<ReportSheet>& sheets,
                            const std::vector<PlotPage>& plotPages) {
  return renderReportPdfLazy(sheets, [&plotPages] { return plotPages; });
}

bool writeReportPdf(const std::string& path, const std::vector<ReportSheet>& sheets,
                    const std::vector<PlotPage>& plotPages, std::string* error) {
  return writeReportPdfLazy(
      path, sheets, [&plotPages] { return plotPages; }, error);
}

bool writeReportPdfLazy(const std::string& path, const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages, std::string* error,
                        const std::string& heading) {
  const std::string bytes = renderReportPdfLazy(sheets, plotPages, heading);
  if (bytes.empty()) {
    if (error != nullptr) *error = path + ": the document could not be drawn";
    return false;
  }
  return platform::writeFileAtomically(path, bytes, error);
}

}  // namespace pictures
