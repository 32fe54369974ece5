#include "rect_mode.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>

#include "figures.h"
#include "flags.h"
#include "plot_files.h"
#include "report_plots.h"
#include "runner.h"

namespace modes {

namespace {

using results::csvField;
using results::Json;

constexpr const char* kPlanes[] = {"e", "h"};

std::string name(bool eField, const char* parameter) {
  return std::string(eField ? "e." : "h.") + parameter;
}

float tableRadius(int i) { return static_cast<float>(i / 10.0L); }  // entry i, from 0

rect::RectPlaneInputs planeInputsAt(const results::Point& p, bool eField) {
  rect::RectPlaneInputs in;
  in.sizeToWavelength = p.number(name(eField, "size"));
  in.distributionKind = p.number(name(eField, "kind"));
  in.pedestal = p.number(name(eField, "delta"));
  in.distributionExponent = p.number(name(eField, "m"));
  if (const auto& table = p.value(name(eField, "table")).table)
    for (std::size_t i = 0; i < in.typedDistribution.size() && i < table->size(); ++i)
      in.typedDistribution[i] = (*table)[i];
  in.edgePhaseErrorDeg = p.number(name(eField, "phase"));
  const results::Value& step = p.value(name(eField, "step"));
  in.patternStep = step.automatic ? 0 : step.number;
  return in;
}

void addInputs(Json& out, bool eField, const rect::RectPlaneInputs& in, bool withStep) {
  out[name(eField, "size")] = in.sizeToWavelength;
  out[name(eField, "kind")] = in.distributionKind;
  // What the distribution kind does not use is null.
  const bool table = in.distributionKind > 2.5f;
  out[name(eField, "delta")] = table ? Json(nullptr) : Json(in.pedestal);
  out[name(eField, "m")] = table ? Json(nullptr) : Json(in.distributionExponent);
  out[name(eField, "table")] = table ? Json(in.typedDistribution) : Json(nullptr);
  out[name(eField, "phase")] = in.edgePhaseErrorDeg;
  if (withStep) out[name(eField, "step")] = stepJson(in.patternStep);
}

Json distributionJson(const rect::RectPlaneResult& plane) {
  Json rows = Json::array();
  for (int i = 0; i < rect::kTablePoints; ++i)
    rows.push_back({{"r", tableRadius(i)}, {"value", plane.distributionTable[i]}});
  return rows;
}

RectPlaneRun planeRun(const rect::RectResult& r, bool eField, const rect::RectPlaneInputs& in) {
  const rect::RectPlaneResult& plane = eField ? r.ePlane : r.hPlane;
  std::vector<float> angles, values;
  for (const auto& row : plane.pattern) {
    angles.push_back(row.theta);
    values.push_back(row.value);
  }
  RectPlaneRun run;
  run.beam = programBeam(rect::rectPatternFunction(r, eField), angles, values,
                         std::numbers::pi * in.sizeToWavelength);
  analysis::RectPlaneInputs accurate;
  accurate.sizeToWavelength = in.sizeToWavelength;
  accurate.kind = in.distributionKind > 2.5f ? 3 : (in.distributionKind < 1.5f ? 1 : 2);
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

Json planeJson(const rect::RectPlaneResult& plane, const RectPlaneRun& run) {
  Json out = Json::object();
  out["distribution"] = distributionJson(plane);
  Json pattern = Json::array();
  for (const auto& row : plane.pattern)
    pattern.push_back({{"angle_deg", row.theta}, {"value", row.value}, {"level_db", row.level}});
  out["pattern"] = std::move(pattern);
  out["beam"] = beamJson(run.beam);
  out["accurate"] = {{"efficiency", run.accurate.efficiency},
                     {"beam", beamJson(run.accurate.beam)},
                     {"pattern_values", run.accurate.patternValues}};
  return out;
}

std::vector<std::string> flagsOf(const RectRun& run, RectPlanesShown planes) {
  const rect::RectResult& r = run.result;
  const analysis::RectFigures program{r.apertureEfficiency, r.inPhaseEfficiency,
                                      planes.e ? run.e.beam : analysis::BeamFigures{},
                                      planes.h ? run.h.beam : analysis::BeamFigures{}};
  const analysis::RectFigures exact{run.accurate.efficiency, run.accurate.inPhaseEfficiency,
                                    planes.e ? run.e.accurate.beam : analysis::BeamFigures{},
                                    planes.h ? run.h.accurate.beam : analysis::BeamFigures{}};
  std::vector<std::string> flags = analysis::rectFlags(program, exact);
  for (const auto& [shown, plane, label] :
       {std::tuple{planes.e, &run.e, "E plane, "}, std::tuple{planes.h, &run.h, "H plane, "}})
    if (shown)
      for (const std::string& problem : plane->accurate.problems) flags.push_back(label + problem);
  return flags;
}

std::string patternCsv(const rect::RectPlaneResult& plane, const RectPlaneRun& run) {
  results::CsvTable table({"angle_deg", "value", "level_db", "accurate_value"});
  for (std::size_t i = 0; i < plane.pattern.size(); ++i) {
    const auto& row = plane.pattern[i];
    const double accurate =
        i < run.accurate.patternValues.size() ? run.accurate.patternValues[i] : std::nan("");
    table.addRow({csvField(row.theta), csvField(row.value), csvField(row.level),
                  csvField(static_cast<float>(accurate))});
  }
  return table.text();
}

}  // namespace

const results::ParameterTable& rectParameters() {
  static const results::ParameterTable table = [] {
    using results::Kind;
    const rect::RectPlaneInputs start;
    results::ParameterTable t;
    for (const bool eField : {true, false}) {
      t.push_back({name(eField, "size"), Kind::number, 0.1f, 500, start.sizeToWavelength, "", {}});
      t.push_back({name(eField, "kind"),
                   Kind::whole,
                   1,
                   3,
                   start.distributionKind,
                   "1 (1-(1-DELTA)*R^M), 2 (DELTA+(1-DELTA)*COS(PI/2*R)^M) or 3 (a table)",
                   {}});
      t.push_back({name(eField, "delta"), Kind::number, 0, 1, start.pedestal, "", {}});
      t.push_back({name(eField, "m"), Kind::number, 1, 5, start.distributionExponent, "", {}});
      results::Parameter typed{name(eField, "table"), Kind::table, 0, 999999, 0, "", {}};
      typed.allows =
          "a file of 11 numbers from 0 to 999999, F(R) at R = 0, 0.1, ..., 1, one a line "
          "(# comments and blank lines allowed)";
      const std::string kind = name(eField, "kind");
      typed.tableCount = [kind](const results::Point& p) -> std::size_t {
        return p.number(kind) > 2.5f ? rect::kTablePoints : 0;
      };
      t.push_back(std::move(typed));
      t.push_back(
          {name(eField, "phase"), Kind::number, -999999, 999999, start.edgePhaseErrorDeg, "", {}});
      t.push_back({name(eField, "step"),
                   Kind::step,
                   0.01f,
                   4.5f,
                   0,
                   "auto or a number from the forced lower bound (6/size to the nearest "
                   "hundredth, at most 2.7) to twice it (at most 4.5)",
                   {}});
    }
    return t;
  }();
  return table;
}

std::optional<std::string> rectCheck(const results::Point& p) {
  for (const bool eField : {true, false}) {
    const results::Value& step = p.value(name(eField, "step"));
    if (step.automatic) continue;
    const float size = p.number(name(eField, "size"));
    const rect::StepRange range = rect::forcedStepRange(size);
    if (!(range.low <= step.number && step.number <= range.high)) {
      const std::string where = " at " + name(eField, "size") + "=" + results::shortest(size);
      return "--set " + name(eField, "step") + "=" + results::shortest(step.number) +
             ": out of bounds" + where + "; " + name(eField, "step") +
             " is auto or a number from " + results::shortest(range.low) + " to " +
             results::shortest(range.high) + where;
    }
  }
  return std::nullopt;
}

rect::RectInputs rectInputsAt(const results::Point& p) {
  return {planeInputsAt(p, true), planeInputsAt(p, false)};
}

RectRun runRect(const rect::RectInputs& inputs) {
  RectRun run{inputs, rect::computeRect(inputs), {}, {}, {}, {}};
  run.e = planeRun(run.result, true, inputs.ePlane);
  run.h = planeRun(run.result, false, inputs.hPlane);
  run.accurate = analysis::accurateRectAperture(run.e.accurate, run.h.accurate);
  run.flags = flagsOf(run, {});
  return run;
}

Json rectJson(const rect::RectInputs& inputs, const rect::RectResult& r) {
  Json out = Json::object();
  Json in = Json::object();
  addInputs(in, true, inputs.ePlane, false);
  addInputs(in, false, inputs.hPlane, false);
  out["inputs"] = std::move(in);
  out["e"] = {{"distribution", distributionJson(r.ePlane)}};
  out["h"] = {{"distribution", distributionJson(r.hPlane)}};
  out["efficiency"] = r.apertureEfficiency;
  out["in_phase_efficiency"] = r.inPhaseEfficiency;
  return out;
}

Json rectJson(const RectRun& run, RectPlanesShown planes) {
  Json out = rectJson(run.inputs, run.result);
  addInputs(out["inputs"], true, run.inputs.ePlane, planes.e);
  addInputs(out["inputs"], false, run.inputs.hPlane, planes.h);
  if (planes.e) out["e"] = planeJson(run.result.ePlane, run.e);
  if (planes.h) out["h"] = planeJson(run.result.hPlane, run.h);
  out["accurate"] = {{"efficiency", run.accurate.efficiency},
                     {"in_phase_efficiency", run.accurate.inPhaseEfficiency}};
  out["flags"] = flagsOf(run, planes);
  return out;
}

std::vector<std::string> rectCsvHeader() {
  std::vector<std::string> header;
  for (const auto& parameter : rectParameters()) header.push_back(parameter.name);
  for (const char* name :
       {"efficiency", "in_phase_efficiency", "accurate_efficiency", "accurate_in_phase_efficiency"})
    header.emplace_back(name);
  for (const char* plane : kPlanes) {
    const std::string prefix = std::string(plane) + ".";
    for (auto& name : beamHeader(prefix)) header.push_back(std::move(name));
    header.push_back(prefix + "accurate_efficiency");
    for (auto& name : beamHeader(prefix + "accurate_")) header.push_back(std::move(name));
  }
  header.emplace_back("flags");
  return header;
}

std::vector<std::string> rectCsvRow(const results::Point& p, const RectRun& run) {
  std::vector<std::string> row;
  for (const bool eField : {true, false}) {
    const rect::RectPlaneInputs& in = eField ? run.inputs.ePlane : run.inputs.hPlane;
    for (float value :
         {in.sizeToWavelength, in.distributionKind, in.pedestal, in.distributionExponent})
      row.push_back(csvField(value));
    row.push_back(csvField(p.value(name(eField, "table")).path));
    row.push_back(csvField(in.edgePhaseErrorDeg));
    row.push_back(stepField(in.patternStep));
  }
  row.push_back(csvField(run.result.apertureEfficiency));
  row.push_back(csvField(run.result.inPhaseEfficiency));
  row.push_back(csvField(static_cast<float>(run.accurate.efficiency)));
  row.push_back(csvField(static_cast<float>(run.accurate.inPhaseEfficiency)));
  for (const RectPlaneRun* plane : {&run.e, &run.h}) {
    for (auto& field : beamFields(plane->beam)) row.push_back(std::move(field));
    row.push_back(csvField(static_cast<float>(plane->accurate.efficiency)));
    for (auto& field : beamFields(plane->accurate.beam)) row.push_back(std::move(field));
  }
  row.push_back(flagsField(run.flags));
  return row;
}

void ComputedPlanes::start(int variant) {
  variant_ = variant;
  done_ = {false, false};
  eStep_ = hStep_ = 0;
}

rect::RectInputs ComputedPlanes::computed(int variant, const rect::RectInputs& inputs,
                                          bool eField) {
  if (variant != variant_) {
    variant_ = variant;
    done_ = {false, false};
  }
  (eField ? done_.e : done_.h) = true;
  (eField ? eStep_ : hStep_) = (eField ? inputs.ePlane : inputs.hPlane).patternStep;
  rect::RectInputs used = inputs;
  used.ePlane.patternStep = eStep_;
  used.hPlane.patternStep = hStep_;
  return used;
}

void RectExport::efficienciesShown(int variant, const rect::RectInputs& inputs) {
  planes_.start(variant);
  const rect::RectResult r = rect::computeRect(inputs);
  const std::string file = "rect-" + std::to_string(variant);
  writer_.write(file + ".json", results::jsonLine(rectJson(inputs, r)));
  results::CsvTable table({"r", "e", "h"});
  for (int i = 0; i < rect::kTablePoints; ++i)
    table.addRow({csvField(tableRadius(i)), csvField(r.ePlane.distributionTable[i]),
                  csvField(r.hPlane.distributionTable[i])});
  writer_.write(file + "-distribution.csv", table.text());
}

void RectExport::patternComputed(int variant, const rect::RectInputs& inputs, bool eField) {
  const RectRun run = runRect(planes_.computed(variant, inputs, eField));
  const std::string file = "rect-" + std::to_string(variant);
  writer_.write(file + ".json", results::jsonLine(rectJson(run, planes_.planes())));
  writer_.write(file + (eField ? "-e-pattern.csv" : "-h-pattern.csv"),
                patternCsv(eField ? run.result.ePlane : run.result.hPlane, eField ? run.e : run.h));
}

int rectCompute(const dialogue::CommandLine& line) {
  std::optional<results::ExportWriter> plotWriter;
  if (!openWriter("rect", line.plotDir, plotWriter)) return results::kExitUsage;
  const pictures::Format format = pictureFormat(line.plotFormat);
  const int status = computeMode("rect", rectParameters(), rectCheck, line, rectCsvHeader(),
                                 [&](const results::Point& point, int number, bool csv) {
                                   const RectRun run = runRect(rectInputsAt(point));
                                   if (plotWriter) writeRectPlots(*plotWriter, number, run, format);
                                   return csv ? results::csvLine(rectCsvRow(point, run))
                                              : results::jsonLine(rectJson(run));
                                 });
  return plotWriter ? plotWriter->finish("rect", status, "plot") : status;
}

int rectVariants(const dialogue::CommandLine& line, const dialogue::DialogueRunner& dialogue) {
  std::optional<results::ExportWriter> writer;
  if (!openExport("rect", line, writer)) return results::kExitUsage;
  rect::RectVariantObservers observers;
  std::optional<RectExport> exporter;
  if (writer) observers.add(exporter.emplace(*writer));
  std::optional<results::ExportWriter> plotWriter;
  if (!openWriter("rect", line.plotDir, plotWriter)) return results::kExitUsage;
  std::optional<RectPlots> plotter;
  if (plotWriter) observers.add(plotter.emplace(*plotWriter, pictureFormat(line.plotFormat)));
  rectReportPlots().clear();
  observers.add(rectReportPlots());
  const int status = dialogue(
      [&observers](dialogue::Session& session) { rect::runRectObserved(session, observers); });
  const int plotted = plotWriter ? plotWriter->finish("rect", status, "plot") : status;
  return writer ? writer->finish("rect", plotted) : plotted;
}

RectReportPlots& rectReportPlots() {
  static RectReportPlots plots;
  return plots;
}

dialogue::ProgramBody rectDialogue() {
  return [](dialogue::Session& session) {
    rectReportPlots().clear();
    rect::runRectObserved(session, rectReportPlots());
  };
}

dialogue::ExtraModes rectModes() {
  dialogue::ExtraModes modes{rectCompute, rectVariants, {}};
  // A .pdf printer, and the default printer without a parallel port.
  modes.printer.writeReport = reportWriter(rectReportPlots());
  return modes;
}

}  // namespace modes
