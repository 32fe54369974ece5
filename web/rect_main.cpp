// RECT in the web edition: the dialogue with its printer, without compute
// mode and the plots (those need cairo).
#include "program_main.h"
#include "rect_program.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, rect::rectIdentity(), rect::runRect);
}
