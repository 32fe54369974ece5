#include <cairo-pdf.h>

#include <cmath>

#include "pictures/cairo/cairo_canvas.h"
#include "pictures/cairo/cairo_drawing.h"

namespace pictures {
namespace {

void draw(cairo_surface_t* surface, const Plot& plot) {
  cairo_t* cr = cairo_create(surface);
  detail::CairoCanvas canvas(cr);
  drawPlot(canvas, plot);
  cairo_destroy(cr);
}

}  // namespace

std::string renderPng(const Plot& plot) {
  std::string bytes;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(plot.width)),
                                 static_cast<int>(std::lround(plot.height)));
  draw(surface, plot);
  cairo_surface_flush(surface);
  cairo_surface_write_to_png_stream(surface, detail::appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

std::string renderPdf(const Plot& plot) {
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(detail::appendBytes, &bytes, plot.width, plot.height);
  detail::fixPdfMetadata(surface);
  draw(surface, plot);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

}  // namespace pictures
