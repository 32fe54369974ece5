// RECT in the web edition, for node: the dialogue with its printer.
#include "node_main.h"
#include "rect_program.h"

int main(int argc, char** argv) {
  return web::nodeMain(argc, argv, rect::rectIdentity(), rect::runRect);
}
