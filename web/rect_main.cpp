// RECT in the web edition, for node: the dialogue with its printer.
#include "rect/rect_program.h"
#include "web/node_main.h"

int main(int argc, char** argv) {
  return web::nodeMain(argc, argv, rect::rectIdentity(), rect::runRect);
}
