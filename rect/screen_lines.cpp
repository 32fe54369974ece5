#include "rect/screen_lines.h"

#include <string>

#include "dialogue/text/cp866.h"

namespace rect {

using namespace dialogue::literals;

void printDotLine(dialogue::TextScreen& screen) {
  for (int i = 0; i < 19; ++i) screen.printText("...."_cp);
  screen.endLine();
}

void blankLineAbove(dialogue::TextScreen& screen) {
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
}

}  // namespace rect
