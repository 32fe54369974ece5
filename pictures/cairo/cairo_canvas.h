// The cairo back end of the canvas, and what the PNG, PDF and report
// writers share; not part of the interface.
#pragma once

#include <cairo.h>

#include <string>

#include "pictures/canvas.h"

namespace pictures::detail {

enum class Face { sans, mono };

// Sets the DejaVu face, read from its file (so the look and the bytes do
// not depend on the machine's font configuration; a face by family name
// when the file is missing), and the font options that keep glyph
// placement the same on every surface (no hinting of outlines or metrics).
void useFont(cairo_t* cr, Face face, double size);

// Draws on a cairo context in its current user space.
class CairoCanvas final : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}
  void fill(const Path& path, const Colour& colour, double opacity) override;
  void stroke(const Path& path, const Colour& colour, const Stroke& stroke) override;
  void clip(const Path& path) override;
  void unclip() override;
  void text(const TextRun& run) override;

 private:
  void trace(const Path& path);
  cairo_t* cr_;
  int clips_ = 0;
};

// cairo's write function appending to a std::string.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length);

// No creation date in the document: the same content gives the same bytes.
void fixPdfMetadata(cairo_surface_t* surface);

}  // namespace pictures::detail
