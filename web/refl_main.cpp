// REFL in the web edition, for node: the dialogue with its printer.
#include "node_main.h"
#include "reflector.h"

int main(int argc, char** argv) {
  return web::nodeMain(argc, argv, refl::reflIdentity(), refl::runReflector);
}
