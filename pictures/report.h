// The printed report as a PDF document: the printer's sheets as text pages,
// then pages of plots.
#pragma once

#include <string>
#include <vector>

#include "pictures/plot.h"

namespace pictures {

// One sheet as the printer takes it: its lines as UTF-8 text, up to 80
// characters each. A sheet longer than a page continues on the next page.
struct ReportSheet {
  std::vector<std::string> lines;
};

// One page of plots: one plot fills the page; two are stacked; with three
// or more, two columns, the first plot across the whole width when the
// number is odd.
struct PlotPage {
  std::vector<Plot> plots;
};

// The geometry of the text pages, in points (A4 portrait). Each line is one
// run of text at x = left whose characters are `pitch` apart, so
//   pdftotext -fixed 6 -x 54 -y 0 -W 486 -H 842 (pdftotextArguments())
// (see pdftotextArguments) gives every line back with its blanks, except
// the blanks at its end and blank lines before the first or after the last
// printed line of a page, which a PDF text layer does not hold. pdftotext
// writes at most four blank lines in a row; its word boxes (-tsv) place
// every line exactly: its line is (box top - top) / lineHeight, its column
// (box left - left) / pitch.
struct ReportLayout {
  double pageWidth = 595.2756;
  double pageHeight = 841.8898;
  double left = 54;
  double top = 42;
  double pitch = 6;
  double lineHeight = 11.5;
  double fontSize = 0;  // the DejaVu Sans Mono size whose advance is `pitch`
  int columns = 80;
  int linesPerPage = 66;
};
ReportLayout reportLayout();

// The pdftotext options above, as separate arguments.
std::vector<std::string> pdftotextArguments();

// The document itself is drawn with cairo (renderReportPdfLazy and the
// functions beside it in pictures/cairo/cairo_drawing.h).

}  // namespace pictures
