#include <cairo-pdf.h>

#include <algorithm>

#include "pictures/cairo/cairo_canvas.h"
#include "pictures/cairo/cairo_drawing.h"
#include "pictures/font_metrics.h"

namespace pictures {
namespace {

// The heading above the top margin, centred.
void heading(cairo_t* cr, const ReportLayout& l, const std::string& text) {
  if (text.empty()) return;
  constexpr double kSize = 9;
  TextRun run;
  run.text = drawableText(text);
  run.size = kSize;
  run.width = fonts::sansWidth(run.text, kSize);
  run.at = {(l.pageWidth - run.width) / 2, 24};
  detail::CairoCanvas(cr).text(run);
}

void textPages(cairo_t* cr, const ReportLayout& l, const ReportSheet& sheet,
               const std::string& title) {
  detail::useFont(cr, detail::Face::mono, l.fontSize);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const std::size_t perPage = static_cast<std::size_t>(l.linesPerPage);
  std::size_t first = 0;
  do {
    heading(cr, l, title);
    detail::useFont(cr, detail::Face::mono, l.fontSize);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const std::size_t end = std::min(sheet.lines.size(), first + perPage);
    for (std::size_t i = first; i < end; ++i) {
      const std::string& line = sheet.lines[i];
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      cairo_move_to(cr, l.left, l.top + fe.ascent + l.lineHeight * double(i - first));
      cairo_show_text(cr, line.c_str());
    }
    cairo_show_page(cr);
    first = end;
  } while (first < sheet.lines.size());
}

void plotPage(cairo_t* cr, const ReportLayout& l, const PlotPage& page, const std::string& title) {
  heading(cr, l, title);
  const std::size_t n = page.plots.size();
  const double margin = 36, gap = 14;
  const double usableW = l.pageWidth - 2 * margin, usableH = l.pageHeight - 2 * margin;
  const std::size_t columns = n <= 2 ? 1 : 2;
  const bool firstWide = columns == 2 && n % 2 == 1;
  const std::size_t rows = columns == 1 ? n : (n + 1) / 2;
  const double cellH = (usableH - gap * double(rows - 1)) / double(rows);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t row = 0, column = 0;
    bool wide = columns == 1;
    if (columns == 1) {
      row = i;
    } else if (firstWide) {
      wide = i == 0;
      row = i == 0 ? 0 : (i + 1) / 2;
      column = i == 0 ? 0 : (i + 1) % 2;
    } else {
      row = i / 2;
      column = i % 2;
    }
    const double cellW = wide ? usableW : (usableW - gap) / 2;
    const double x = margin + double(column) * (cellW + gap);
    const double y = margin + double(row) * (cellH + gap);
    // The plot is laid out larger than its cell and scaled down, so its
    // texts come out at a size that reads on paper.
    const double scale = wide ? 0.7 : 0.55;
    Plot p = page.plots[i];
    p.width = cellW / scale;
    p.height = std::min(cellH, cellW * (wide ? 0.75 : 1.0)) / scale;
    cairo_save(cr);
    cairo_translate(cr, x, y + (cellH - p.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    detail::CairoCanvas canvas(cr);
    drawPlot(canvas, p);
    cairo_restore(cr);
  }
  cairo_show_page(cr);
}

}  // namespace

std::string renderReportPdfLazy(const std::vector<ReportSheet>& sheets,
                                const std::function<std::vector<PlotPage>()>& plotPages,
                                const std::string& title) {
  const ReportLayout l = reportLayout();
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(detail::appendBytes, &bytes, l.pageWidth, l.pageHeight);
  detail::fixPdfMetadata(surface);
  cairo_t* cr = cairo_create(surface);
  for (const ReportSheet& sheet : sheets) textPages(cr, l, sheet, title);
  for (const PlotPage& page : plotPages()) plotPage(cr, l, page, title);
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok && finished ? bytes : std::string();
}

}  // namespace pictures
