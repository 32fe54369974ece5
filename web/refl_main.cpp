// REFL in the web edition, for node: the dialogue with its printer.
#include "refl/reflector.h"
#include "web/node_main.h"

int main(int argc, char** argv) {
  return web::nodeMain(argc, argv, refl::reflIdentity(), refl::runReflector);
}
