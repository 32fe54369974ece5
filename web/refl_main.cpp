// REFL in the web edition: the dialogue with its printer, without compute
// mode and the plots (those need cairo).
#include "program_main.h"
#include "reflector.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, refl::reflIdentity(), refl::runReflector);
}
