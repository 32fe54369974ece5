// The plots of an English run: every label in English, the numbers in the
// labels as the Russian plot has them; a Russian run keeps its labels.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "plots/plot_texts.h"
#include "plots/sweep_plots.h"

namespace modes {
namespace {

std::vector<std::string> labelsOf(const pictures::Plot& plot) {
  std::vector<std::string> labels(plot.title.begin(), plot.title.end());
  labels.push_back(plot.x.label);
  labels.push_back(plot.y.label);
  for (const auto& shade : plot.shades) labels.push_back(shade.text);
  for (const auto& level : plot.levels) labels.push_back(level.text);
  for (const auto& marker : plot.markers) labels.push_back(marker.text);
  for (const auto& curve : plot.curves) labels.push_back(curve.label);
  for (const auto& dots : plot.dots) labels.push_back(dots.label);
  for (const auto& mark : plot.marks)
    labels.insert(labels.end(), mark.text.begin(), mark.text.end());
  return labels;
}

bool hasCyrillic(const std::string& utf8) {
  for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead == 0xD0 || lead == 0xD1) return true;  // U+0400 to U+047F
  }
  return false;
}

std::string numbersOf(const std::string& text) {
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  std::string numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    numbers += it->str() + " ";
  return numbers;
}

std::vector<pictures::Plot> everyPlot() {
  refl::ReflInputs blocked;
  blocked.blockageRatio = 0.2f;
  refl::ReflInputs table;
  table.feedKind = 3;
  rect::RectInputs phase;
  phase.ePlane.edgePhaseErrorDeg = 360;
  phase.hPlane.distributionKind = 2;
  rect::RectInputs typed;
  typed.ePlane.distributionKind = 3;
  std::vector<pictures::Plot> all;
  for (const auto& inputs : {refl::ReflInputs{}, blocked, table}) {
    ReflProgram::Run run = ReflProgram::model(inputs);
    ReflProgram::figure(run, true);
    for (const auto& p : ReflProgram::allPlots(run)) all.push_back(p.plot);
  }
  for (const auto& inputs : {rect::RectInputs{}, phase, typed}) {
    RectProgram::Run run = RectProgram::model(inputs);
    RectProgram::figure(run, true);
    for (const auto& p : RectProgram::allPlots(run)) all.push_back(p.plot);
  }
  plots::SweepPlotsInput sweep{"refl", {"R0/λ = 10"}, {{"m", {2, 4}}, {"r0_f", {0.5f, 1}}}, {}};
  for (const char* figure :
       {"aperture_efficiency", "resulting_efficiency", "spill_over", "directivity_dbi", "gain_dbi",
        "half_power_width_deg", "first_sidelobe_db", "half_angle_deg", "m_limit"})
    sweep.figures.push_back({figure, {1.0, 2.0, 3.0, 4.0}, {1.0, 2.0, 3.0, 4.0}});
  for (const auto& p : plots::sweepPlots(sweep)) all.push_back(p.plot);
  return all;
}

TEST(PlotLanguage, EnglishPlotsHaveEnglishLabelsWithTheSameNumbers) {
  for (const pictures::Plot& plot : everyPlot()) {
    const pictures::Plot english = plots::inLanguage(plot, dialogue::Language::english);
    const std::vector<std::string> russian = labelsOf(plot);
    const std::vector<std::string> translated = labelsOf(english);
    ASSERT_EQ(russian.size(), translated.size());
    for (std::size_t i = 0; i < russian.size(); ++i) {
      EXPECT_FALSE(hasCyrillic(translated[i])) << translated[i];
      EXPECT_EQ(numbersOf(translated[i]), numbersOf(russian[i])) << translated[i];
    }
    const pictures::Plot same = plots::inLanguage(plot, dialogue::Language::russian);
    EXPECT_EQ(labelsOf(same), russian);
  }
}

}  // namespace
}  // namespace modes
