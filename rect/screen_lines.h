// Two screen steps that several stages of RECT share.
#pragma once

#include "dialogue/console/text_screen.h"

namespace rect {

// "...." 19 times in a row (76 dots), then the end of the line.
void printDotLine(dialogue::TextScreen& screen);

// Moves to column 1 of the line above, writes 79 blanks and ends the line:
// the line above (a wait line, a pause) is blanked and output goes on below
// it.
void blankLineAbove(dialogue::TextScreen& screen);

}  // namespace rect
