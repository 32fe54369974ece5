// The module's entry point: the only symbol it exports.
#include "pictures/cairo/cairo_drawing.h"
#include "pictures/cairo/module.h"

namespace {

const pictures::cairo::Module kModule{pictures::cairo::kModuleVersion, pictures::renderPng,
                                      pictures::renderPdf, pictures::renderReportPdfLazy};

}  // namespace

extern "C" __attribute__((visibility("default"))) const pictures::cairo::Module*
antenna_pictures_cairo_module() {
  return &kModule;
}
