#include "dialogue/console/numeric_prompt.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"

namespace dialogue {

using namespace literals;

namespace {

constexpr std::size_t kShownDigits = 9;  // the current value is cut after 9 characters
constexpr int kErrorBlanks = 20;
constexpr Bilingual<std::string_view> kErrorText{" ОШИБКА ! "_cp, "  ERROR ! "_cp};
// The places of the error path's cursor moves, as fatal-stop addresses give
// them.
constexpr Where kOverPrompt{"numeric_prompt.cpp", 115};
constexpr Where kOverMessage{"numeric_prompt.cpp", 118};
constexpr Where kBackToPrompt{"numeric_prompt.cpp", 120};

// The answer as a number, or nothing when a character is refused. An answer
// of blanks only gives `current` back through `blankOnly`.
struct Reading {
  bool refused = false;
  bool blankOnly = false;
  double value = 0;
};

Reading readAnswer(const std::string& line) {
  Reading reading;
  int significantCount = 0;
  int pointCount = 0;
  std::string number;  // the line without its blanks
  for (const char c : line) {
    if (c >= '0' && c <= '9') {
      ++significantCount;
    } else if (c == '+' || c == '-') {
      if (significantCount > 0) {
        reading.refused = true;
        return reading;
      }
      ++significantCount;
    } else if (c == '.') {
      if (++pointCount > 1) {
        reading.refused = true;
        return reading;
      }
      ++significantCount;
    } else if (c == ' ') {
      continue;
    } else {
      reading.refused = true;
      return reading;
    }
    number += c;
  }
  if (significantCount == 0) {
    reading.blankOnly = true;
    return reading;
  }
  // A leading sign applies to the number; a sign or a point without any
  // digit is 0.
  bool negative = false;
  std::size_t first = 0;
  if (number[0] == '+' || number[0] == '-') {
    negative = number[0] == '-';
    first = 1;
  }
  const std::string magnitude = number.substr(first);
  if (magnitude.find_first_of("0123456789") == std::string::npos) return reading;
  double value = 0;
  const char* begin = magnitude.data();
  const char* end = begin + magnitude.size();
  const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the double range: far outside every bound.
    value = HUGE_VAL;
  } else if (result.ec != std::errc() || result.ptr != end) {
    reading.refused = true;
    return reading;
  }
  reading.value = negative ? -value : value;
  return reading;
}

// The typed number rounded to single precision, when it lies within the
// bounds; a magnitude beyond the single-precision range is refused.
std::optional<float> withinBounds(double value, float lower, float upper) {
  if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) return std::nullopt;
  const auto single = static_cast<float>(value);
  if (lower <= single && single <= upper) return single;
  return std::nullopt;
}

}  // namespace

float promptNumber(TextScreen& screen, float current, float lower, float upper,
                   const HelpTopic* topic) {
  for (;;) {
    const int promptColumn = screen.cursorColumn();
    screen.printText(" [");
    std::string shown = numberText(current);
    if (shown.size() > kShownDigits) shown.resize(kShownDigits);
    screen.printText(shown);
    screen.printText(" ] ? ");
    const HelpBounds bounds{lower, upper, shown};
    const std::string line = screen.readLine(topic, &bounds);
    if (line.empty()) return current;
    const Reading reading = readAnswer(line);
    if (!reading.refused) {
      if (reading.blankOnly) return current;
      if (const auto value = withinBounds(reading.value, lower, upper)) return *value;
    }
    screen.answerRefused(line, lower, upper);
    // The error path: the message over the prompt, the tone, then blanks
    // over the message and the prompt again in the same place.
    screen.moveCursor(screen.cursorRow() - 1, promptColumn, kOverPrompt);
    screen.printText(kErrorText.in(screen.language()), true);
    screen.startTone(550, 10);
    screen.moveCursor(screen.cursorRow() - 1, promptColumn, kOverMessage);
    screen.printText(TextScreen::blankString(kErrorBlanks), true);
    screen.moveCursor(screen.cursorRow() - 1, promptColumn, kBackToPrompt);
  }
}

}  // namespace dialogue
