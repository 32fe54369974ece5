#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "modes/application.h"

namespace modes {

plots::PatternView patternView(const CommandLine& line) {
  return {line.plotRange, line.plotFloor, line.plotTwoSided, line.plotPolar};
}

std::size_t ComputeRuns::size() const {
  std::size_t n = 0;
  for (const Part& part : parts) n += part.sweep.size();
  return n;
}

const ComputeRuns::Part& ComputeRuns::partOf(std::size_t index, std::size_t& within) const {
  for (const Part& part : parts) {
    if (index < part.sweep.size()) {
      within = index;
      return part;
    }
    index -= part.sweep.size();
  }
  within = 0;
  return parts.back();
}

namespace {

// The largest --variants file.
constexpr std::streamsize kMostVariantBytes = 1 << 20;

std::string readVariants(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    throw results::UsageError("--variants " + path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode) || info.st_size > kMostVariantBytes)
    throw results::UsageError("--variants " + path +
                              ": a regular file of at most 1 MB is asked for");
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file && !file.eof()) throw results::UsageError("--variants " + path + ": cannot be read");
  return text.str();
}

bool isParameter(const results::ParameterTable& table, const std::string& name) {
  for (const results::Parameter& p : table)
    if (p.name == name) return true;
  return false;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

bool plainRun(const CommandLine& line) { return line.maximize.has_value(); }

// Whether any point of the sweep fails `check`: consecutive stretches on the
// threads of the runs (--jobs, or every core), each ending once one of them
// has found a failing point.
bool anyFailing(const results::Sweep& sweep, const results::PointCheck& check, unsigned jobs) {
  constexpr std::size_t kFewestPointsPerThread = 2000;
  const std::size_t cores = jobs > 0 ? jobs : std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts =
      std::clamp<std::size_t>(sweep.size() / kFewestPointsPerThread, 1, cores);
  std::atomic<bool> found{false};
  results::inStretches(sweep.size(), parts, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && !found.load(std::memory_order_relaxed); ++i)
      if (check(sweep.at(i))) found = true;
  });
  return found;
}

}  // namespace

ComputeRuns computeRuns(const results::ParameterTable& table, const results::PointCheck& check,
                        const CommandLine& line) {
  // A point out of its bounds for its geometry is a run with its error in
  // a sweep; with --strict, and when --maximize searches, a usage error.
  const results::PointFaults faults =
      line.strict ? results::PointFaults::refused : results::PointFaults::runs;
  ComputeRuns runs;
  // Whether a point fails decides the CSV header's error column alone: JSON
  // starts its first run at once.
  auto findFailing = [&](const results::Sweep& sweep) {
    if (faults == results::PointFaults::refused || !check || plainRun(line) ||
        line.format != OutputFormat::csv)
      return;
    runs.failing = anyFailing(sweep, check, line.jobs);
  };
  if (!line.variants) {
    runs.parts.push_back(
        {results::parseSettings(table, line.sets, plainRun(line) ? results::PointCheck() : check,
                                faults),
         {}});
    findFailing(runs.parts.back().sweep);
    return runs;
  }
  const std::string& path = *line.variants;
  std::istringstream text(readVariants(path));
  std::string row;
  std::vector<std::string> header;
  std::vector<bool> parameter;
  for (int number = 1; std::getline(text, row); ++number) {
    if (trimmed(row).empty() || trimmed(row).front() == '#') continue;
    std::vector<std::string> fields = results::csvFields(row);
    for (std::string& field : fields) field = trimmed(field);
    const std::string at = "--variants " + path + " line " + std::to_string(number) + ": ";
    if (header.empty()) {
      header = fields;
      for (const std::string& name : header) {
        parameter.push_back(isParameter(table, name));
        if (!parameter.back()) runs.carriedColumns.push_back(name);
      }
      if (std::find(parameter.begin(), parameter.end(), true) == parameter.end())
        throw results::UsageError(at + "the header names no parameter");
      continue;
    }
    if (fields.size() != header.size())
      throw results::UsageError(at + std::to_string(fields.size()) +
                                " fields where the header has " + std::to_string(header.size()));
    std::vector<std::string> sets = line.sets;
    ComputeRuns::Part part{results::Sweep(table, {}, {}), {}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!parameter[i])
        part.carried.push_back(fields[i]);
      else if (!fields[i].empty())
        sets.push_back(header[i] + "=" + fields[i]);
    }
    try {
      part.sweep = results::parseSettings(table, sets, check, results::PointFaults::refused);
    } catch (const results::UsageError& error) {
      throw results::UsageError(at + error.what());
    }
    runs.parts.push_back(std::move(part));
  }
  if (runs.parts.empty()) throw results::UsageError("--variants " + path + ": no variant in it");
  return runs;
}

OverRange overRange(const results::ParameterTable& table, const std::string& over,
                    const ComputeRuns& runs) {
  const std::size_t equals = over.find('=');
  const std::string name = over.substr(0, equals);
  OverRange range;
  while (range.parameter < table.size() && table[range.parameter].name != name) ++range.parameter;
  if (range.parameter == table.size() || table[range.parameter].kind != results::Kind::number)
    throw results::UsageError("--over " + over + ": " + name +
                              " is not a parameter that takes any number in its bounds");
  const results::Parameter& p = table[range.parameter];
  for (const ComputeRuns::Part& part : runs.parts) {
    for (const results::Sweep::Axis& axis : part.sweep.axes())
      if (axis.parameter == range.parameter)
        throw results::UsageError("--over " + over + ": " + name + " is swept by --set as well");
    // An engineer's form and the input it stands for are one parameter.
    const results::Point first = part.sweep.at(0);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const bool same = (!p.standsFor.empty() &&
                         (table[i].name == p.standsFor || table[i].standsFor == p.standsFor)) ||
                        table[i].standsFor == p.name;
      if (i != range.parameter && same && first.values()[i].given)
        throw results::UsageError("--over " + over + ": " + table[i].name +
                                  " is given too; vary one of them");
    }
  }
  if (equals == std::string::npos) return range;
  const std::string text = over.substr(equals + 1);
  const std::size_t colon = text.find(':');
  const std::optional<float> from = results::parseNumber(text.substr(0, colon));
  const std::optional<float> to =
      colon == std::string::npos ? std::nullopt : results::parseNumber(text.substr(colon + 1));
  if (!from || !to || !(*from < *to) || *from < p.lower || *to > p.upper)
    throw results::UsageError("--over " + over + ": NAME=FROM:TO with FROM below TO, both within " +
                              results::allowed(p) + ", is asked for");
  range.from = *from;
  range.to = *to;
  return range;
}

results::Point withValue(const results::Point& point, std::size_t index, float value) {
  std::vector<results::Value> values = point.values();
  values[index].number = value;
  values[index].automatic = false;
  values[index].given = true;
  return results::Point(point.table(), std::move(values));
}

std::pair<double, double> searchRange(const OverRange& over, const results::Point& point,
                                      const results::PointCheck& check) {
  if (over.from && over.to) return {*over.from, *over.to};
  const results::Parameter& p = point.table()[over.parameter];
  double lo = p.lower, hi = p.upper;
  auto admitted = [&](double x) {
    return !check || !check(withValue(point, over.parameter, static_cast<float>(x)));
  };
  if (admitted(hi) || !admitted(lo)) return {lo, hi};
  // The largest admitted value, to a float's precision.
  double good = lo, bad = hi;
  for (int i = 0; i < 60 && static_cast<float>(good) != static_cast<float>(bad); ++i) {
    const double mid = (good + bad) / 2;
    (admitted(mid) ? good : bad) = mid;
  }
  return {lo, good};
}

}  // namespace modes
