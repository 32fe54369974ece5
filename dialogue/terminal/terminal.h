// The devices of an interactive run at a terminal: the screen model drawn
// on the terminal, the keyboard in raw mode and the speaker.
#pragma once

#include <memory>
#include <string>

#include "dialogue/console/devices.h"

namespace dialogue {

class TerminalDevices {
 public:
  virtual ~TerminalDevices() = default;
  virtual Display& display() = 0;
  virtual Keyboard& keyboard() = 0;
  virtual Speaker& speaker() = 0;
};

// Takes over the terminal on standard input and output. Returns nothing
// and sets `error` (a message for standard error) when it cannot be used,
// for example when it is smaller than 80 x 24; returns nothing with no
// error for a terminal that gets the line mode (line_mode.h). The terminal is restored
// when the object is destroyed.
std::unique_ptr<TerminalDevices> openTerminal(std::string& error);

}  // namespace dialogue
