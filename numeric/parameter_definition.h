// One parameter of a program as its prompt asks for it: the name that
// --set, the JSON and the CSV call it, the prompt's bounds, the start-up
// value, the unit and one line of meaning. Each program's model lists its
// parameters once; the prompts take their bounds from the list and the
// application makes its parameter table, its field names and --help of it.
#pragma once

#include <string_view>

namespace numeric {

struct ParameterDefinition {
  std::string_view name;  // "r0_lambda"; a plane's own "size" (RECT adds "e." or "h.")
  float lower = 0;        // the prompt's bounds, inclusive
  float upper = 0;
  float startUp = 0;
  std::string_view unit;     // "" or "degrees"
  std::string_view meaning;  // one line
  // A bound that depends on other answers is said here ("the limit of the
  // geometry"); lower and upper are then its widest values.
  std::string_view bounds = {};
};

}  // namespace numeric
