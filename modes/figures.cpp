#include "modes/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "results/parameters.h"

namespace modes {

namespace {

// A function of float angles asked at any angle: the searches end closer
// than a float angle tells apart and ask again for an angle they had, so
// each float angle is computed once (`known` may hold some already).
std::function<double(double)> onceEachFloat(const std::function<float(float)>& f,
                                            std::unordered_map<float, double>& known) {
  return [&f, &known](double thetaDeg) {
    const auto angle = static_cast<float>(thetaDeg);
    const auto [at, added] = known.try_emplace(angle, 0.0);
    if (added) at->second = static_cast<double>(f(angle));
    return at->second;
  };
}

}  // namespace

analysis::BeamFigures programBeam(const ProgramPattern& pattern,
                                  const std::vector<float>& anglesDeg,
                                  const std::vector<float>& values, double k) {
  const std::vector<double> angles(anglesDeg.begin(), anglesDeg.end());
  const std::vector<double> samples(values.begin(), values.end());
  analysis::BeamSearch search;
  // The function takes and gives single precision: a finer angle than a
  // float can hold, or more bits than its values carry, buys nothing.
  const double end = angles.empty() ? 1.0 : std::max(angles.back(), 1e-30);
  search.angleTolerance = 1e-7 * end;
  search.steps = true;
  search.lobeWidthDeg = analysis::lobeWidthDeg(k);
  // A sidelobe's top within 1e-5 of a lobe: its level is then within a
  // few units of the value's last place of the function's largest value.
  search.extremumTolerance = 1e-5 * search.lobeWidthDeg;
  // The program's sums carry the rounding of a float at each term: their
  // values stray by some units of the last place (2^-20 is 16 of them).
  search.noiseLevel = 0x1p-20;
  std::unordered_map<float, double> margins;
  if (pattern.zeroMargin) search.zeroMargin = onceEachFloat(pattern.zeroMargin, margins);
  // The steps of the program's sums and their rounding stay far below the
  // charts' -60 dB floor.
  search.curvatureBound = pattern.curvatureBound;
  search.levelAllowance = 1e-3;
  // The chart's rows are the same function's values at their angles.
  std::unordered_map<float, double> known;
  for (std::size_t i = 0; i < anglesDeg.size() && i < values.size(); ++i)
    known.try_emplace(anglesDeg[i], static_cast<double>(values[i]));
  return analysis::findBeamFiguresOnRows(onceEachFloat(pattern.values, known), angles, samples,
                                         search);
}

double decimal(float value) { return std::strtod(results::shortest(value).c_str(), nullptr); }

std::vector<double> decimals(const std::vector<float>& values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (float v : values) out.push_back(decimal(v));
  return out;
}

results::Json BeamFigure::value(const analysis::BeamFigures& beam) const {
  if (mark) return results::Json(beam.*mark);
  const std::optional<double>& figure = beam.*member;
  return figure ? results::Json(static_cast<float>(*figure)) : results::Json(nullptr);
}

const std::vector<BeamFigure>& beamFigures() {
  static const std::vector<BeamFigure> figures = {
      {"half_power_width_deg", &analysis::BeamFigures::halfPowerWidthDeg},
      {"first_null_deg", &analysis::BeamFigures::firstNullDeg},
      {"first_minimum_deg", &analysis::BeamFigures::firstMinimumDeg},
      {"first_minimum_db", &analysis::BeamFigures::firstMinimumDb},
      {"first_sidelobe_deg", &analysis::BeamFigures::firstSidelobeDeg},
      {"first_sidelobe_db", &analysis::BeamFigures::firstSidelobeDb},
      {"first_sidelobe_cut_off", nullptr, &analysis::BeamFigures::sidelobeCutOff}};
  return figures;
}

results::Parameter parameterOf(const numeric::ParameterDefinition& definition) {
  std::string meaning(definition.meaning);
  if (!definition.unit.empty()) meaning += ", in " + std::string(definition.unit);
  return {std::string(definition.name),
          results::Kind::number,
          definition.lower,
          definition.upper,
          definition.startUp,
          "",
          {},
          meaning};
}

void writeFloats(results::JsonText& text, const std::vector<double>& values) {
  text.beginArray();
  for (double v : values) text.number(static_cast<float>(v));
  text.endArray();
}

void makeKind(results::Parameter& parameter, std::string allows) {
  parameter.kind = results::Kind::whole;
  parameter.allows = std::move(allows);
}

void makeTable(results::Parameter& parameter, std::string allows,
               std::function<std::size_t(const results::Point&)> count) {
  parameter.kind = results::Kind::table;
  parameter.startUp = 0;
  parameter.allows = std::move(allows);
  parameter.tableCount = std::move(count);
}

void makeStep(results::Parameter& parameter, std::string allows) {
  parameter.kind = results::Kind::step;
  parameter.allows = std::move(allows);
}

results::Json nullIfUnused(bool unused, results::Json value) {
  return unused ? results::Json(nullptr) : std::move(value);
}

results::Json stepJson(float step) {
  if (step == 0) return "auto";
  return step;
}

void writePattern(results::JsonText& text, const std::vector<numeric::PatternRow>& rows) {
  text.beginArray();
  for (const numeric::PatternRow& row : rows)
    text.numbers({{"angle_deg", row.thetaDeg}, {"value", row.value}, {"level_db", row.patternDb}});
  text.endArray();
}

std::string patternCsv(const std::vector<numeric::PatternRow>& rows,
                       const std::vector<double>& accurate) {
  results::CsvTable table({"angle_deg", "value", "level_db", "accurate_value"});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double companion = i < accurate.size() ? accurate[i] : std::nan("");
    table.addRow({results::csvField(rows[i].thetaDeg), results::csvField(rows[i].value),
                  results::csvField(rows[i].patternDb),
                  results::csvField(static_cast<float>(companion))});
  }
  return table.text();
}

}  // namespace modes
