// What both programs' compute mode and export share: beam figures on a
// program's own pattern function, and their JSON and CSV form.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beam_figures.h"
#include "export_writer.h"
#include "output.h"
#include "parameters.h"
#include "program_main.h"

namespace modes {

// The beam figures of a program's pattern function (float angles, float
// values), the chart's rows as the scan, for a pattern of k sin(theta).
analysis::BeamFigures programBeam(const std::function<float(float thetaDeg)>& pattern,
                                  const std::vector<float>& anglesDeg,
                                  const std::vector<float>& values, double k);

std::optional<float> single(const std::optional<double>& value);

// A value as the user typed it or the screen shows it: the shortest decimal
// that reads back as the program's float (0.969f is 0.969, not
// 0.96899998). The accurate companion computes with these.
double decimal(float value);
std::vector<double> decimals(const std::vector<float>& values);

// {"half_power_width_deg", "first_null_deg", "first_minimum_deg",
// "first_minimum_db", "first_sidelobe_deg", "first_sidelobe_db"}, null where a
// figure does not exist, and "first_sidelobe_cut_off": whether the range's end
// cuts off the lobe after the first minimum.
results::Json beamJson(const analysis::BeamFigures& beam);

// The CSV names of the figures with a prefix ("accurate_", "e.") and
// their fields.
std::vector<std::string> beamHeader(const std::string& prefix);
std::vector<std::string> beamFields(const analysis::BeamFigures& beam);

// The flags as one CSV field: the sentences joined by "; ".
std::string flagsField(const std::vector<std::string>& flags);

// "auto", or the step as given.
results::Json stepJson(float step);
std::string stepField(float step);

// Compute mode over a program's parameters: the sweep of the command line
// (a refused setting: one line "PROGRAM: ..." on standard error, status 2),
// each run's text from `run` (csv true: a CSV row under `csvHeader`).
int computeMode(const char* program, const results::ParameterTable& table,
                const results::PointCheck& check, const dialogue::CommandLine& line,
                const std::vector<std::string>& csvHeader,
                const std::function<std::string(const results::Point&, bool csv)>& run);
// The same with each run's number in the sweep (from 1).
int computeMode(const char* program, const results::ParameterTable& table,
                const results::PointCheck& check, const dialogue::CommandLine& line,
                const std::vector<std::string>& csvHeader,
                const std::function<std::string(const results::Point&, int run, bool csv)>& run);

// The writer of --export DIR, or nothing without --export; false with the
// reason on standard error when DIR cannot be made or written.
bool openExport(const char* program, const dialogue::CommandLine& line,
                std::optional<results::ExportWriter>& writer);
// The same for any directory, or nothing when none is given.
bool openWriter(const char* program, const std::optional<std::string>& dir,
                std::optional<results::ExportWriter>& writer);

}  // namespace modes
