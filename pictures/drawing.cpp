#include "pictures/drawing.h"

#include "pictures/cairo_loader.h"
#include "platform/atomic_file.h"

namespace pictures {

std::string renderPlot(const Plot& plot, Format format) {
  switch (format) {
    case Format::svg: break;
    case Format::png: return cairo::module().png(plot);
    case Format::pdf: return cairo::module().pdf(plot);
  }
  return renderSvg(plot);
}

std::string renderReportPdf(const std::vector<ReportSheet>& sheets,
                            const std::vector<PlotPage>& plotPages) {
  return cairo::module().report(
      sheets, [&plotPages] { return plotPages; }, "");
}

bool writePlot(const std::string& path, const Plot& plot, Format format, std::string* error) {
  std::string bytes;
  try {
    bytes = renderPlot(plot, format);
  } catch (const DrawingUnavailable& unavailable) {
    if (error != nullptr) *error = path + ": " + unavailable.what();
    return false;
  }
  return platform::writeFileAtomically(path, bytes, error);
}

bool writeReportPdf(const std::string& path, const std::vector<ReportSheet>& sheets,
                    const std::vector<PlotPage>& plotPages, std::string* error) {
  return writeReportPdfLazy(
      path, sheets, [&plotPages] { return plotPages; }, error);
}

bool writeReportPdfLazy(const std::string& path, const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages, std::string* error,
                        const std::string& heading) {
  std::string bytes;
  try {
    bytes = cairo::module().report(sheets, plotPages, heading);
  } catch (const DrawingUnavailable& unavailable) {
    if (error != nullptr) *error = unavailable.what();
    return false;
  }
  if (bytes.empty()) {
    if (error != nullptr) *error = path + ": the document could not be drawn";
    return false;
  }
  return platform::writeFileAtomically(path, bytes, error);
}

}  // namespace pictures
