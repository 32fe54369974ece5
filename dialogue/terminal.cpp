#include "terminal.h"

namespace dialogue {

// Without terminal support the programs run as the scripted console.
std::unique_ptr<TerminalDevices> openTerminal(std::string& error) {
  error.clear();
  return nullptr;
}

}  // namespace dialogue
