#include "program_main.h"
#include "refl_mode.h"
#include "reflector.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, refl::reflIdentity(), modes::reflDialogue(),
                               modes::reflModes());
}
