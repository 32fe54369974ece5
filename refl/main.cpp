#include "program_main.h"
#include "reflector_state.h"
#include "report_plots.h"

int main(int argc, char** argv) {
  // The plot pages of a PDF report: one for each variant printed.
  static plots::ReflReportPlots reportPlots;
  dialogue::ExtraModes modes;
  // A .pdf printer, and the default printer without a parallel port.
  modes.printer.writeReport = plots::reportWriter(reportPlots);
  return dialogue::programMain(argc, argv, refl::reflIdentity(), refl::runReflector, modes);
}
