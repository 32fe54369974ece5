#include "program_main.h"
#include "reflector.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, refl::reflIdentity(), refl::runReflector);
}
