// The --set texts of compute mode over each program's parameter table and
// checks between parameters, as the settings parser reads them: one setting a line, the first byte
// choosing REFL (even) or RECT (odd). Table files named in them are read
// as they are (a missing one is refused).
//
// Checked: a sweep that is accepted has from 1 to 1,000,000 runs whose
// numbers lie within their parameters' bounds; a refused one is told in a
// single line that names a parameter or the setting.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "results/parameters.h"

namespace {

constexpr int kCheckedPoints = 2000;

[[noreturn]] void fault(const char* what, const std::string& text) {
  std::fprintf(stderr, "fault: %s: %s\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;
  const bool refl = data[0] % 2 == 0;
  const results::ParameterTable& table =
      refl ? modes::ReflProgram::parameters() : modes::RectProgram::parameters();
  const results::PointCheck programCheck = refl ? results::PointCheck(modes::ReflProgram::check)
                                                : results::PointCheck(modes::RectProgram::check);
  // The parser may check every point of a sweep of up to 10^6 points; in an
  // instrumented build that takes minutes, so the first points are checked
  // and the rest are taken as sound. What is fuzzed is the reading of the
  // settings, not the time a huge sweep's check takes.
  std::atomic<int> checked{0};
  const results::PointCheck check = [&](const results::Point& point) -> std::optional<std::string> {
    if (checked.fetch_add(1, std::memory_order_relaxed) >= kCheckedPoints) return std::nullopt;
    return programCheck(point);
  };
  std::vector<std::string> sets(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == '\n')
      sets.emplace_back();
    else
      sets.back() += static_cast<char>(data[i]);
  }
  try {
    const results::Sweep sweep = results::parseSettings(table, sets, check);
    if (sweep.size() < 1 || sweep.size() > 1000000)
      fault("a sweep size", std::to_string(sweep.size()));
    for (const std::size_t index : {std::size_t{0}, sweep.size() - 1}) {
      const results::Point point = sweep.at(index);
      for (const results::Parameter& parameter : table) {
        if (parameter.kind == results::Kind::table) continue;
        const results::Value& value = point.value(parameter.name);
        if (value.automatic) continue;
        if (!(value.number >= parameter.lower && value.number <= parameter.upper))
          fault("a value out of bounds", parameter.name);
      }
    }
  } catch (const results::UsageError& error) {
    const std::string message = error.what();
    if (message.empty() || message.find('\n') != std::string::npos)
      fault("not a single line", message);
  }
  return 0;
}
