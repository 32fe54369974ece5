#include "report_plots.h"

#include <algorithm>
#include <functional>

#include "parallel.h"
#include "plot_files.h"
#include "plot_texts.h"

namespace modes {

namespace {

template <class Inputs>
void remember(std::vector<std::pair<int, Inputs>>& printed, int variant, const Inputs& inputs) {
  const auto found = std::find_if(printed.begin(), printed.end(),
                                  [variant](const auto& p) { return p.first == variant; });
  if (found != printed.end())
    found->second = inputs;
  else
    printed.emplace_back(variant, inputs);
}

pictures::PlotPage pageOf(const std::vector<plots::NamedPlot>& plots, dialogue::Language language) {
  pictures::PlotPage page;
  for (const plots::NamedPlot& p : plots) page.plots.push_back(plots::inLanguage(p.plot, language));
  return page;
}

dialogue::ReportWriter writerOf(std::function<std::vector<pictures::PlotPage>()> pages) {
  return [pages = std::move(pages)](const std::string& path, const dialogue::ReportSheets& sheets,
                                    std::string* error) {
    std::vector<pictures::ReportSheet> report;
    report.reserve(sheets.size());
    for (const auto& lines : sheets) report.push_back({lines});
    // The plots are made while the sheets are drawn.
    std::vector<pictures::PlotPage> plotPages;
    std::thread making = plots::detail::quietThread([&] { plotPages = pages(); });
    const bool written = pictures::writeReportPdfLazy(
        path, report,
        [&] {
          making.join();
          return plotPages;
        },
        error);
    if (making.joinable()) making.join();
    return written;
  };
}

}  // namespace

void ReflReportPlots::reportPrinted(int variant, const refl::ReflInputs& inputs) {
  remember(printed_, variant, inputs);
}

std::vector<pictures::PlotPage> ReflReportPlots::pages() const {
  std::vector<pictures::PlotPage> out;
  for (const auto& [variant, inputs] : printed_)
    out.push_back(pageOf(reflPlotsFor(inputs), language_));
  return out;
}

void RectReportPlots::reportPrinted(int variant, const rect::RectInputs& inputs) {
  remember(printed_, variant, inputs);
}

std::vector<pictures::PlotPage> RectReportPlots::pages() const {
  std::vector<pictures::PlotPage> out;
  for (const auto& [variant, inputs] : printed_)
    out.push_back(pageOf(rectPlotsOf(runRect(inputs)), language_));
  return out;
}

dialogue::ReportWriter reportWriter(const ReflReportPlots& plots) {
  return writerOf([&plots] { return plots.pages(); });
}

dialogue::ReportWriter reportWriter(const RectReportPlots& plots) {
  return writerOf([&plots] { return plots.pages(); });
}

}  // namespace modes
