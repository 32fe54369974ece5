// The parameters of a computation without its dialogue, and the runs that
// `--set NAME=VALUE` and `--set NAME=FROM:TO:STEP` make of them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace results {

// Exit status of a refused command line.
inline constexpr int kExitUsage = 2;

// A refused setting: one line without the program's name, naming the
// parameter and what it allows.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Point;

enum class Kind {
  number,  // any number within the bounds
  whole,   // a whole number within the bounds (a menu's choices)
  step,    // `auto`, or a number within the bounds
  table,   // a file of numbers, each within the bounds
};

struct Parameter {
  std::string name;  // "r0_f", "e.size"
  Kind kind = Kind::number;
  float lower = 0;  // inclusive, as the prompt's bounds
  float upper = 0;
  float startUp = 0;  // number, whole; a step starts as `auto`, a table as no file
  // What the parameter allows, for the messages; empty: said from the kind
  // and the bounds ("a number from 0.1 to 4").
  std::string allows;
  // A table: how many values it must hold at a point (0: not used there).
  std::function<std::size_t(const Point&)> tableCount;
  std::string meaning = {};  // one line, for --help
  // An engineer's form of another parameter (f_d of r0_f), converted to it
  // by the program where it is given: giving both is refused.
  std::string standsFor = {};
};

using ParameterTable = std::vector<Parameter>;

// What the parameter allows, as the messages say it.
std::string allowed(const Parameter& parameter);

// One parameter's value at a run.
struct Value {
  float number = 0;        // number, whole, step unless automatic
  bool automatic = false;  // step: `auto`
  // table: the file as named and its values in order (shared by the runs);
  // empty when no file is given.
  std::string path;
  std::shared_ptr<const std::vector<float>> table;
  bool given = false;  // set on the command line, not the start-up value
};

// The values of every parameter of the table at one run, in table order.
class Point {
 public:
  Point(const ParameterTable& table, std::vector<Value> values)
      : table_(&table), values_(std::move(values)) {}

  const Value& value(std::string_view name) const;  // throws std::out_of_range
  float number(std::string_view name) const { return value(name).number; }
  const std::vector<Value>& values() const { return values_; }
  const ParameterTable& table() const { return *table_; }

 private:
  const ParameterTable* table_;
  std::vector<Value> values_;
};

// The most runs one command line may ask for.
inline constexpr std::size_t kMostRuns = 1'000'000;

// The runs of a command line: every combination of the swept values, the
// last swept setting varying fastest. Points are formed on demand.
class Sweep {
 public:
  struct Axis {
    std::size_t parameter;      // its place in the table
    std::vector<float> values;  // in sweep order
  };

  // `fixed` holds every parameter's value apart from the sweeps; `axes` the
  // sweeps in --set order, the last varying fastest.
  Sweep(const ParameterTable& table, std::vector<Value> fixed, std::vector<Axis> axes);

  std::size_t size() const { return size_; }
  Point at(std::size_t index) const;  // index < size(), in sweep order
  const std::vector<Axis>& axes() const { return axes_; }

 private:
  const ParameterTable* table_;
  std::vector<Value> fixed_;
  std::vector<Axis> axes_;
  std::size_t size_ = 1;
};

// A check between parameters at one point, before any run: the message of
// the first fault (naming the parameter, the value and what is allowed), or
// nothing.
using PointCheck = std::function<std::optional<std::string>(const Point&)>;

// What a point that fails `check` is.
enum class PointFaults {
  refused,  // a usage error
  // In a sweep, a run of its own (written with the fault) unless every
  // point fails; a single run that fails is refused.
  runs,
};

// Calls scan(part, begin, end) for `parts` consecutive stretches of
// [0, count) at once, each on a thread of its own (the first on the
// caller's); returns when all have ended.
using StretchScan = std::function<void(std::size_t part, std::size_t begin, std::size_t end)>;
void inStretches(std::size_t count, std::size_t parts, const StretchScan& scan);

// The runs that `sets` (each NAME=VALUE or NAME=FROM:TO:STEP, in the order
// given) make over the start-up values of `table`. Every point is checked
// (table counts, then `check`) before this returns. Throws UsageError.
Sweep parseSettings(const ParameterTable& table, const std::vector<std::string>& sets,
                    const PointCheck& check = {}, PointFaults faults = PointFaults::refused);

// A number as a setting or a table line gives it: decimal, with an optional
// sign and exponent, finite in single precision; rounded to float.
std::optional<float> parseNumber(std::string_view text);

// The values of a table file: one a line, `#` to the end of a line is a
// comment, blank lines are skipped. The file must be a regular file of at
// most kTableFileLimit bytes. Throws UsageError naming `parameter`, with an
// excerpt of a bad line.
inline constexpr std::size_t kTableFileLimit = 1 << 20;
std::vector<float> readTable(const Parameter& parameter, const std::string& path);
// The values of the text of the table file `path`.
std::vector<float> tableValues(const Parameter& parameter, const std::string& path,
                               std::string_view bytes);

// At most 40 characters of `text`, with control characters and malformed
// UTF-8 escaped as \xNN and "..." where it is cut: safe to show at a
// terminal.
std::string excerpt(std::string_view text);

// The shortest text that reads back as the same float ("0.1", "3194.856",
// "1e-08"), for the messages and the CSV files.
std::string shortest(float value);

}  // namespace results
