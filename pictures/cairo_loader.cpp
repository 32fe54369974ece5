#include "pictures/cairo_loader.h"

#include <mutex>
#include <optional>

#include "platform/shared_object.h"

namespace pictures::cairo {

std::string modulePath() {
  // The build tree's programs, tests and Python module load the module of
  // their own build; installed code the installed one.
  const std::string self = platform::fileHolding(reinterpret_cast<const void*>(&modulePath));
  const std::string tree = std::string(PICTURES_BUILD_TREE) + "/";
  if (self.compare(0, tree.size(), tree) == 0) return PICTURES_CAIRO_BUILT;
  return PICTURES_CAIRO_INSTALLED;
}

const Module* loadModule(const std::string& path, std::string& error) {
  const std::optional<platform::SharedObject> object = platform::SharedObject::open(path, error);
  if (!object) return nullptr;
  void* entry = object->symbol(kModuleEntry, error);
  if (entry == nullptr) return nullptr;
  const Module* table = reinterpret_cast<const Module* (*)()>(entry)();
  if (table == nullptr || table->version != kModuleVersion) {
    error = path + ": a module of version " + (table ? std::to_string(table->version) : "?") +
            ", not " + std::to_string(kModuleVersion) + " as this program needs";
    return nullptr;
  }
  return table;
}

const Module& module() {
  static std::once_flag once;
  static const Module* loaded = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    std::string error;
    loaded = loadModule(modulePath(), error);
    if (loaded == nullptr) failure = "PNG and PDF drawing is not available: " + error;
  });
  if (loaded == nullptr) throw DrawingUnavailable(failure);
  return *loaded;
}

}  // namespace pictures::cairo
