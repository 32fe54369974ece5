// The library's table of contents in the web edition.
#include "contents.h"
#include "program_main.h"

int main(int argc, char** argv) {
  return dialogue::programMain(argc, argv, antenna::antennaIdentity(), antenna::runContents);
}
