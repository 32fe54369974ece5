#include "program_main.h"
#include "rect_mode.h"
#include "rect_program.h"
#include "report.h"

int main(int argc, char** argv) {
  dialogue::ExtraModes extra = modes::rectModes();
  // A .pdf printer, and the default printer without a parallel port.
  extra.printer.writeReport = pictures::writeSheetsPdf;
  return dialogue::programMain(argc, argv, rect::rectIdentity(), rect::runRect, extra);
}
