#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "runner.h"

namespace modes {

analysis::BeamFigures programBeam(const std::function<float(float)>& pattern,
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
  return analysis::findBeamFiguresOnRows(
      [&pattern](double thetaDeg) {
        return static_cast<double>(pattern(static_cast<float>(thetaDeg)));
      },
      angles, samples, search);
}

std::optional<float> single(const std::optional<double>& value) {
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

double decimal(float value) { return std::strtod(results::shortest(value).c_str(), nullptr); }

std::vector<double> decimals(const std::vector<float>& values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (float v : values) out.push_back(decimal(v));
  return out;
}

results::Json beamJson(const analysis::BeamFigures& beam) {
  results::Json out = results::Json::object();
  out["half_power_width_deg"] = results::orNull(single(beam.halfPowerWidthDeg));
  out["first_null_deg"] = results::orNull(single(beam.firstNullDeg));
  out["first_minimum_deg"] = results::orNull(single(beam.firstMinimumDeg));
  out["first_minimum_db"] = results::orNull(single(beam.firstMinimumDb));
  out["first_sidelobe_deg"] = results::orNull(single(beam.firstSidelobeDeg));
  out["first_sidelobe_db"] = results::orNull(single(beam.firstSidelobeDb));
  out["first_sidelobe_cut_off"] = beam.sidelobeCutOff;
  return out;
}

std::vector<std::string> beamHeader(const std::string& prefix) {
  return {prefix + "half_power_width_deg",  prefix + "first_null_deg",
          prefix + "first_minimum_deg",     prefix + "first_minimum_db",
          prefix + "first_sidelobe_deg",    prefix + "first_sidelobe_db",
          prefix + "first_sidelobe_cut_off"};
}

std::vector<std::string> beamFields(const analysis::BeamFigures& beam) {
  return {results::csvField(single(beam.halfPowerWidthDeg)),
          results::csvField(single(beam.firstNullDeg)),
          results::csvField(single(beam.firstMinimumDeg)),
          results::csvField(single(beam.firstMinimumDb)),
          results::csvField(single(beam.firstSidelobeDeg)),
          results::csvField(single(beam.firstSidelobeDb)),
          beam.sidelobeCutOff ? "true" : "false"};
}

std::string flagsField(const std::vector<std::string>& flags) {
  std::string joined;
  for (const std::string& flag : flags) joined += (joined.empty() ? "" : "; ") + flag;
  return results::csvField(joined);
}

results::Json stepJson(float step) {
  if (step == 0) return "auto";
  return step;
}

std::string stepField(float step) { return step == 0 ? "auto" : results::csvField(step); }

int computeMode(const char* program, const results::ParameterTable& table,
                const results::PointCheck& check, const dialogue::CommandLine& line,
                const std::vector<std::string>& csvHeader,
                const std::function<std::string(const results::Point&, bool csv)>& run) {
  return computeMode(
      program, table, check, line, csvHeader,
      [&run](const results::Point& point, int, bool csv) { return run(point, csv); });
}

int computeMode(const char* program, const results::ParameterTable& table,
                const results::PointCheck& check, const dialogue::CommandLine& line,
                const std::vector<std::string>& csvHeader,
                const std::function<std::string(const results::Point&, int run, bool csv)>& run) {
  std::optional<results::Sweep> sweep;
  try {
    sweep.emplace(results::parseSettings(table, line.sets, check));
  } catch (const results::UsageError& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return results::kExitUsage;
  }
  results::RunnerOptions options;
  options.jobs = line.jobs;
  const bool csv = line.format == dialogue::OutputFormat::csv;
  if (csv) options.header = results::csvLine(csvHeader);
  return results::runSweep(
      program, *sweep,
      [&run, csv](const results::Point& point, std::size_t index) {
        return run(point, static_cast<int>(index) + 1, csv);
      },
      options);
}

bool openExport(const char* program, const dialogue::CommandLine& line,
                std::optional<results::ExportWriter>& writer) {
  return openWriter(program, line.exportDir, writer);
}

bool openWriter(const char* program, const std::optional<std::string>& dir,
                std::optional<results::ExportWriter>& writer) {
  if (!dir) return true;
  std::string error;
  std::optional<results::ExportWriter> opened = results::ExportWriter::open(*dir, error);
  if (!opened) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return false;
  }
  writer.emplace(std::move(*opened));
  return true;
}

}  // namespace modes
