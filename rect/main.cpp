#include "program_main.h"
#include "rect_mode.h"
#include "rect_program.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, rect::rectIdentity(), modes::rectDialogue(),
                               modes::rectModes());
}
