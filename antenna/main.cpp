#include "contents.h"
#include "program_main.h"
#include "report.h"

int main(int argc, char** argv) {
  dialogue::ExtraModes modes;
  // A .pdf printer, and the default printer without a parallel port.
  modes.printer.writeReport = pictures::writeSheetsPdf;
  return dialogue::programMain(argc, argv, antenna::antennaIdentity(), antenna::runContents, modes);
}
