// The library's table of contents in the web edition, for node.
#include "antenna/contents.h"
#include "web/node_main.h"

int main(int argc, char** argv) {
  return web::nodeMain(argc, argv, antenna::antennaIdentity(), antenna::runContents,
                       modes::Offer::contents);
}
