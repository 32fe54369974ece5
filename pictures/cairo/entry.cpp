// The module's entry point: the only symbol it exports.
#include "module.h"

namespace {

// The drawing functions of this build, compiled into the module alone.
std::string drawPlot(const pictures::Plot& plot, pictures::Format format) {
  return pictures::renderPlot(plot, format);
}

const pictures::cairo::Module kModule{pictures::cairo::kModuleVersion, drawPlot,
                                      pictures::renderReportPdfLazy};

}  // namespace

extern "C" __attribute__((visibility("default"))) const pictures::cairo::Module*
antenna_pictures_cairo_module() {
  return &kModule;
}
