#include "modes/rect_traits.h"

#include <cmath>
#include <numbers>

#include "analysis/flags.h"
#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"
#include "modes/figures.h"
#include "numeric/extended.h"
#include "rect/model/rect_parameters.h"
#include "rect/rect_program.h"
#include "rect/rect_texts.h"

namespace modes {

namespace {

using results::csvField;
using results::Json;
using results::kNoPlane;
using results::planeBit;
using Field = results::Field<RectRun>;

constexpr const char* kPlaneNames[] = {"e", "h"};

std::string planeName(int plane, const char* parameter) {
  return std::string(kPlaneNames[plane]) + "." + parameter;
}

const rect::RectPlaneInputs& planeInputs(const rect::RectInputs& in, int plane) {
  return plane == 0 ? in.ePlane : in.hPlane;
}

// R of table entry i, from 0, as the program holds it.
float tableRadius(int i) { return rect::coordinateOf(i + 1); }

bool typedTable(const rect::RectPlaneInputs& in) {
  return rect::distributionKindOf(in.distributionKind) == rect::DistributionKind::table;
}

rect::RectPlaneInputs planeInputsAt(const results::Point& p, int plane) {
  rect::RectPlaneInputs in;
  in.sizeToWavelength = p.number(planeName(plane, "size"));
  in.distributionKind = p.number(planeName(plane, "kind"));
  in.pedestal = p.number(planeName(plane, "delta"));
  in.distributionExponent = p.number(planeName(plane, "m"));
  if (const auto& table = p.value(planeName(plane, "table")).table)
    for (std::size_t i = 0; i < in.typedDistribution.size() && i < table->size(); ++i)
      in.typedDistribution[i] = (*table)[i];
  in.edgePhaseErrorDeg = p.number(planeName(plane, "phase"));
  const results::Value& step = p.value(planeName(plane, "step"));
  in.patternStep = step.automatic ? 0 : step.number;
  return in;
}

RectPlaneRun planeRun(const rect::RectResult& r, int p, const rect::RectPlaneInputs& in) {
  const rect::RectPlaneResult& plane = p == 0 ? r.ePlane : r.hPlane;
  std::vector<float> angles, values;
  for (const auto& row : plane.pattern) {
    angles.push_back(row.thetaDeg);
    values.push_back(row.value);
  }
  RectPlaneRun run;
  const bool eField = p == 0;
  run.beam =
      programBeam({rect::rectPatternFunction(r, eField), rect::rectZeroMarginFunction(r, eField),
                   rect::patternCurvatureBound(r, eField)},
                  angles, values, std::numbers::pi * in.sizeToWavelength);
  analysis::RectPlaneInputs accurate;
  accurate.sizeToWavelength = in.sizeToWavelength;
  accurate.kind = static_cast<int>(rect::distributionKindOf(in.distributionKind));
  accurate.pedestal = in.pedestal;
  accurate.exponent = in.distributionExponent;
  accurate.table = plane.distributionTable;
  // The phase as typed, in degrees, turned into radians here: the program's
  // own radians are a float, 0.002 rad off at 999999 degrees.
  accurate.edgePhaseRad =
      static_cast<double>(decimal(in.edgePhaseErrorDeg) * (std::numbers::pi_v<long double> / 180));
  accurate.chartAnglesDeg = decimals(angles);
  run.accurate = analysis::accurateRectPlane(accurate);
  return run;
}

// The tables of a record, written as text.
using results::JsonText;

void writeDistribution(JsonText& text, const rect::RectPlaneResult& plane) {
  text.beginArray();
  for (int i = 0; i < rect::kTablePoints; ++i)
    text.numbers({{"r", tableRadius(i)}, {"value", plane.distributionTable[i]}});
  text.endArray();
}

void addPlaneInputs(results::FieldList<RectRun>& f, int p) {
  const auto input = [&f, p](const char* parameter, auto get, results::Planes needs = kNoPlane) {
    f.push_back({{"inputs", planeName(p, parameter)},
                 planeName(p, parameter),
                 [get, p](const RectRun& run) { return get(planeInputs(run.inputs, p)); },
                 needs});
  };
  using In = rect::RectPlaneInputs;
  input("size", [](const In& in) { return Json(in.sizeToWavelength); });
  input("kind", [](const In& in) { return Json(in.distributionKind); });
  input("delta", [](const In& in) { return nullIfUnused(typedTable(in), in.pedestal); });
  input("m", [](const In& in) { return nullIfUnused(typedTable(in), in.distributionExponent); });
  // The typed values in JSON; the file they came from in CSV.
  input("table",
        [](const In& in) { return nullIfUnused(!typedTable(in), Json(in.typedDistribution)); });
  f.back().column.clear();
  const std::string table = planeName(p, "table");
  f.push_back({{}, table, [table](const RectRun& run) {
                 const auto file = run.files.find(table);
                 return file == run.files.end() ? Json(nullptr) : Json(file->second);
               }});
  input("phase", [](const In& in) { return Json(in.edgePhaseErrorDeg); });
  input(
      "step", [](const In& in) { return stepJson(in.patternStep); }, planeBit(p));
}

void addPlaneFigures(results::FieldList<RectRun>& f, int p) {
  const std::string plane = kPlaneNames[p];
  const results::Planes needs = planeBit(p);
  f.push_back(results::writtenField<RectRun>(
      {plane, "pattern"},
      [p](JsonText& text, const RectRun& run) { writePattern(text, run.planeResult(p).pattern); },
      needs));
  for (const BeamFigure& figure : beamFigures())
    f.push_back({{plane, "beam", figure.name},
                 plane + "." + figure.name,
                 [p, &figure](const RectRun& run) { return figure.value(run.plane(p).beam); },
                 needs});
  f.push_back({{plane, "accurate", "efficiency"},
               plane + ".accurate_efficiency",
               [p](const RectRun& run) {
                 return Json(static_cast<float>(run.plane(p).accurate.efficiency));
               },
               needs});
  for (const BeamFigure& figure : beamFigures())
    f.push_back(
        {{plane, "accurate", "beam", figure.name},
         plane + ".accurate_" + figure.name,
         [p, &figure](const RectRun& run) { return figure.value(run.plane(p).accurate.beam); },
         needs});
  f.push_back(results::writtenField<RectRun>(
      {plane, "accurate", "pattern_values"},
      [p](JsonText& text, const RectRun& run) {
        writeFloats(text, run.plane(p).accurate.patternValues);
      },
      needs));
}

// 10 lg(4 pi (Le/lambda)(Lh/lambda)).
double uniformDbi(const rect::RectInputs& in) {
  constexpr double kPi = 3.14159265358979323846;
  return 10 * std::log10(4 * kPi * double(in.ePlane.sizeToWavelength) *
                         double(in.hPlane.sizeToWavelength));
}

// The flags of the planes written.
std::vector<std::string> shownFlags(const RectRun& run, results::Planes shown) {
  const rect::RectResult& r = run.result;
  const bool e = shown & planeBit(0), h = shown & planeBit(1);
  const analysis::RectFigures program{r.apertureEfficiency, r.inPhaseEfficiency,
                                      e ? run.e.beam : analysis::BeamFigures{},
                                      h ? run.h.beam : analysis::BeamFigures{}};
  const analysis::RectFigures exact{run.accurate.efficiency, run.accurate.inPhaseEfficiency,
                                    e ? run.e.accurate.beam : analysis::BeamFigures{},
                                    h ? run.h.accurate.beam : analysis::BeamFigures{}};
  std::vector<std::string> flags = analysis::rectFlags(program, exact);
  for (int p = 0; p < 2; ++p)
    if (shown & planeBit(p))
      for (const std::string& problem : run.plane(p).accurate.problems)
        flags.push_back(std::string(p == 0 ? "E plane, " : "H plane, ") + problem);
  return flags;
}

}  // namespace

const results::ParameterTable& RectProgram::parameters() {
  static const results::ParameterTable table = [] {
    results::ParameterTable t;
    for (int p = 0; p < planes; ++p) {
      for (const numeric::ParameterDefinition& definition : rect::kPlaneParameters) {
        results::Parameter parameter = parameterOf(definition);
        parameter.name = planeName(p, parameter.name.c_str());
        if (definition.name == rect::kKind.name) {
          makeKind(parameter,
                   "1 (1-(1-DELTA)*R^M), 2 (DELTA+(1-DELTA)*COS(PI/2*R)^M) or 3 (a table)");
        } else if (definition.name == rect::kTableValue.name) {
          const std::string kind = planeName(p, rect::kKind.name.data());
          makeTable(parameter,
                    "a file of 11 numbers from 0 to 999999, F(R) at R = 0, 0.1, ..., 1, one a line "
                    "(# comments and blank lines allowed)",
                    [kind](const results::Point& point) -> std::size_t {
                      return rect::distributionKindOf(point.number(kind)) ==
                                     rect::DistributionKind::table
                                 ? rect::kTablePoints
                                 : 0;
                    });
        } else if (definition.name == rect::kPatternStep.name) {
          makeStep(parameter,
                   "auto or a number from the forced lower bound (6/size to the nearest "
                   "hundredth, at most 2.7) to twice it (at most 4.5)");
        }
        t.push_back(std::move(parameter));
      }
    }
    return t;
  }();
  return table;
}

std::optional<std::string> RectProgram::check(const results::Point& point) {
  for (int p = 0; p < planes; ++p) {
    const results::Value& step = point.value(planeName(p, "step"));
    if (step.automatic) continue;
    const float size = point.number(planeName(p, "size"));
    const rect::ForcedStepBounds bounds = rect::forcedStepBounds(size);
    if (!(bounds.lower <= step.number && step.number <= bounds.upper)) {
      const std::string where = " at " + planeName(p, "size") + "=" + results::shortest(size);
      return "--set " + planeName(p, "step") + "=" + results::shortest(step.number) +
             ": out of bounds" + where + "; " + planeName(p, "step") +
             " is auto or a number from " + results::shortest(bounds.lower) + " to " +
             results::shortest(bounds.upper) + where;
    }
  }
  return std::nullopt;
}

rect::RectInputs RectProgram::inputsAt(const results::Point& point) {
  return {planeInputsAt(point, 0), planeInputsAt(point, 1)};
}

void RectProgram::figure(Run& run, bool) {
  if (run.figured) return;
  run.e = planeRun(run.result, 0, run.inputs.ePlane);
  run.h = planeRun(run.result, 1, run.inputs.hPlane);
  run.accurate = analysis::accurateRectAperture(run.e.accurate, run.h.accurate);
  run.flags = shownFlags(run, results::kEveryPlane);
  run.figured = true;
}

float RectProgram::patternStep(const Inputs& inputs, int plane) {
  return planeInputs(inputs, plane).patternStep;
}

void RectProgram::setPatternStep(Inputs& inputs, int plane, float step) {
  (plane == 0 ? inputs.ePlane : inputs.hPlane).patternStep = step;
}

const results::FieldList<RectRun>& RectProgram::fields() {
  static const results::FieldList<RectRun> list = [] {
    results::FieldList<RectRun> f;
    for (int p = 0; p < planes; ++p) addPlaneInputs(f, p);
    for (int p = 0; p < planes; ++p)
      f.push_back(results::writtenField<RectRun>({kPlaneNames[p], "distribution"},
                                                 [p](JsonText& text, const RectRun& run) {
                                                   writeDistribution(text, run.planeResult(p));
                                                 }));
    f.push_back({{"efficiency"}, "efficiency", [](const RectRun& run) {
                   return Json(run.result.apertureEfficiency);
                 }});
    f.push_back({{"in_phase_efficiency"}, "in_phase_efficiency", [](const RectRun& run) {
                   return Json(run.result.inPhaseEfficiency);
                 }});
    f.push_back(
        {{"accurate", "efficiency"},
         "accurate_efficiency",
         [](const RectRun& run) { return Json(static_cast<float>(run.accurate.efficiency)); },
         results::kEveryPlane});
    f.push_back({{"accurate", "in_phase_efficiency"},
                 "accurate_in_phase_efficiency",
                 [](const RectRun& run) {
                   return Json(static_cast<float>(run.accurate.inPhaseEfficiency));
                 },
                 results::kEveryPlane});
    for (int p = 0; p < planes; ++p) addPlaneFigures(f, p);
    // The whole aperture in dBi, its sides given in wavelengths: the
    // directivity of the uniform in-phase aperture 4 pi (Le/lambda)(Lh/lambda),
    // the gain with the aperture efficiency (no losses).
    f.push_back({{"directivity_dbi"}, "directivity_dbi", [](const RectRun& run) {
                   return Json(static_cast<float>(uniformDbi(run.inputs)));
                 }});
    f.push_back({{"gain_dbi"}, "gain_dbi", [](const RectRun& run) {
                   return Json(static_cast<float>(uniformDbi(run.inputs) +
                                                  10 * std::log10(run.result.apertureEfficiency)));
                 }});
    f.push_back({{"accurate", "gain_dbi"},
                 "accurate_gain_dbi",
                 [](const RectRun& run) {
                   return Json(static_cast<float>(uniformDbi(run.inputs) +
                                                  10 * std::log10(run.accurate.efficiency)));
                 },
                 results::kEveryPlane});
    f.push_back({{"flags"},
                 "flags",
                 [](const RectRun& run) { return Json(run.flags); },
                 results::kEveryPlane,
                 [](const RectRun& run, results::Planes shown) {
                   return Json(shown == results::kEveryPlane ? run.flags : shownFlags(run, shown));
                 }});
    return f;
  }();
  return list;
}

std::vector<NamedTable> RectProgram::efficiencyTables(const Run& run) {
  results::CsvTable table({"r", "e", "h"});
  for (int i = 0; i < rect::kTablePoints; ++i)
    table.addRow({csvField(tableRadius(i)), csvField(run.result.ePlane.distributionTable[i]),
                  csvField(run.result.hPlane.distributionTable[i])});
  return {{"distribution", table.text()}};
}

NamedTable RectProgram::patternTable(const Run& run, int plane) {
  return {std::string(kPlaneNames[plane]) + "-pattern",
          patternCsv(run.planeResult(plane).pattern, run.plane(plane).accurate.patternValues)};
}

plots::PlaneFigures rectPlaneFigures(const RectRun& run, bool eField) {
  const RectPlaneRun& plane = run.plane(eField ? 0 : 1);
  return {plane.beam, plane.accurate.pattern, {}};
}

std::vector<plots::NamedPlot> RectProgram::efficiencyPlots(const Run& run) {
  return {{"distribution", plots::rectDistributionPlot(run.inputs, run.result)}};
}

plots::NamedPlot RectProgram::patternPlot(const Run& run, results::Planes shown,
                                          const plots::PatternView& view) {
  std::optional<plots::PlaneFigures> e, h;
  if (shown & planeBit(0)) e = rectPlaneFigures(run, true);
  if (shown & planeBit(1)) h = rectPlaneFigures(run, false);
  return {"pattern", plots::rectPatternPlot(run.inputs, run.result, e, h, view)};
}

std::vector<plots::NamedPlot> RectProgram::allPlots(const Run& run,
                                                    const plots::PatternView& view) {
  return plots::rectPlots(run.inputs, run.result, rectPlaneFigures(run, true),
                          rectPlaneFigures(run, false), view);
}

std::vector<std::string> RectProgram::answers(const Run& run, dialogue::Language language) {
  using rect::Text;
  const rect::RectResult& r = run.result;
  // The screen's efficiency lines from their column 16; the in-phase one
  // where the screen shows it.
  const std::string indent(15, ' ');
  std::vector<std::string> lines = {
      dialogue::cp866ToUtf8(indent + std::string(rect::text(language, Text::apertureEfficiency)) +
                            dialogue::numberText(r.apertureEfficiency))};
  if (std::fabs(numeric::wide(r.ePlane.edgePhaseError)) +
          std::fabs(numeric::wide(r.hPlane.edgePhaseError)) >=
      rect::kInPhaseThreshold)
    lines.push_back(
        dialogue::cp866ToUtf8(std::string(rect::text(language, Text::inPhaseEfficiency)) +
                              dialogue::numberText(r.inPhaseEfficiency)));
  return lines;
}

std::vector<OverlayPlane> RectProgram::overlays(const Run& run, const plots::PatternView& view) {
  return {{"overlay-e", "Диаграммы направленности в плоскости E",
           plots::rectOverlaid(run.result, true, run.e.accurate.pattern, view)},
          {"overlay-h", "Диаграммы направленности в плоскости H",
           plots::rectOverlaid(run.result, false, run.h.accurate.pattern, view)}};
}

}  // namespace modes
