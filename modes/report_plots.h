// The PDF report: the printer's sheets, then one page of plots for each
// variant whose report was printed, in the order of the first print of
// each (a variant printed again keeps its place and takes the latest
// inputs). The plots are drawn when the document is written, at the end
// of the run.
#pragma once

#include <utility>
#include <vector>

#include "printer_channel.h"
#include "rect_variants.h"
#include "refl_variants.h"
#include "report.h"

namespace modes {

class ReflReportPlots final : public refl::ReflVariantObserver {
 public:
  // A new run: nothing printed yet.
  void clear() { printed_.clear(); }
  // The language of the plots' labels: the run's.
  void setLanguage(dialogue::Language language) { language_ = language; }
  void reportPrinted(int variant, const refl::ReflInputs& inputs) override;
  // REFL's page: the pattern across the width, the feed and the aperture
  // field under it.
  std::vector<pictures::PlotPage> pages() const;

 private:
  std::vector<std::pair<int, refl::ReflInputs>> printed_;
  dialogue::Language language_ = dialogue::Language::russian;
};

class RectReportPlots final : public rect::RectVariantObserver {
 public:
  // A new run: nothing printed yet.
  void clear() { printed_.clear(); }
  // The language of the plots' labels: the run's.
  void setLanguage(dialogue::Language language) { language_ = language; }
  void reportPrinted(int variant, const rect::RectInputs& inputs) override;
  // RECT's page: the pattern of both planes over the distributions.
  std::vector<pictures::PlotPage> pages() const;

 private:
  std::vector<std::pair<int, rect::RectInputs>> printed_;
  dialogue::Language language_ = dialogue::Language::russian;
};

// The report writer of a program: the sheets as text pages and the plot
// pages of `plots` (which must outlive the run) after them.
dialogue::ReportWriter reportWriter(const ReflReportPlots& plots);
dialogue::ReportWriter reportWriter(const RectReportPlots& plots);

}  // namespace modes
