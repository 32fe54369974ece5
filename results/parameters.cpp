#include "results/parameters.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>

#include "platform/quiet_threads.h"
#include "platform/utf8.h"

namespace results {

namespace {

// A sweep's last value may overshoot TO by this part of its step.
constexpr double kGridTolerance = 1e-6;

std::optional<double> parseDouble(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool fitsFloat(double value) { return std::fabs(value) <= static_cast<double>(FLT_MAX); }

bool admits(const Parameter& parameter, float value) {
  if (!(parameter.lower <= value && value <= parameter.upper)) return false;
  return parameter.kind != Kind::whole || std::floor(value) == value;
}

[[noreturn]] void refuse(std::string_view setting, std::string_view reason,
                         const Parameter& parameter) {
  throw UsageError("--set " + std::string(setting) + ": " + std::string(reason) + "; " +
                   allowed(parameter));
}

std::vector<std::string_view> splitColons(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t colon = text.find(':');
    parts.push_back(text.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    text.remove_prefix(colon + 1);
  }
}

Sweep::Axis sweepAxis(std::size_t index, const Parameter& parameter, std::string_view setting,
                      std::string_view text) {
  const std::vector<std::string_view> parts = splitColons(text);
  std::optional<double> from, to, step;
  if (parts.size() == 3) {
    from = parseDouble(parts[0]);
    to = parseDouble(parts[1]);
    step = parseDouble(parts[2]);
  }
  if (!from || !to || !step) refuse(setting, "FROM:TO:STEP of numbers is asked for", parameter);
  if (!(*step > 0)) refuse(setting, "the step of a sweep must be above 0", parameter);
  if (*to < *from) refuse(setting, "TO is below FROM", parameter);
  const double last = std::floor((*to - *from) / *step + kGridTolerance);
  if (!(last < static_cast<double>(kMostRuns)))
    refuse(setting, "more than " + std::to_string(kMostRuns) + " runs", parameter);
  Sweep::Axis axis{index, {}};
  const auto count = static_cast<std::size_t>(last) + 1;
  axis.values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Formed in double precision, then stored as a typed answer would be.
    const double exact = *from + static_cast<double>(i) * *step;
    const auto value = static_cast<float>(exact);
    if (!fitsFloat(exact) || !admits(parameter, value))
      refuse(setting, shortest(value) + " is out of bounds", parameter);
    axis.values.push_back(value);
  }
  return axis;
}

Value singleValue(const Parameter& parameter, std::string_view setting, std::string_view text) {
  Value value;
  if (parameter.kind == Kind::table) {
    if (text.empty()) refuse(setting, "a file is asked for", parameter);
    value.path = std::string(text);
    value.table = std::make_shared<const std::vector<float>>(readTable(parameter, value.path));
    return value;
  }
  if (parameter.kind == Kind::step && text == "auto") {
    value.automatic = true;
    return value;
  }
  const std::optional<double> number = parseDouble(text);
  if (!number) refuse(setting, "not a number", parameter);
  const auto single = static_cast<float>(*number);
  if (!fitsFloat(*number) || !admits(parameter, single))
    refuse(setting, "out of bounds", parameter);
  value.number = single;
  return value;
}

Value startUpValue(const Parameter& parameter) {
  Value value;
  value.number = parameter.startUp;
  value.automatic = parameter.kind == Kind::step;
  return value;
}

std::string parameterNames(const ParameterTable& table) {
  std::string names;
  for (const Parameter& parameter : table) names += (names.empty() ? "" : ", ") + parameter.name;
  return names;
}

}  // namespace

std::string allowed(const Parameter& p) {
  if (!p.allows.empty()) return p.name + " is " + p.allows;
  const std::string range = "from " + shortest(p.lower) + " to " + shortest(p.upper);
  switch (p.kind) {
    case Kind::number: return p.name + " is a number " + range;
    case Kind::whole: {
      if (p.upper - p.lower > 9) return p.name + " is a whole number " + range;
      std::string choices;
      for (float choice = std::ceil(p.lower); choice <= p.upper; ++choice)
        choices += (choices.empty() ? "" : ", ") + shortest(choice);
      return p.name + " is one of " + choices;
    }
    case Kind::step: return p.name + " is auto or a number " + range;
    case Kind::table:
      return p.name + " is a file of numbers " + range +
             ", one a line (# comments and blank lines allowed)";
  }
  return p.name;
}

const Value& Point::value(std::string_view name) const {
  for (std::size_t i = 0; i < table_->size(); ++i)
    if ((*table_)[i].name == name) return values_[i];
  throw std::out_of_range("no parameter " + std::string(name));
}

Sweep::Sweep(const ParameterTable& table, std::vector<Value> fixed, std::vector<Axis> axes)
    : table_(&table), fixed_(std::move(fixed)), axes_(std::move(axes)) {
  for (const Axis& axis : axes_) size_ *= axis.values.size();
}

Point Sweep::at(std::size_t index) const {
  std::vector<Value> values = fixed_;
  for (auto axis = axes_.rbegin(); axis != axes_.rend(); ++axis) {
    const std::size_t count = axis->values.size();
    Value& value = values[axis->parameter];
    value.number = axis->values[index % count];
    value.automatic = false;
    index /= count;
  }
  return Point(*table_, std::move(values));
}

void inStretches(std::size_t count, std::size_t parts, const StretchScan& scan) {
  parts = std::max<std::size_t>(parts, 1);
  auto stretch = [&](std::size_t part) {
    scan(part, count * part / parts, count * (part + 1) / parts);
  };
  // A thread that the system refuses leaves its stretch to this one.
  std::vector<std::thread> threads;
  for (std::size_t part = 1; part < parts; ++part)
    threads.push_back(platform::quietThread([&stretch, part] { stretch(part); }));
  stretch(0);
  for (std::thread& thread : threads) platform::joinIfRunning(thread);
}

namespace {

// The fault of one point: a typed table of the wrong length, or what
// `check` finds; nothing when the point is sound.
std::optional<std::string> pointFault(const ParameterTable& table, const Sweep& sweep,
                                      std::size_t run, const PointCheck& check) {
  const Point point = sweep.at(run);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Parameter& parameter = table[i];
    const Value& value = point.values()[i];
    if (parameter.kind != Kind::table || !parameter.tableCount || !value.table) continue;
    const std::size_t count = parameter.tableCount(point);
    if (count != 0 && count != value.table->size())
      return "--set " + parameter.name + "=" + value.path + ": " + value.path + " holds " +
             std::to_string(value.table->size()) + " values where " + std::to_string(count) +
             " are asked for" + (sweep.size() > 1 ? " (run " + std::to_string(run + 1) + ")" : "") +
             "; " + allowed(parameter);
  }
  if (check) return check(point);
  return std::nullopt;
}

// The fault of the first faulty point in sweep order. A long sweep is
// checked in consecutive stretches on every core, so that its first run
// starts soon; the earliest stretch with a fault decides.
std::optional<std::string> firstFault(const ParameterTable& table, const Sweep& sweep,
                                      const PointCheck& check) {
  constexpr std::size_t kPointsPerThread = 20000;
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts = std::clamp<std::size_t>(sweep.size() / kPointsPerThread, 1, cores);
  std::vector<std::optional<std::string>> faults(parts);
  inStretches(sweep.size(), parts, [&](std::size_t part, std::size_t begin, std::size_t end) {
    for (std::size_t run = begin; run < end && !faults[part]; ++run)
      faults[part] = pointFault(table, sweep, run, check);
  });
  for (auto& fault : faults)
    if (fault) return fault;
  return std::nullopt;
}

}  // namespace

Sweep parseSettings(const ParameterTable& table, const std::vector<std::string>& sets,
                    const PointCheck& check, PointFaults faults) {
  std::vector<Value> fixed;
  for (const Parameter& parameter : table) fixed.push_back(startUpValue(parameter));
  std::vector<bool> set(table.size(), false);
  std::vector<Sweep::Axis> axes;
  std::vector<std::string_view> axisSettings;
  std::size_t runs = 1;
  for (const std::string& setting : sets) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos || equals == 0)
      throw UsageError("--set " + setting + ": NAME=VALUE or NAME=FROM:TO:STEP is asked for");
    const std::string_view name = std::string_view(setting).substr(0, equals);
    const std::string_view text = std::string_view(setting).substr(equals + 1);
    std::size_t index = 0;
    while (index < table.size() && table[index].name != name) ++index;
    if (index == table.size())
      throw UsageError("--set " + setting + ": unknown parameter " + std::string(name) +
                       "; the parameters are " + parameterNames(table));
    const Parameter& parameter = table[index];
    if (set[index]) refuse(setting, "given twice", parameter);
    set[index] = true;
    // A table is a file, whose name may hold a colon; it is never swept.
    if (parameter.kind != Kind::table && text.find(':') != std::string_view::npos) {
      axes.push_back(sweepAxis(index, parameter, setting, text));
      runs *= axes.back().values.size();
      if (runs > kMostRuns)
        refuse(setting,
               "the sweeps make " + std::to_string(runs) + " runs or more, more than " +
                   std::to_string(kMostRuns),
               parameter);
    } else {
      fixed[index] = singleValue(parameter, setting, text);
    }
    fixed[index].given = true;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!set[i] || table[i].standsFor.empty()) continue;
    for (std::size_t other = 0; other < table.size(); ++other)
      if (other != i && set[other] &&
          (table[other].name == table[i].standsFor || table[other].standsFor == table[i].standsFor))
        throw UsageError("--set " + table[i].name + ": " + table[other].name +
                         " is given too; give " + table[i].name + " or " + table[other].name +
                         ", not both");
  }
  Sweep sweep(table, std::move(fixed), std::move(axes));

  bool counted = false;
  for (std::size_t i = 0; i < table.size(); ++i)
    counted = counted || (table[i].kind == Kind::table && table[i].tableCount && set[i]);
  if (!counted && !check) return sweep;
  if (faults == PointFaults::runs && sweep.size() > 1) {
    // A point that fails `check` alone is a run of its own; a table of the
    // wrong length is refused, and so is a value out of its bounds at every
    // point.
    // Of `check`, one sound point is enough to know: the scan goes on past
    // it only for the typed tables, so that a sound sweep starts at once.
    std::optional<std::string> first;
    bool sound = !check;
    for (std::size_t run = 0; run < sweep.size() && (counted || !sound); ++run) {
      if (counted)
        if (const std::optional<std::string> fault = pointFault(table, sweep, run, {}))
          throw UsageError(*fault);
      if (!sound) {
        std::optional<std::string> fault = check(sweep.at(run));
        sound = !fault;
        if (fault && !first) first = std::move(fault);
      }
    }
    if (!sound) throw UsageError(*first);
    return sweep;
  }
  if (const std::optional<std::string> fault = firstFault(table, sweep, check))
    throw UsageError(*fault);
  return sweep;
}

std::optional<float> parseNumber(std::string_view text) {
  const std::optional<double> value = parseDouble(text);
  if (!value || !fitsFloat(*value)) return std::nullopt;
  return static_cast<float>(*value);
}

std::string excerpt(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string shown;
  std::size_t at = 0, characters = 0;
  while (at < text.size() && characters < kLongest) {
    const std::size_t start = at;
    const std::optional<char32_t> c = platform::utf8::decode(text, at);
    ++characters;
    // Control characters (C0, DEL, C1) and malformed bytes are escaped.
    if (c && *c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c < 0xA0)) {
      shown.append(text.substr(start, at - start));
      continue;
    }
    for (std::size_t i = start; i < at; ++i) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
      shown += escaped;
    }
  }
  if (at < text.size()) shown += "...";
  return shown;
}

namespace {

// The bytes of a table file: a regular file of at most kTableFileLimit
// bytes (a FIFO, a device, a directory or an endless file is refused
// without waiting), or nothing with `why` set.
std::optional<std::string> tableFileBytes(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = path + " is not a regular file";
  } else if (info.st_size > static_cast<off_t>(kTableFileLimit)) {
    why = path + " is larger than 1 MB";
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) why = "cannot read " + path + ": " + std::strerror(errno);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
      // A file that grows while it is read.
      if (bytes.size() > kTableFileLimit) {
        why = path + " is larger than 1 MB";
        break;
      }
    }
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

std::vector<float> readTable(const Parameter& parameter, const std::string& path) {
  std::string why;
  const std::optional<std::string> bytes = tableFileBytes(path, why);
  if (!bytes) refuse(parameter.name + "=" + path, why, parameter);
  return tableValues(parameter, path, *bytes);
}

std::vector<float> tableValues(const Parameter& parameter, const std::string& path,
                               std::string_view bytes) {
  const std::string setting = parameter.name + "=" + path;
  std::vector<float> values;
  std::string_view rest = bytes;
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    std::string_view text = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    text = text.substr(0, text.find('#'));
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    text = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    const std::optional<float> value = parseNumber(text);
    if (!value || !admits(parameter, *value))
      refuse(setting,
             path + " line " + std::to_string(number) + ": \"" + excerpt(text) + "\" is " +
                 (value ? "out of bounds" : "not a number"),
             parameter);
    values.push_back(*value);
  }
  return values;
}

std::string shortest(float value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("nan");
}

}  // namespace results
