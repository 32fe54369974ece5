/*
 * Carries a reflector antenna calculation from a set of named parameters to JSON, CSV, plots and
 * flags. A point is checked first, then turned into plain inputs; runRefl computes the program's
 * result, finds its beam and sets both beside an accurate calculation of the same antenna. Compute
 * mode does this point by point, while the variants path lets a dialogue drive observers that
 * write files and plots. The parameter table, the CSV header and the CSV row must keep one column
 * order. The report plots live in one shared object, which both dialogue paths clear before they
 * start.
 */
#include "refl_mode.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "figures.h"
#include "flags.h"
#include "plot_files.h"
#include "report_plots.h"
#include "runner.h"

namespace modes {

namespace {

using results::csvField;
using results::Json;

using Extended = long double;

// Kind 3 when above 2.5, kind 1 below 1.5, kind 2 otherwise, as the
// dialogue tells them apart.
int feedKindOf(float kind) { return kind > 2.5f ? 3 : (kind < 1.5f ? 1 : 2); }

// The ratios are set after startUp, so its start values cannot overwrite them, and before the two
// compute calls, which get nothing but the state to work from.
refl::ReflectorState geometry(float radiusToWavelength, float radiusToFocus) {
  refl::ReflectorState s;
  refl::startUp(s);
  s.radiusToWavelength = radiusToWavelength;
  s.radiusToFocus = radiusToFocus;
  refl::computeElectricalRadius(s);
  refl::computeHalfAngle(s);
  return s;
}

// Keeps the row order of the pattern, so entry i here belongs to entry i of valueList.
std::vector<float> angleList(const refl::ReflResult& r) {
  std::vector<float> angles;
  for (const auto& row : r.pattern) angles.push_back(row.thetaDeg);
  return angles;
}

std::vector<float> valueList(const refl::ReflResult& r) {
  std::vector<float> values;
  for (const auto& row : r.pattern) values.push_back(row.value);
  return values;
}

// The product is formed in extended precision and rounded once to float. With a step of 2.5, entry
// 1 is at 0 and entry 4 at 7.5 degrees.
float feedAngle(const refl::ReflResult& r, int i) {  // entry i, from 1
  return static_cast<float>((i - 1) * static_cast<Extended>(r.feedTableStep));
}

// The radius grows by a tenth an entry from 0 at entry 1, so entry 4 gives 0.3 and entry 11 gives
// 1.
float apertureRadius(int i) { return static_cast<float>((i - 1) / Extended{10}); }

// Without withStep the step key is left out rather than set to null. The feed keys are there for
// all kinds: feed 2 writes a number for m and null for the three table keys, feed 3 the reverse.
Json inputsJson(const refl::ReflInputs& in, bool withStep) {
  Json out = Json::object();
  out["r0_lambda"] = in.radiusToWavelength;
  out["r0_f"] = in.radiusToFocus;
  out["blockage"] = in.blockageRatio;
  out["feed"] = in.feedKind;
  // A parameter that the feed kind does not use is null.
  const bool table = in.feedKind > 2.5f;
  out["m"] = table ? Json(nullptr) : Json(in.feedExponent);
  out["feed_step"] = table ? Json(in.feedTableStep) : Json(nullptr);
  out["feed_end"] = table ? Json(in.feedTableEnd) : Json(nullptr);
  out["feed_table"] = table ? Json(in.typedFeedValues) : Json(nullptr);
  if (withStep) out["step"] = stepJson(in.patternStep);
  return out;
}

}  // namespace

// Built once, on the first call. The order of the entries is the order of the first CSV columns:
// reflCsvHeader takes the names from here, but reflCsvRow lists the values by hand, so a parameter
// added or moved here needs the same change there.
const results::ParameterTable& reflParameters() {
  static const results::ParameterTable table = [] {
    using results::Kind;
    const refl::ReflInputs start;
    results::ParameterTable t;
    t.push_back({"r0_lambda", Kind::number, 0.1f, 500, start.radiusToWavelength, "", {}});
    t.push_back({"r0_f", Kind::number, 0.1f, 4, start.radiusToFocus, "", {}});
    t.push_back({"blockage", Kind::number, 0, 0.5f, start.blockageRatio, "", {}});
    t.push_back({"feed",
                 Kind::whole,
                 1,
                 3,
                 start.feedKind,
                 "1 (COS(TETA/2)^M), 2 (COS(TETA)^M) or 3 (a table)",
                 {}});
    // 1844 is the limit at the smallest r0_f, 0.1. A larger r0_f allows less, so reflCheck tests m
    // again for the geometry at hand.
    t.push_back({"m",
                 Kind::number,
                 1,
                 1844,
                 start.feedExponent,
                 "a number from 1 to the limit of the geometry (13 at r0_f=1.3, 1844 at r0_f=0.1)",
                 {}});
    // A typed table starts at every degree out to 180 degrees: the whole
    // feed half-space unless the run says otherwise.
    t.push_back({"feed_step", Kind::number, 1, 10, 1, "", {}});
    t.push_back({"feed_end", Kind::number, 10, 180, 180, "", {}});
    results::Parameter feedTable{"feed_table", Kind::table, 0, 999999, 0, "", {}};
    feedTable.allows =
        "a file of numbers from 0 to 999999, one a line (# comments and blank lines allowed), "
        "one for each angle 0, feed_step, 2 feed_step, ... up to feed_end";
    // The added 1 counts the angle 0: feed_end 10 with feed_step 3 gives floor(3.33) + 1 = 4, for
    // 0, 3, 6 and 9 degrees. Feeds 1 and 2 use no table and give 0.
    feedTable.tableCount = [](const results::Point& p) -> std::size_t {
      if (p.number("feed") <= 2.5f) return 0;
      // The quotient must not be rounded to float before the floor. The float nearest 1.1 lies
      // slightly above it, so 11 / 1.1 is just below 10 and gives 10 entries, the last at 9.9;
      // rounded to float it would be 10 and count one entry more.
      return static_cast<std::size_t>(
          std::floor(static_cast<Extended>(p.number("feed_end")) / p.number("feed_step")) + 1);
    };
    t.push_back(std::move(feedTable));
    // The range spans the bounds of all geometries, from 2/500 = 0.004 at the largest r0_lambda up
    // to 5; reflCheck narrows it to the point's own r0_lambda.
    t.push_back({"step",
                 Kind::step,
                 0.004f,
                 5,
                 0,
                 "auto or a number from 2/r0_lambda to 10/r0_lambda (1 to 5 when r0_lambda is "
                 "below 2)",
                 {}});
    return t;
  }();
  return table;
}

// Returns the message for the first rule broken, or nullopt when none is. The feed is tested
// before the step, so a point with both wrong reports the feed.
std::optional<std::string> reflCheck(const results::Point& p) {
  const refl::ReflectorState s = geometry(p.number("r0_lambda"), p.number("r0_f"));
  const std::string at = " at r0_f=" + results::shortest(p.number("r0_f"));
  if (p.number("feed") <= 2.5f) {
    const float limit = refl::feedExponentLimit(s);
    const float m = p.number("m");
    // An m left at its start value can exceed the limit merely because r0_f was changed, so this
    // message asks for a number instead of quoting a setting the user never typed. An m equal to
    // the limit passes.
    if (m > limit && !p.value("m").given)
      return "the start-up exponent m=" + results::shortest(m) + " is above the limit " +
             results::shortest(limit) + " of the geometry" + at + "; give --set m= with a number " +
             "from 1 to " + results::shortest(limit);
    if (m > limit)
      return "--set m=" + results::shortest(m) + ": above the limit of the geometry" + at +
             "; m is a number from 1 to " + results::shortest(limit) + at;
  } else if (!p.value("feed_table").table) {
    return "--set feed=3: a typed feed table needs --set feed_table=FILE, a file of its values "
           "for the angles 0, feed_step, 2 feed_step, ... up to feed_end";
  }
  const results::Value& step = p.value("step");
  if (!step.automatic) {
    const refl::ForcedStepBounds bounds = refl::forcedStepBounds(s);
    // Written as a negated range, so a NaN, which fails both comparisons, is refused too. By the
    // parameter's text, r0_lambda=10 allows 0.2 to 1, ends included.
    if (!(bounds.lower <= step.number && step.number <= bounds.upper)) {
      const std::string where = " at r0_lambda=" + results::shortest(p.number("r0_lambda"));
      return "--set step=" + results::shortest(step.number) + ": out of bounds" + where +
             "; step is auto or a number from " + results::shortest(bounds.lower) + " to " +
             results::shortest(bounds.upper) + where;
    }
  }
  return std::nullopt;
}

// Copies without testing the rules between parameters, so reflCheck has to accept the point first.
refl::ReflInputs reflInputsAt(const results::Point& p) {
  refl::ReflInputs in;
  in.radiusToWavelength = p.number("r0_lambda");
  in.radiusToFocus = p.number("r0_f");
  in.blockageRatio = p.number("blockage");
  in.feedKind = p.number("feed");
  in.feedExponent = p.number("m");
  in.feedTableStep = p.number("feed_step");
  in.feedTableEnd = p.number("feed_end");
  if (const auto& table = p.value("feed_table").table) in.typedFeedValues = *table;
  const results::Value& step = p.value("step");
  // In the inputs a step of 0 stands for the automatic one.
  in.patternStep = step.automatic ? 0 : step.number;
  return in;
}

// A caller that already holds the result uses the other overload directly and saves this
// calculation.
ReflRun runRefl(const refl::ReflInputs& inputs) {
  return runRefl(inputs, refl::computeRefl(inputs));
}

// The pattern function gives values between the chart rows too. The last argument is 2 pi
// R0/lambda, about 62.8 at r0_lambda=10.
analysis::BeamFigures reflProgramBeam(const refl::ReflResult& r) {
  return programBeam(refl::reflPatternFunction(r), angleList(r), valueList(r),
                     2 * std::numbers::pi * r.record.radiusToWavelength);
}

ReflRun runRefl(const refl::ReflInputs& inputs, refl::ReflResult result) {
  // The result is moved into the run here, so the code below reads it through r and no longer
  // through the parameter.
  ReflRun run{inputs, std::move(result), {}, {}, {}};
  const refl::ReflResult& r = run.result;
  const std::vector<float> angles = angleList(r);
  run.beam = reflProgramBeam(r);

  analysis::ReflInputs accurate;
  accurate.radiusToWavelength = inputs.radiusToWavelength;
  accurate.radiusToFocus = inputs.radiusToFocus;
  accurate.blockage = inputs.blockageRatio;
  accurate.feedKind = feedKindOf(inputs.feedKind);
  accurate.exponent = inputs.feedExponent;
  // Taken from the result and not from the inputs, so both calculations use the spacing of the
  // table the program worked with.
  accurate.tableStepDeg = r.feedTableStep;
  // The program's table is counted from 1, so element 0 is left out and the value for angle 0
  // comes first.
  if (accurate.feedKind == 3)
    accurate.tableValues.assign(r.feedTable.begin() + 1, r.feedTable.end());
  // Asking for the chart's own angles lets patternComputed pair the accurate values with the
  // pattern rows by index.
  accurate.chartAnglesDeg = decimals(angles);
  run.accurate = analysis::accurateRefl(accurate);

  // Needs run.beam, set above. Both sets list the same figures in the same order, so that
  // reflFlags can set like against like.
  const analysis::ReflFigures program{r.spilloverFactor, r.apertureEfficiency,
                                      r.resultingEfficiency, r.directivityDb, run.beam};
  const analysis::ReflFigures exact{run.accurate.spillOver, run.accurate.apertureEfficiency,
                                    run.accurate.resultingEfficiency, run.accurate.directivityDb,
                                    run.accurate.beam};
  run.flags = analysis::reflFlags(program, exact);
  // Problems met by the accurate calculation follow the comparison flags in one list, so both
  // output forms carry them without a field of their own.
  for (const std::string& problem : run.accurate.problems) run.flags.push_back(problem);
  return run;
}

Json reflJson(const refl::ReflInputs& inputs, const refl::ReflResult& r) {
  Json out = Json::object();
  out["inputs"] = inputsJson(inputs, false);
  out["half_angle_deg"] = r.halfAngleDeg;
  out["m_limit"] = r.feedExponentLimit;
  Json feed = Json::array();
  // Entries are numbered from 1, so the loop takes in the count itself and skips element 0.
  for (int i = 1; i <= static_cast<int>(r.feedTableCount); ++i)
    feed.push_back({{"angle_deg", feedAngle(r, i)}, {"value", r.feedTable[i]}});
  out["feed_table"] = std::move(feed);
  Json aperture = Json::array();
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    aperture.push_back({{"r", apertureRadius(i)}, {"value", r.apertureAmplitude[i]}});
  out["aperture"] = std::move(aperture);
  out["spill_over"] = r.spilloverFactor;
  out["aperture_efficiency"] = r.apertureEfficiency;
  out["resulting_efficiency"] = r.resultingEfficiency;
  out["directivity"] = r.directivity;
  out["directivity_db"] = r.directivityDb;
  return out;
}

Json reflJson(const ReflRun& run) {
  Json out = reflJson(run.inputs, run.result);
  // Replaces the inputs from the shorter overload with ones that include the step, since a pattern
  // now exists.
  out["inputs"] = inputsJson(run.inputs, true);
  Json pattern = Json::array();
  for (const auto& row : run.result.pattern)
    pattern.push_back(
        {{"angle_deg", row.thetaDeg}, {"value", row.value}, {"level_db", row.decibels}});
  out["pattern"] = std::move(pattern);
  out["beam"] = beamJson(run.beam);
  const analysis::ReflAccurate& a = run.accurate;
  Json accurate = Json::object();
  accurate["spill_over"] = a.spillOver;
  accurate["aperture_efficiency"] = a.apertureEfficiency;
  accurate["resulting_efficiency"] = a.resultingEfficiency;
  accurate["directivity_db"] = a.directivityDb;
  accurate["beam"] = beamJson(a.beam);
  accurate["pattern_values"] = a.patternValues;
  out["accurate"] = std::move(accurate);
  out["flags"] = run.flags;
  return out;
}

// Position alone ties a value to its name, so the columns must stay in the order in which
// reflCsvRow fills them.
std::vector<std::string> reflCsvHeader() {
  std::vector<std::string> header;
  for (const auto& parameter : reflParameters()) header.push_back(parameter.name);
  for (const char* name : {"half_angle_deg", "m_limit", "spill_over", "aperture_efficiency",
                           "resulting_efficiency", "directivity", "directivity_db"})
    header.emplace_back(name);
  for (auto& name : beamHeader("")) header.push_back(std::move(name));
  for (const char* name : {"accurate_spill_over", "accurate_aperture_efficiency",
                           "accurate_resulting_efficiency", "accurate_directivity_db"})
    header.emplace_back(name);
  for (auto& name : beamHeader("accurate_")) header.push_back(std::move(name));
  header.emplace_back("flags");
  return header;
}

// The point is needed for the path of the feed table file, as the inputs hold just the values read
// from it.
std::vector<std::string> reflCsvRow(const results::Point& p, const ReflRun& run) {
  const refl::ReflInputs& in = run.inputs;
  const refl::ReflResult& r = run.result;
  const analysis::ReflAccurate& a = run.accurate;
  // These follow the order of reflParameters. Unlike in the JSON, m and the table settings are
  // written whatever the feed kind.
  std::vector<std::string> row{
      csvField(in.radiusToWavelength), csvField(in.radiusToFocus),
      csvField(in.blockageRatio),      csvField(in.feedKind),
      csvField(in.feedExponent),       csvField(in.feedTableStep),
      csvField(in.feedTableEnd),       csvField(p.value("feed_table").path),
      stepField(in.patternStep)};
  for (float figure : {r.halfAngleDeg, r.feedExponentLimit, r.spilloverFactor, r.apertureEfficiency,
                       r.resultingEfficiency, r.directivity, r.directivityDb})
    row.push_back(csvField(figure));
  for (auto& field : beamFields(run.beam)) row.push_back(std::move(field));
  // Narrowed to float, the type of the program's figures in the same row.
  for (double figure : {a.spillOver, a.apertureEfficiency, a.resultingEfficiency, a.directivityDb})
    row.push_back(csvField(static_cast<float>(figure)));
  for (auto& field : beamFields(a.beam)) row.push_back(std::move(field));
  row.push_back(flagsField(run.flags));
  return row;
}

// The observer is told the inputs but not the result, so the calculation is repeated here.
void ReflExport::efficienciesShown(int variant, const refl::ReflInputs& inputs) {
  const refl::ReflResult r = refl::computeRefl(inputs);
  const std::string name = "refl-" + std::to_string(variant);
  writer_.write(name + ".json", results::jsonLine(reflJson(inputs, r)));
  results::CsvTable feed({"angle_deg", "value"});
  for (int i = 1; i <= static_cast<int>(r.feedTableCount); ++i)
    feed.addRow({csvField(feedAngle(r, i)), csvField(r.feedTable[i])});
  writer_.write(name + "-feed.csv", feed.text());
  results::CsvTable aperture({"r", "value"});
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    aperture.addRow({csvField(apertureRadius(i)), csvField(r.apertureAmplitude[i])});
  writer_.write(name + "-aperture.csv", aperture.text());
}

// Uses the same JSON name as efficienciesShown, now for the whole run with its pattern.
void ReflExport::patternComputed(int variant, const refl::ReflInputs& inputs) {
  const ReflRun run = runRefl(inputs);
  const std::string name = "refl-" + std::to_string(variant);
  writer_.write(name + ".json", results::jsonLine(reflJson(run)));
  results::CsvTable pattern({"angle_deg", "value", "level_db", "accurate_value"});
  for (std::size_t i = 0; i < run.result.pattern.size(); ++i) {
    const auto& row = run.result.pattern[i];
    // NaN stands in for a row without an accurate counterpart, which keeps a shorter list from
    // being read past its end.
    const double accurate =
        i < run.accurate.patternValues.size() ? run.accurate.patternValues[i] : std::nan("");
    pattern.addRow({csvField(row.thetaDeg), csvField(row.value), csvField(row.decibels),
                    csvField(static_cast<float>(accurate))});
  }
  writer_.write(name + "-pattern.csv", pattern.text());
}

int reflCompute(const dialogue::CommandLine& line) {
  std::optional<results::ExportWriter> plotWriter;
  // Opened before computeMode starts, so a plot directory that cannot be used ends with the usage
  // code and no point is run.
  if (!openWriter("refl", line.plotDir, plotWriter)) return results::kExitUsage;
  const pictures::Format format = pictureFormat(line.plotFormat);
  // The callback takes one point through the run, the optional plots and one line of output. It
  // refers to plotWriter and format in this scope, which outlive the call.
  const int status = computeMode("refl", reflParameters(), reflCheck, line, reflCsvHeader(),
                                 [&](const results::Point& point, int number, bool csv) {
                                   const ReflRun run = runRefl(reflInputsAt(point));
                                   if (plotWriter) writeReflPlots(*plotWriter, number, run, format);
                                   return csv ? results::csvLine(reflCsvRow(point, run))
                                              : results::jsonLine(reflJson(run));
                                 });
  return plotWriter ? plotWriter->finish("refl", status, "plot") : status;
}

int reflVariants(const dialogue::CommandLine& line, const dialogue::DialogueRunner& dialogue) {
  std::optional<results::ExportWriter> writer;
  if (!openExport("refl", line, writer)) return results::kExitUsage;
  refl::ReflVariantObservers observers;
  // The optionals own the observers and stand in this scope so that the objects live until the
  // dialogue has ended.
  std::optional<ReflExport> exporter;
  if (writer) observers.add(exporter.emplace(*writer));
  std::optional<results::ExportWriter> plotWriter;
  if (!openWriter("refl", line.plotDir, plotWriter)) return results::kExitUsage;
  std::optional<ReflPlots> plotter;
  if (plotWriter) observers.add(plotter.emplace(*plotWriter, pictureFormat(line.plotFormat)));
  // The store outlasts a single run, so reports of an earlier one are dropped first. It is
  // registered whether or not files or plots were asked for.
  reflReportPlots().clear();
  observers.add(reflReportPlots());
  const int status = dialogue(
      [&observers](dialogue::Session& session) { refl::runReflectorObserved(session, observers); });
  // The plots are finished first and their status goes on to the export, so the exit code reflects
  // both.
  const int plotted = plotWriter ? plotWriter->finish("refl", status, "plot") : status;
  return writer ? writer->finish("refl", plotted) : plotted;
}

// Created on the first call and the same object from then on. reflModes gives it to the report
// writer, which therefore sees the reports the dialogue collected.
ReflReportPlots& reflReportPlots() {
  static ReflReportPlots plots;
  return plots;
}

// The clearing happens when the body runs, not when it is made, so a repeated dialogue starts
// without the earlier pages.
dialogue::ProgramBody reflDialogue() {
  return [](dialogue::Session& session) {
    reflReportPlots().clear();
    refl::runReflectorObserved(session, reflReportPlots());
  };
}

dialogue::ExtraModes reflModes() {
  dialogue::ExtraModes modes{reflCompute, reflVariants, {}};
  // A .pdf printer, and the default printer without a parallel port.
  modes.printer.writeReport = reportWriter(reflReportPlots());
  return modes;
}

}  // namespace modes
