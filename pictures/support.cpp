#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <fcntl.h>
#include <ft2build.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "atomic_file.h"
#include "internal.h"

namespace pictures::detail {
namespace {

constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kMonoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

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

const Faces& faces() {
  static const Faces loaded = [] {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    Faces f;
    f.sans = loadFace(library, kSansFile, "DejaVu Sans");
    f.mono = loadFace(library, kMonoFile, "DejaVu Sans Mono");
    return f;
  }();
  return loaded;
}

}  // namespace

cairo_font_face_t* fontFace(Face face) { return face == Face::mono ? faces().mono : faces().sans; }

void useFont(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, fontFace(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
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

bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string* error) {
  return platform::writeFileAtomically(path, bytes, error);
}

}  // namespace pictures::detail
