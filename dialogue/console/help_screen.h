// The help screen that F1 shows over a question or a pause: what is asked,
// the bounds and the start-up value of a numeric question, and the keys of
// the line editor. Any key returns to the screen as it was.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/console/language.h"

namespace dialogue {

// What the question asks, in code page 866, rows separated by '\n'; for a
// menu, what each of its answers does.
struct HelpTopic {
  std::string_view text;
};

// The numbers of a numeric question, as the help screen shows them.
struct HelpBounds {
  float lower = 0;
  float upper = 0;
  std::string_view shownValue;  // the value in brackets, as the prompt shows it
};

// The rows of the help screen (code page 866, each at most 80 columns): the
// topic (a pause has none of its own), the bounds when given, the keys and
// how to return.
std::string helpScreenText(Language language, const HelpTopic* topic, const HelpBounds* bounds);

}  // namespace dialogue
