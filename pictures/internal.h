// Pieces shared by the plot and report writers; not part of the interface.
#pragma once

#include <cairo.h>

#include <string>

#include "plot.h"

namespace pictures::detail {

enum class Face { sans, mono };

// The DejaVu face read from its file (so the look and the bytes do not
// depend on the machine's font configuration); a face by family name when
// the file is missing. Owned by the library, never null.
cairo_font_face_t* fontFace(Face face);

// Sets the face and the font options that keep glyph placement the same on
// every surface (no hinting of outlines or metrics).
void useFont(cairo_t* cr, Face face, double size);

// Draws the plot laid out at its own width and height, its top left corner
// at the current user-space origin.
void drawPlot(cairo_t* cr, const Plot& plot);

// cairo's write function appending to a std::string.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length);

// No creation date in the document: the same content gives the same bytes.
void fixPdfMetadata(cairo_surface_t* surface);

// Writes bytes to a temporary name beside path, then renames it to path.
bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace pictures::detail
