// The text of a table file (REFL's feed table, RECT's distribution table)
// as the table-file reader parses it.
//
// Checked: every value read lies within the parameter's bounds; a refused
// file is told in one line of at most a few hundred bytes that holds no
// control character, whatever bytes the file has.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "results/parameters.h"

namespace {

const results::Parameter& tableParameter(const results::ParameterTable& table) {
  for (const results::Parameter& parameter : table)
    if (parameter.kind == results::Kind::table) return parameter;
  std::abort();
}

[[noreturn]] void fault(const char* what, const std::string& text) {
  std::fprintf(stderr, "fault: %s: %s\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const results::Parameter& parameter = tableParameter(
      data[0] % 2 == 0 ? modes::ReflProgram::parameters() : modes::RectProgram::parameters());
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    for (const float value : results::tableValues(parameter, "table.txt", text))
      if (!(value >= parameter.lower && value <= parameter.upper))
        fault("a value out of bounds", std::to_string(value));
  } catch (const results::UsageError& error) {
    const std::string message = error.what();
    if (message.size() > 600) fault("a long message", message.substr(0, 100));
    for (const char c : message)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fault("a control character", message);
  }
  return 0;
}
