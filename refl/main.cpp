#include "program_main.h"
#include "refl_mode.h"
#include "reflector.h"
#include "report.h"

int main(int argc, char** argv) {
  dialogue::ExtraModes extra = modes::reflModes();
  // A .pdf printer, and the default printer without a parallel port.
  extra.printer.writeReport = pictures::writeSheetsPdf;
  return dialogue::programMain(argc, argv, refl::reflIdentity(), refl::runReflector, extra);
}
