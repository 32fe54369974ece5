#include "plots/sweep_plots.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "plots/palette.h"
#include "plots/parallel.h"
#include "plots/plane_drawing.h"
#include "plots/plot_figures.h"

namespace plots {

using detail::number;

namespace {

const std::map<std::string, std::string>& figureLabels() {
  static const std::map<std::string, std::string> labels = {
      {"spill_over", "Коэффициент перехвата"},
      {"aperture_efficiency", "КИП"},
      {"resulting_efficiency", "Результирующий КИП"},
      {"directivity", "КНД"},
      {"directivity_db", "КНД, дБ"},
      {"efficiency", "КИП"},
      {"in_phase_efficiency", "КИП без фазовой ошибки"},
      {"half_power_width_deg", "Ширина по \u22123 дБ, град"},
      {"first_null_deg", "Первый нуль, град"},
      {"first_minimum_deg", "Первый минимум, град"},
      {"first_minimum_db", "Первый минимум, дБ"},
      {"first_sidelobe_deg", "Первый боковой лепесток, град"},
      {"first_sidelobe_db", "Первый боковой лепесток, дБ"},
      {"half_angle_deg", "Угол раскрыва ψ0, град"},
      {"m_limit", "Предельное M"},
      {"directivity_dbi", "КНД, дБи"},
      {"gain_dbi", "Усиление, дБи"},
  };
  return labels;
}

const std::map<std::string, std::string>& parameterLabels() {
  static const std::map<std::string, std::string> labels = {
      {"r0_lambda", "R0/λ"},
      {"r0_f", "R0/F"},
      {"blockage", "Затенение"},
      {"feed", "Облучатель"},
      {"m", "M"},
      {"feed_step", "Шаг таблицы, град"},
      {"feed_end", "Конец таблицы, град"},
      {"step", "Шаг по углу, град"},
      {"f_d", "F/D"},
      {"d_lambda", "D/λ"},
      {"edge_taper_db", "Спад к краю, дБ"},
      {"size", "L/λ"},
      {"kind", "Распределение"},
      {"delta", "Δ"},
      {"phase", "Фаза на краю, град"},
  };
  return labels;
}

// "E: " for a name of one plane, and the name without its plane.
std::string planePrefix(const std::string& name, std::string& rest) {
  if (name.size() > 2 && (name[0] == 'e' || name[0] == 'h') && name[1] == '.') {
    rest = name.substr(2);
    return name[0] == 'e' ? "E: " : "H: ";
  }
  rest = name;
  return "";
}

std::string labelOf(const std::map<std::string, std::string>& labels, const std::string& name) {
  std::string rest;
  const std::string prefix = planePrefix(name, rest);
  const bool accurate = rest.rfind("accurate_", 0) == 0;
  if (accurate) rest = rest.substr(9);
  const auto found = labels.find(rest);
  if (found == labels.end()) return name;
  return prefix + found->second + (accurate ? " (точный расчёт)" : "");
}

// Where run `index` lies on each swept parameter (the last fastest).
std::vector<std::size_t> placesOf(const std::vector<SweptParameter>& swept, std::size_t index) {
  std::vector<std::size_t> places(swept.size());
  for (std::size_t k = swept.size(); k-- > 0;) {
    const std::size_t n = std::max<std::size_t>(1, swept[k].values.size());
    places[k] = index % n;
    index /= n;
  }
  return places;
}

std::size_t runCount(const std::vector<SweptParameter>& swept) {
  std::size_t n = 1;
  for (const SweptParameter& p : swept) n *= std::max<std::size_t>(1, p.values.size());
  return n;
}

// "name=from..to" of a parameter's values over some runs, "name=v" for one.
std::string valuesPart(const std::string& name, const std::vector<float>& values) {
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  if (values.empty()) return name;
  return name + "=" + number(*lo) + (*lo == *hi ? "" : ".." + number(*hi));
}

// "-NAME=FROM..TO" of swept parameter k over some runs.
std::string sweptPart(const std::vector<SweptParameter>& swept,
                      const std::vector<std::size_t>& runs, std::size_t k) {
  std::vector<float> values;
  for (std::size_t run : runs) values.push_back(swept[k].values.at(placesOf(swept, run)[k]));
  std::string part = "-";
  part += valuesPart(swept[k].name, values);
  return part;
}

// Numbers the names with padding: "sweep-07-...".
void number(std::vector<NamedPlot>& plots, const std::string& kind,
            const std::vector<std::string>& rests) {
  const std::size_t width = std::max<std::size_t>(2, std::to_string(plots.size()).size());
  for (std::size_t i = 0; i < plots.size(); ++i) {
    std::string n = std::to_string(i + 1);
    n.insert(0, width - n.size(), '0');
    plots[i].kind = kind + "-" + n + rests[i];
  }
}

std::vector<std::string> titleWith(std::string first, const std::vector<std::string>& fixed) {
  std::vector<std::string> title{std::move(first)};
  if (!fixed.empty()) title.push_back(fixed.front());
  return title;
}

}  // namespace

std::string figureLabel(const std::string& name) {
  const std::string label = labelOf(figureLabels(), name);
  return label == name ? labelOf(parameterLabels(), name) : label;
}
std::string parameterLabel(const std::string& name) { return labelOf(parameterLabels(), name); }

namespace {

// "Фаза на краю, град" as its name and its unit.
std::pair<std::string, std::string> nameAndUnit(const std::string& label) {
  const std::size_t comma = label.rfind(", ");
  if (comma == std::string::npos) return {label, ""};
  return {label.substr(0, comma), label.substr(comma + 2)};
}

}  // namespace

std::string settingText(const std::string& name, float value) {
  const auto [label, unit] = nameAndUnit(parameterLabel(name));
  return label + " = " + number(value) + (unit.empty() ? "" : " " + unit);
}

std::vector<NamedPlot> sweepPlots(const SweepPlotsInput& input) {
  const std::size_t runs = runCount(input.swept);
  if (input.swept.empty() || runs < 2) return {};
  const SweptParameter& x = input.swept.back();
  const std::size_t along = std::max<std::size_t>(1, x.values.size());
  const std::size_t combinations = runs / along;
  std::vector<NamedPlot> plots;
  std::vector<std::string> rests;
  for (const SweptFigure& figure : input.figures) {
    if (std::none_of(figure.program.begin(), figure.program.end(),
                     [](const auto& v) { return v.has_value(); }))
      continue;
    for (std::size_t first = 0; first < combinations; first += kMostSeries) {
      SweepFigure f;
      f.title = titleWith(nameAndUnit(figureLabel(figure.name)).first + " в зависимости от " +
                              nameAndUnit(parameterLabel(x.name)).first,
                          input.fixedTitle);
      f.xLabel = parameterLabel(x.name);
      f.yLabel = figureLabel(figure.name);
      std::vector<std::size_t> held;
      const std::size_t last = std::min(combinations, first + kMostSeries);
      for (std::size_t c = first; c < last; ++c) {
        SweepSeries series;
        const std::vector<std::size_t> places = placesOf(input.swept, c * along);
        for (std::size_t k = 0; k + 1 < input.swept.size(); ++k)
          series.label += (series.label.empty() ? "" : ", ") +
                          settingText(input.swept[k].name, input.swept[k].values[places[k]]);
        for (std::size_t j = 0; j < along; ++j) {
          const std::size_t run = c * along + j;
          held.push_back(run);
          const double at = x.values.empty() ? 0 : x.values[j];
          auto value = [&](const std::vector<std::optional<double>>& v) {
            return run < v.size() && v[run] ? *v[run] : std::nan("");
          };
          series.program.push_back({at, value(figure.program)});
          if (!figure.accurate.empty()) series.accurate.push_back({at, value(figure.accurate)});
        }
        f.series.push_back(std::move(series));
      }
      plots.push_back({"", sweepPlot(f)});
      // The swept parameter first, then the values of the others it holds.
      std::string rest = "-" + figure.name + sweptPart(input.swept, held, input.swept.size() - 1);
      for (std::size_t k = 0; k + 1 < input.swept.size(); ++k)
        rest += sweptPart(input.swept, held, k);
      rests.push_back(rest);
    }
  }
  number(plots, "sweep", rests);
  return plots;
}

namespace {

OverlaidPattern overlaid(const std::function<double(double)>& pattern,
                         const std::function<double(double)>& companion, double chartEnd,
                         const PatternView& view) {
  const double last = drawnRange(view, chartEnd);
  const std::vector<double> angles = detail::equalSteps(last, detail::curveSteps(last, chartEnd));
  const std::vector<std::vector<double>> values = detail::valuesAt({pattern, companion}, angles);
  OverlaidPattern out;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    out.pattern.push_back({angles[i], values[0][i]});
    if (companion) out.companion.push_back({angles[i], values[1][i]});
  }
  return out;
}

}  // namespace

OverlaidPattern reflOverlaid(const refl::ReflResult& result,
                             const std::function<double(double)>& companion,
                             const PatternView& view) {
  const double chartEnd =
      result.pattern.empty() ? result.patternEnd : result.pattern.back().thetaDeg;
  return overlaid(
      [&](double theta) { return refl::reflPatternAt(result, static_cast<float>(theta)); },
      companion, chartEnd, view);
}

OverlaidPattern rectOverlaid(const rect::RectResult& result, bool eField,
                             const std::function<double(double)>& companion,
                             const PatternView& view) {
  const rect::RectPlaneResult& plane = eField ? result.ePlane : result.hPlane;
  const double chartEnd = plane.pattern.empty() ? plane.patternEnd : plane.pattern.back().thetaDeg;
  return overlaid(
      [&](double theta) { return rect::rectPatternAt(result, eField, static_cast<float>(theta)); },
      companion, chartEnd, view);
}

std::vector<NamedPlot> overlayPlots(const SweepPlotsInput& input,
                                    const std::vector<OverlaidPattern>& runs,
                                    const PatternView& view, const std::string& kind,
                                    const std::string& what) {
  if (runs.size() < 2) return {};
  std::vector<NamedPlot> plots;
  std::vector<std::string> rests;
  for (std::size_t first = 0; first < runs.size(); first += kMostSeries) {
    OverlayFigure f;
    f.title = titleWith(what, input.fixedTitle);
    f.view = view;
    std::vector<std::size_t> held;
    for (std::size_t i = first; i < std::min(runs.size(), first + kMostSeries); ++i) {
      held.push_back(i);
      OverlayRun run{"", runs[i].pattern, runs[i].companion};
      const std::vector<std::size_t> places = placesOf(input.swept, i);
      for (std::size_t k = 0; k < input.swept.size(); ++k)
        run.label += (run.label.empty() ? "" : ", ") +
                     settingText(input.swept[k].name, input.swept[k].values.at(places[k]));
      f.runs.push_back(std::move(run));
    }
    plots.push_back({"", overlayPlot(f)});
    std::string rest;
    for (std::size_t k = 0; k < input.swept.size(); ++k) rest += sweptPart(input.swept, held, k);
    rests.push_back(rest);
  }
  number(plots, kind, rests);
  return plots;
}

}  // namespace plots
