#include "program_main.h"
#include "rect_program.h"
#include "report_plots.h"

int main(int argc, char** argv) {
  // The plot pages of a PDF report: one for each variant printed.
  static plots::RectReportPlots reportPlots;
  dialogue::ExtraModes modes;
  // A .pdf printer, and the default printer without a parallel port.
  modes.printer.writeReport = plots::reportWriter(reportPlots);
  return dialogue::programMain(argc, argv, rect::rectIdentity(), rect::runRect, modes);
}
