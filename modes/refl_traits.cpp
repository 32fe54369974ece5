/*
 * Supplies the reflector calculation's parameters, checks, output fields, tables, plots and text
 * answers as members of ReflProgram. A given point may use engineer's forms such as F/D; both
 * check and inputsAt first convert them to the program's own inputs, so they judge and run the
 * same numbers. A computed run is completed by figure, which adds the beam, the accurate companion
 * and the flags. Output that needs the pattern relies on that step having been done. The parameter
 * table and the field list are built once and then shared.
 */
#include "modes/refl_traits.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <thread>

#include "analysis/flags.h"
#include "dialogue/text/cp866.h"
#include "dialogue/text/using_format.h"
#include "modes/figures.h"
#include "numeric/extended.h"
#include "platform/quiet_threads.h"
#include "refl/model/refl_parameters.h"
#include "refl/refl_texts.h"
#include "refl/reflector.h"

namespace modes {

namespace {

using results::csvField;
using results::Json;
using results::kNoPlane;
using Extended = long double;
using Field = results::Field<ReflRun>;

// The mark put on fields that need a computed pattern; fields without it can be written when just
// the efficiencies are known.
constexpr results::Planes kPattern = results::planeBit(0);

// Builds a whole fresh state, which is costly in a sweep; geometryAt keeps the last one for that
// reason. The ratios must be in place before the two compute calls.
refl::ReflectorState geometry(float radiusToWavelength, float radiusToFocus) {
  refl::ReflectorState s;
  refl::startUp(s);
  s.radiusToWavelength = radiusToWavelength;
  s.radiusToFocus = radiusToFocus;
  refl::computeElectricalRadius(s);
  refl::computeHalfAngle(s);
  return s;
}

// Angles and values are drawn from the same rows in the same order, so this list and valueList
// match by index.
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

// Entry i of the table the spill-over sum reads, from 1.
float feedSampleAngle(const refl::ReflResult& r, int i) {
  // Entry 1 lies at angle 0, hence i - 1: with a step of 5, entry 3 is at 10 degrees. The product
  // is rounded to float once.
  return static_cast<float>((i - 1) * static_cast<Extended>(r.feedTableStep));
}

bool typedTable(const refl::ReflInputs& in) {
  return refl::feedKindOf(in.feedKind) == refl::FeedKind::table;
}

// The tables of a record, written as text.
using results::JsonText;

// Writes the rows of the feed chart, which the result keeps apart from the samples written by
// writeFeedSamples; the two go out under different keys.
void writeFeedChart(JsonText& text, const ReflRun& run) {
  text.beginArray();
  for (const refl::FeedChartRow& row : run.result.feedChart)
    text.numbers({{"angle_deg", row.thetaDeg}, {"value", row.chartValue}});
  text.endArray();
}

void writeFeedSamples(JsonText& text, const ReflRun& run) {
  const refl::ReflResult& r = run.result;
  text.beginArray();
  // The table is counted from 1, so element 0 is skipped and the last entry counted is included.
  for (int i = 1; i <= static_cast<int>(r.feedTableCount); ++i)
    text.numbers({{"angle_deg", feedSampleAngle(r, i)}, {"value", r.feedTable[i]}});
  text.endArray();
}

void writeAperture(JsonText& text, const ReflRun& run) {
  text.beginArray();
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    text.numbers({{"r", refl::apertureRadius(i)}, {"value", run.result.apertureAmplitude[i]}});
  text.endArray();
}

// A figure of the result, always written.
Field resultFigure(const char* name, float refl::ReflResult::*member) {
  // The pointer to member is captured by value, so the field stays usable after this function
  // returns. One name serves as both JSON key and CSV column.
  return {{name}, name, [member](const ReflRun& run) { return Json(run.result.*member); }};
}

// In JSON the figure sits inside the accurate object; in CSV, which is flat, the prefix does that
// work, as in accurate_spill_over. The double is narrowed to float, the type of the program's own
// figures.
Field accurateFigure(const char* name, double analysis::ReflAccurate::*member) {
  return {{"accurate", name},
          std::string("accurate_") + name,
          [member](const ReflRun& run) { return Json(static_cast<float>(run.accurate.*member)); },
          kPattern};
}

// Adds one field for each beam figure. The beam is passed as a plain function, so the same code
// serves the program's beam and the accurate one.
void addBeam(results::FieldList<ReflRun>& fields, const std::vector<std::string>& path,
             const std::string& column, analysis::BeamFigures (*beam)(const ReflRun&)) {
  for (const BeamFigure& figure : beamFigures()) {
    // A fresh copy of the path for each figure; appending to a shared one would nest each name
    // under the one before.
    std::vector<std::string> at = path;
    at.push_back(figure.name);
    // The lambda keeps a reference to the figure, so the list returned by beamFigures must live as
    // long as these fields do.
    fields.push_back({at, column + figure.name,
                      [beam, &figure](const ReflRun& run) { return figure.value(beam(run)); },
                      kPattern});
  }
}

}  // namespace

// Starts from the program's own parameter definitions and adjusts some by name, so ranges are not
// repeated here. The engineer's forms are added at the end, after the adjusting loop, and come
// complete.
const results::ParameterTable& ReflProgram::parameters() {
  static const results::ParameterTable table = [] {
    using results::Kind;
    results::ParameterTable t;
    for (const numeric::ParameterDefinition& definition : refl::kParameters)
      t.push_back(parameterOf(definition));
    for (results::Parameter& p : t) {
      if (p.name == refl::kFeedKind.name) {
        makeKind(p, "1 (COS(TETA/2)^M), 2 (COS(TETA)^M) or 3 (a table)");
      } else if (p.name == refl::kFeedExponent.name) {
        // The upper end for m depends on r0_f, which a fixed range cannot express; the text tells
        // the user and check enforces it.
        p.allows =
            "a number from 1 to the limit of the geometry (13 at r0_f=1.3, 1844 at r0_f=0.1)";
      } else if (p.name == refl::kFeedTableStep.name || p.name == refl::kFeedTableEnd.name) {
        // A typed table starts at every degree out to 180 degrees: the
        // whole feed half-space unless the run says otherwise.
        p.startUp = p.name == refl::kFeedTableStep.name ? 1 : 180;
      } else if (p.name == refl::kFeedTableValue.name) {
        makeTable(
            p,
            "a file of numbers from 0 to 999999, one a line (# comments and blank lines allowed), "
            "one for each angle 0, feed_step, 2 feed_step, ... up to feed_end",
            [](const results::Point& point) -> std::size_t {
              // Feeds 1 and 2 use no table, so the count of values is 0 whatever feed_step and
              // feed_end hold.
              if (refl::feedKindOf(point.number("feed")) != refl::FeedKind::table) return 0;
              // The added 1 counts angle 0: the start values 180 and 1 give 181 entries. The
              // division stays in extended precision, as rounding to float could lift a quotient
              // just below a whole number up to it and add an entry.
              return static_cast<std::size_t>(
                  std::floor(static_cast<Extended>(point.number("feed_end")) /
                             point.number("feed_step")) +
                  1);
            });
      } else if (p.name == refl::kPatternStep.name) {
        // The text gives bounds that move with r0_lambda; check applies them once the point's
        // r0_lambda is known.
        makeStep(p,
                 "auto or a number from 2/r0_lambda to 10/r0_lambda (1 to 5 when r0_lambda is "
                 "below 2)");
      }
    }
    // The engineer's forms: F/D for R0/F, D/lambda for R0/lambda, and the
    // edge taper (the feed at the mirror edge with the space attenuation,
    // dB) from which M is found. Their start-up values stand for the
    // program's; they are used only where given.
    t.push_back(
        {"f_d", Kind::number, 0.125f, 5, 1 / 2.6f, "", {}, "F/D, R0/F = 1/(2 F/D)", "r0_f"});
    // Halving the range 0.2 to 1000 gives R0/lambda from 0.1 to 500, and the start value 20 stands
    // for 10. The last entry names the parameter this form replaces.
    t.push_back({"d_lambda",
                 Kind::number,
                 0.2f,
                 1000,
                 20,
                 "",
                 {},
                 "D/lambda, R0/lambda = (D/lambda)/2",
                 "r0_lambda"});
    // The one form that needs other parameters for its conversion: the feed kind and the half
    // angle of the mirror. Feed 3 has no exponent, so a taper given with it is refused.
    t.push_back({"edge_taper_db",
                 Kind::number,
                 -100,
                 0,
                 -12,
                 "a level in dB from -100 to 0 at the mirror edge, for the feeds 1 and 2",
                 {},
                 "the field at the mirror edge in dB (the feed with the space attenuation), "
                 "from which M is found",
                 "m"});
    return t;
  }();
  return table;
}

namespace {

// The point with the engineer's forms converted to the program's inputs
// (R0/F = 1 / (2 F/D), R0/lambda = (D/lambda) / 2, M from the edge taper on
// the program's own half angle), each rounded to float as a typed answer;
// the reason when the taper gives no M.
results::Point resolved(const results::Point& p, std::string* fault) {
  // Works on a copy of the values, so the given point keeps what the user typed and check can
  // still quote it.
  const results::ParameterTable& table = p.table();
  std::vector<results::Value> values = p.values();
  // Finds the index of a parameter by name. The name must be in the table, since nothing else ends
  // the search.
  auto place = [&table](const char* name) {
    std::size_t i = 0;
    while (table[i].name != name) ++i;
    return i;
  };
  // Converted only where given, so the start value of a form never replaces a typed ratio. F/D =
  // 0.5 gives R0/F = 1 / (2 x 0.5) = 1.
  const results::Value& fd = p.value("f_d");
  if (fd.given)
    values[place("r0_f")].number = static_cast<float>(1 / (2 * numeric::wide(fd.number)));
  const results::Value& dl = p.value("d_lambda");
  if (dl.given)
    values[place("r0_lambda")].number = static_cast<float>(numeric::wide(dl.number) / 2);
  // Must follow the two conversions above, because the half angle depends on the ratio they may
  // have changed.
  const results::Value& taper = p.value("edge_taper_db");
  if (taper.given) {
    const refl::FeedKind kind = refl::feedKindOf(p.number("feed"));
    // Reads the ratios from the converted values and not from p, which still holds the ones before
    // conversion.
    const refl::ReflectorState s =
        geometry(values[place("r0_lambda")].number, values[place("r0_f")].number);
    // A table feed has no exponent to find, so it takes the same path as a taper that no M can
    // meet.
    const std::optional<double> m =
        kind == refl::FeedKind::table
            ? std::nullopt
            : plots::feedExponentForTaper(taper.number, s.halfAngleDeg, static_cast<int>(kind));
    // With no M found, the old value of m stays in place. The reason is written where the caller
    // passed a string, and skipped on null.
    if (m)
      values[place("m")].number = static_cast<float>(*m);
    else if (fault)
      *fault = "--set edge_taper_db=" + results::shortest(taper.number) +
               ": no M of this feed gives it at a mirror edge of " +
               results::shortest(s.halfAngleDeg) + " degrees; " +
               results::allowed(table[place("edge_taper_db")]);
  }
  return results::Point(table, std::move(values));
}

// The geometry of the last point checked on this thread, made again only
// where R0/F or R0/lambda changes: a sweep checks every one of up to a
// million points before its first run, and a whole state record per point
// was most of that time.
struct Geometry {
  // Holds both ratios as well as what was derived from them, so it also serves as the key for the
  // next lookup.
  refl::ReflectorState state;
  float exponentLimit;  // of R0/F alone
};

// Each thread has its own copy, so no lock is needed. The reference stays valid, but a later call
// on the same thread may change what it shows.
const Geometry& geometryAt(float radiusToWavelength, float radiusToFocus) {
  thread_local std::optional<Geometry> last;
  // The first call or a new R0/F builds everything again, even when R0/lambda is unchanged. The
  // negated equality also makes a NaN count as changed.
  if (!last || !(last->state.radiusToFocus == radiusToFocus)) {
    last.emplace();
    last->state = geometry(radiusToWavelength, radiusToFocus);
    last->exponentLimit = refl::feedExponentLimit(last->state);
  } else if (!(last->state.radiusToWavelength == radiusToWavelength)) {
    // The half angle and the exponent limit do not depend on R0/lambda, so a sweep over it at
    // fixed R0/F renews just the electrical radius.
    last->state.radiusToWavelength = radiusToWavelength;
    refl::computeElectricalRadius(last->state);
  }
  return *last;
}

}  // namespace

// Returns the first reason why the point cannot run, or nullopt. The rules are applied to the
// converted point, while the messages go back to the given one to name the setting the user typed.
std::optional<std::string> ReflProgram::check(const results::Point& given) {
  std::string fault;
  const results::Point p = resolved(given, &fault);
  // Has to come before the exponent test: without an M from the taper, m still holds a value that
  // has nothing to do with the request.
  if (!fault.empty()) return fault;
  const Geometry& g = geometryAt(p.number("r0_lambda"), p.number("r0_f"));
  const refl::ReflectorState& s = g.state;
  if (refl::feedKindOf(p.number("feed")) != refl::FeedKind::table) {
    const float limit = g.exponentLimit;
    const float m = p.number("m");
    const std::string at = " at r0_f=" + results::shortest(p.number("r0_f"));
    // Conversion changes the number of m but not its given mark, so a taper has to be asked for
    // separately; otherwise its M would be reported as the start-up exponent.
    const bool tapered = given.value("edge_taper_db").given;
    const std::string from =
        tapered ? "--set edge_taper_db=" + results::shortest(given.number("edge_taper_db")) +
                      ": gives m=" + results::shortest(m) + ", "
                : "--set m=" + results::shortest(m) + ": ";
    // An m equal to the limit passes. By the parameter's text the limit is 13 at r0_f=1.3, so m=20
    // is refused there and accepted at r0_f=0.1.
    if (m > limit) {
      if (!tapered && !p.value("m").given)
        return "the start-up exponent m=" + results::shortest(m) + " is above the limit " +
               results::shortest(limit) + " of the geometry" + at +
               "; give --set m= with a number from 1 to " + results::shortest(limit);
      return from + "above the limit of the geometry" + at + "; m is a number from 1 to " +
             results::shortest(limit) + at;
    }
    // The range of m applies to a typed number; one worked out from a taper has to be held to the
    // lower end here.
    if (m < 1) return from + "below 1; m is a number from 1 to " + results::shortest(limit) + at;
  } else if (!p.value("feed_table").table) {
    return "--set feed=3: a typed feed table needs --set feed_table=FILE, a file of its values "
           "for the angles 0, feed_step, 2 feed_step, ... up to feed_end";
  }
  const results::Value& step = p.value("step");
  if (!step.automatic) {
    // The bounds use the converted R0/lambda: d_lambda=20 gives r0_lambda 10 and, by the
    // parameter's text, steps from 0.2 to 1.
    const refl::ForcedStepBounds bounds = refl::forcedStepBounds(s);
    // The negated form refuses a NaN, which would pass two separate tests for below and above.
    if (!(bounds.lower <= step.number && step.number <= bounds.upper)) {
      const std::string where = " at r0_lambda=" + results::shortest(p.number("r0_lambda"));
      return "--set step=" + results::shortest(step.number) + ": out of bounds" + where +
             "; step is auto or a number from " + results::shortest(bounds.lower) + " to " +
             results::shortest(bounds.upper) + where;
    }
  }
  return std::nullopt;
}

// Passes no place for a fault, so a taper without an M leaves m as it was in silence. Call check
// first, which reports that case.
refl::ReflInputs ReflProgram::inputsAt(const results::Point& given) {
  const results::Point p = resolved(given, nullptr);
  refl::ReflInputs in;
  in.radiusToWavelength = p.number("r0_lambda");
  in.radiusToFocus = p.number("r0_f");
  in.blockageRatio = p.number("blockage");
  in.feedKind = p.number("feed");
  in.feedExponent = p.number("m");
  in.feedTableStep = p.number("feed_step");
  in.feedTableEnd = p.number("feed_end");
  // Without a file the list stays as a default ReflInputs has it.
  if (const auto& table = p.value("feed_table").table) in.typedFeedValues = *table;
  const results::Value& step = p.value("step");
  // A step of 0 in the inputs asks for the automatic one.
  in.patternStep = step.automatic ? 0 : step.number;
  return in;
}

// Along with the pattern function goes a bound on its curvature. The last argument is 2 pi
// R0/lambda, about 62.8 at R0/lambda = 10.
analysis::BeamFigures reflProgramBeam(const refl::ReflResult& r) {
  return programBeam({refl::reflPatternFunction(r), {}, refl::patternCurvatureBound(r)},
                     angleList(r), valueList(r), 2 * std::numbers::pi * r.radiusToWavelength);
}

// Does its work once for a run. A later call returns at once, even with curve set, so a caller
// that wants the curve has to ask for it the first time.
void ReflProgram::figure(Run& run, bool curve) {
  if (run.figured) return;
  const refl::ReflResult& r = run.result;
  // The plot's curve is taken while the figures are found.
  std::thread sampling;
  // The thread reads run.result and writes run.curve, while the code below writes other members
  // and leaves the result alone, so the two need no lock.
  if (curve)
    sampling = platform::quietThread([&run] { run.curve = plots::patternCurve(run.result); });
  run.beam = reflProgramBeam(r);

  analysis::ReflInputs accurate;
  accurate.radiusToWavelength = run.inputs.radiusToWavelength;
  accurate.radiusToFocus = run.inputs.radiusToFocus;
  accurate.blockage = run.inputs.blockageRatio;
  // The accurate calculation takes the feed as the whole number 1, 2 or 3, which is the value of
  // the enumerator.
  accurate.feedKind = static_cast<int>(refl::feedKindOf(run.inputs.feedKind));
  accurate.exponent = run.inputs.feedExponent;
  accurate.tableStepDeg = r.feedTableStep;
  // Element 0 is left out because the program counts its table from 1; the first value passed on
  // is the one for angle 0.
  if (refl::feedKindOf(run.inputs.feedKind) == refl::FeedKind::table)
    accurate.tableValues.assign(r.feedTable.begin() + 1, r.feedTable.end());
  const std::vector<float> angles = angleList(r);
  // The accurate pattern is asked for at the chart's angles, so its values match the pattern rows
  // by index in the CSV table.
  accurate.chartAnglesDeg = decimals(angles);
  run.accurate = analysis::accurateRefl(accurate);

  // Reads run.beam, so it has to follow reflProgramBeam. Both sets give their figures in the same
  // order.
  const analysis::ReflFigures program{r.spilloverFactor, r.apertureEfficiency,
                                      r.resultingEfficiency, r.directivityDb, run.beam};
  const analysis::ReflFigures exact{run.accurate.spillOver, run.accurate.apertureEfficiency,
                                    run.accurate.resultingEfficiency, run.accurate.directivityDb,
                                    run.accurate.beam};
  run.flags = analysis::reflFlags(program, exact);
  for (const std::string& problem : run.accurate.problems) run.flags.push_back(problem);
  // The thread holds a reference to the run, so it must end before this function returns. Without
  // a curve no thread was started and there is nothing to join.
  if (sampling.joinable()) sampling.join();
  // Set last, when all the parts are in place.
  run.figured = true;
}

// Describes each output value once for both forms: a JSON path, a CSV column, a getter and the
// planes it needs. An empty column keeps a field out of the CSV, and an empty path keeps it out of
// the JSON.
const results::FieldList<ReflRun>& ReflProgram::fields() {
  static const results::FieldList<ReflRun> list = [] {
    results::FieldList<ReflRun> f;
    // Inputs go under one JSON object but keep their bare name as CSV column. The getter is copied
    // into the field, which outlives this helper.
    const auto input = [&f](const char* name, auto get, results::Planes needs = kNoPlane) {
      f.push_back(
          {{"inputs", name}, name, [get](const ReflRun& run) { return get(run.inputs); }, needs});
    };
    input("r0_lambda", [](const Inputs& in) { return Json(in.radiusToWavelength); });
    input("r0_f", [](const Inputs& in) { return Json(in.radiusToFocus); });
    input("blockage", [](const Inputs& in) { return Json(in.blockageRatio); });
    input("feed", [](const Inputs& in) { return Json(in.feedKind); });
    // Null when the first argument is true: feed 3 does not use m, and feeds 1 and 2 do not use
    // the table settings below.
    input("m", [](const Inputs& in) { return nullIfUnused(typedTable(in), in.feedExponent); });
    input("feed_step",
          [](const Inputs& in) { return nullIfUnused(!typedTable(in), in.feedTableStep); });
    input("feed_end",
          [](const Inputs& in) { return nullIfUnused(!typedTable(in), in.feedTableEnd); });
    // The typed values in JSON; the file they came from in CSV.
    f.push_back({{"inputs", "feed_table"}, "", [](const ReflRun& run) {
                   return nullIfUnused(!typedTable(run.inputs), Json(run.inputs.typedFeedValues));
                 }});
    f.push_back({{}, "feed_table", [](const ReflRun& run) {
                   // Looked up with find, so a run without a typed table gives null and adds no
                   // entry to the map.
                   const auto file = run.files.find("feed_table");
                   return file == run.files.end() ? Json(nullptr) : Json(file->second);
                 }});
    // The step belongs to the pattern, so it is marked as needing one, unlike the other inputs.
    input(
        "step", [](const Inputs& in) { return stepJson(in.patternStep); }, kPattern);
    f.push_back(resultFigure("half_angle_deg", &refl::ReflResult::halfAngleDeg));
    f.push_back(resultFigure("m_limit", &refl::ReflResult::feedExponentLimit));
    // The key feed_table appears twice in the JSON: under inputs it holds the typed values, here
    // the rows of the chart.
    f.push_back(results::writtenField<ReflRun>({"feed_table"}, writeFeedChart));
    f.push_back(results::writtenField<ReflRun>({"feed_samples"}, writeFeedSamples));
    f.push_back(results::writtenField<ReflRun>({"aperture"}, writeAperture));
    f.push_back(resultFigure("spill_over", &refl::ReflResult::spilloverFactor));
    f.push_back(resultFigure("aperture_efficiency", &refl::ReflResult::apertureEfficiency));
    f.push_back(resultFigure("resulting_efficiency", &refl::ReflResult::resultingEfficiency));
    f.push_back(resultFigure("directivity", &refl::ReflResult::directivity));
    f.push_back(resultFigure("directivity_db", &refl::ReflResult::directivityDb));
    f.push_back(results::writtenField<ReflRun>(
        {"pattern"},
        [](JsonText& text, const ReflRun& run) { writePattern(text, run.result.pattern); },
        kPattern));
    // No column prefix here; the accurate beam further down has one, which keeps the CSV names of
    // the two apart.
    addBeam(f, {"beam"}, "", [](const ReflRun& run) { return run.beam; });
    f.push_back(accurateFigure("spill_over", &analysis::ReflAccurate::spillOver));
    f.push_back(accurateFigure("aperture_efficiency", &analysis::ReflAccurate::apertureEfficiency));
    f.push_back(
        accurateFigure("resulting_efficiency", &analysis::ReflAccurate::resultingEfficiency));
    f.push_back(accurateFigure("directivity_db", &analysis::ReflAccurate::directivityDb));
    addBeam(f, {"accurate", "beam"}, "accurate_",
            [](const ReflRun& run) { return run.accurate.beam; });
    f.push_back(results::writtenField<ReflRun>(
        {"accurate", "pattern_values"},
        [](JsonText& text, const ReflRun& run) { writeFloats(text, run.accurate.patternValues); },
        kPattern));
    f.push_back({{"flags"}, "flags", [](const ReflRun& run) { return Json(run.flags); }, kPattern});
    return f;
  }();
  return list;
}

// Needs the result alone, so it can be called before figure. The aperture is read from entry 1, as
// its table is counted from there.
std::vector<NamedTable> ReflProgram::efficiencyTables(const Run& run) {
  const refl::ReflResult& r = run.result;
  results::CsvTable feed({"angle_deg", "value"});
  for (const refl::FeedChartRow& row : r.feedChart)
    feed.addRow({csvField(row.thetaDeg), csvField(row.chartValue)});
  results::CsvTable aperture({"r", "value"});
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    aperture.addRow({csvField(refl::apertureRadius(i)), csvField(r.apertureAmplitude[i])});
  return {{"feed", feed.text()}, {"aperture", aperture.text()}};
}

// Puts the accurate values beside the program's rows, so figure has to be called first. The plane
// number is ignored, as there is one pattern.
NamedTable ReflProgram::patternTable(const Run& run, int) {
  return {"pattern", patternCsv(run.result.pattern, run.accurate.patternValues)};
}

// The curve is filled only when figure was asked for it, so a run meant for plotting has to be
// figured with it.
plots::PlaneFigures reflPlaneFigures(const ReflRun& run) {
  return {run.beam, run.accurate.pattern, run.curve};
}

// Drawn from the inputs and the result, with no need for the beam or the accurate figures.
std::vector<plots::NamedPlot> ReflProgram::efficiencyPlots(const Run& run) {
  return {{"feed", plots::reflFeedPlot(run.inputs, run.result)},
          {"feed-db", plots::reflFeedDbPlot(run.inputs, run.result)},
          {"aperture", plots::reflAperturePlot(run.inputs, run.result)}};
}

// Draws the program's pattern with the figures of both calculations, so the run must have been
// through figure. The planes argument is not used.
plots::NamedPlot ReflProgram::patternPlot(const Run& run, results::Planes,
                                          const plots::PatternView& view) {
  return {"pattern", plots::reflPatternPlot(run.inputs, run.result, reflPlaneFigures(run), view)};
}

std::vector<plots::NamedPlot> ReflProgram::allPlots(const Run& run,
                                                    const plots::PatternView& view) {
  return plots::reflPlots(run.inputs, run.result, reflPlaneFigures(run), view);
}

// Builds the lines from the dialogue's own texts and number formats in the chosen language, so the
// answers read as they do there.
std::vector<std::string> ReflProgram::answers(const Run& run, dialogue::Language language) {
  using refl::Text;
  const refl::ReflResult& r = run.result;
  // The texts are in code page 866, so a line is put together in that encoding and converted to
  // UTF-8 as a whole at the end.
  auto line = [](const std::string& cp866) { return dialogue::cp866ToUtf8(cp866); };
  auto formatted = [&](Text id, float value) {
    return dialogue::usingFormat(refl::text(language, id), {dialogue::FormatItem(value)});
  };
  // The half angle joins two texts and a number on one line, and the directivity joins its plain
  // and dB values, which makes five lines in all.
  return {line(std::string(refl::text(language, Text::halfAngle1)) +
               std::string(refl::text(language, Text::halfAngle2)) +
               formatted(Text::halfAngleDegrees, r.halfAngleDeg)),
          line(formatted(Text::apertureEfficiency, r.apertureEfficiency)),
          line(formatted(Text::spillover, r.spilloverFactor)),
          line(formatted(Text::resultingEfficiency, r.resultingEfficiency)),
          line(formatted(Text::directivity, r.directivity) +
               formatted(Text::directivityDb, r.directivityDb))};
}

// Gives a single entry, as the reflector has one pattern plane, and needs the accurate pattern
// that figure fills in.
std::vector<OverlayPlane> ReflProgram::overlays(const Run& run, const plots::PatternView& view) {
  return {{"overlay", "Диаграммы направленности параболической антенны",
           plots::reflOverlaid(run.result, run.accurate.pattern, view)}};
}

}  // namespace modes
