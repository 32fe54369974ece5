// The line mode of a terminal that cannot place its cursor (TERM=dumb, or a
// terminal this system does not know): the terminal's own line editing and
// echo, and the screen written row by row as each row is completed, with
// the prompt line shown before the program waits for a line.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/console/devices.h"

namespace dialogue {

// True when TERM names a terminal the full screen can be drawn on: not
// empty, not "dumb", and either one of the families the painter is made
// for or a terminal with a terminfo entry on this machine.
bool fullScreenTerminal(std::string_view term);

class LineModeDisplay final : public Display {
 public:
  // `out` receives the rows; `in` is polled so that nothing is written
  // while typed keys are waiting to be read.
  LineModeDisplay(int out, int in) : out_(out), in_(in) {}

  void beforeScroll(const TextScreen& screen) override;
  void beforeClear(const TextScreen& screen) override;
  void present(const TextScreen& screen) override;
  void finish(const TextScreen& screen) override;

 private:
  void writeRows(const TextScreen& screen, int last);
  void flush();

  int out_;
  int in_;
  int shown_ = 0;      // rows 1..shown_ are on the terminal
  int promptRow_ = 0;  // the row whose prompt was written last, if any
  std::string pending_;
};

}  // namespace dialogue
