// A module of another version of the table, for the loader's tests.
#include "pictures/cairo/module.h"

namespace {
const pictures::cairo::Module kStale{pictures::cairo::kModuleVersion + 1, nullptr, nullptr,
                                     nullptr};
}

extern "C" __attribute__((visibility("default"))) const pictures::cairo::Module*
antenna_pictures_cairo_module() {
  return &kStale;
}
