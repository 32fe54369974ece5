#include "pictures/cairo/cairo_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "pictures/font_metrics.h"

namespace pictures::detail {
namespace {

struct Faces {
  cairo_font_face_t* sans = nullptr;
  cairo_font_face_t* mono = nullptr;
};

cairo_font_face_t* loadFace(FT_Library library, const char* file, const char* family) {
  FT_Face face = nullptr;
  if (library != nullptr && FT_New_Face(library, file, 0, &face) == 0) {
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(font) == CAIRO_STATUS_SUCCESS) return font;  // kept for the process
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
  }
  return cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

// Owned by the library, never null.
const Faces& faces() {
  static const Faces loaded = [] {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    Faces f;
    f.sans = loadFace(library, fonts::kSansFile, "DejaVu Sans");
    f.mono = loadFace(library, fonts::kMonoFile, "DejaVu Sans Mono");
    return f;
  }();
  return loaded;
}

void setColour(cairo_t* cr, const Colour& c, double opacity = 1) {
  if (opacity >= 1)
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
  else
    cairo_set_source_rgba(cr, c.r, c.g, c.b, opacity);
}

}  // namespace

void useFont(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, face == Face::mono ? faces().mono : faces().sans);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void CairoCanvas::trace(const Path& path) {
  cairo_new_path(cr_);
  for (const PathPiece& piece : path.pieces()) {
    switch (piece.kind) {
      case PathPiece::Kind::move: cairo_move_to(cr_, piece.at.x, piece.at.y); break;
      case PathPiece::Kind::line: cairo_line_to(cr_, piece.at.x, piece.at.y); break;
      case PathPiece::Kind::arc:
        if (!piece.joined) cairo_new_sub_path(cr_);
        cairo_arc(cr_, piece.at.x, piece.at.y, piece.radius, piece.from, piece.to);
        break;
      case PathPiece::Kind::close: cairo_close_path(cr_); break;
    }
  }
}

void CairoCanvas::fill(const Path& path, const Colour& colour, double opacity) {
  trace(path);
  setColour(cr_, colour, opacity);
  cairo_fill(cr_);
}

void CairoCanvas::stroke(const Path& path, const Colour& colour, const Stroke& s) {
  trace(path);
  setColour(cr_, colour);
  cairo_set_line_width(cr_, s.width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, s.roundJoins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_set_dash(cr_, s.dash.data(), static_cast<int>(s.dash.size()), 0);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void CairoCanvas::clip(const Path& path) {
  cairo_save(cr_);
  trace(path);
  cairo_clip(cr_);
  ++clips_;
}

void CairoCanvas::unclip() {
  if (clips_ == 0) return;
  cairo_restore(cr_);
  --clips_;
}

void CairoCanvas::text(const TextRun& run) {
  if (run.text.empty()) return;
  cairo_save(cr_);
  cairo_translate(cr_, run.at.x, run.at.y);
  if (run.degrees != 0) cairo_rotate(cr_, run.degrees * M_PI / 180);
  useFont(cr_, Face::sans, run.size);
  // Another face than the one laid out with (the file missing) is fitted to
  // the laid-out width.
  cairo_text_extents_t e;
  cairo_text_extents(cr_, run.text.c_str(), &e);
  if (e.x_advance > 0 && std::abs(e.x_advance - run.width) > 1e-3 * run.width)
    cairo_scale(cr_, run.width / e.x_advance, 1);
  setColour(cr_, run.colour);
  cairo_move_to(cr_, 0, 0);
  cairo_show_text(cr_, run.text.c_str());
  cairo_restore(cr_);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void fixPdfMetadata(cairo_surface_t* surface) {
  // An empty date leaves /CreationDate out of the document information.
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, "");
}

}  // namespace pictures::detail
