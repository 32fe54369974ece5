#include "platform/shared_object.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

// dlerror's text belongs to the calling thread until its next call into
// the dynamic loader; it is copied at once.
std::string loaderError(const char* fallback) {
  const char* reason = ::dlerror();
  return reason != nullptr ? reason : fallback;
}

std::string resolved(const char* path) {
  char buffer[PATH_MAX];
  return ::realpath(path, buffer) != nullptr ? buffer : "";
}

}  // namespace

std::optional<SharedObject> SharedObject::open(const std::string& path, std::string& error) {
  if (path.empty() || path.front() != '/') {
    error = path + ": not an absolute path";
    return std::nullopt;
  }
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    error = loaderError("cannot be opened");
    // A library it needs names only itself.
    if (error.compare(0, path.size() + 2, path + ": ") != 0) error = path + ": " + error;
    return std::nullopt;
  }
  return SharedObject(handle);
}

void* SharedObject::symbol(const char* name, std::string& error) const {
  ::dlerror();
  void* address = ::dlsym(handle_, name);
  if (address == nullptr) error = loaderError((std::string(name) + ": no such symbol").c_str());
  return address;
}

std::string fileHolding(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
      map == nullptr)
    return "";
  // The program itself has no name in the loader's list (and dladdr would
  // give its argv[0]); the kernel knows its file.
  if (map->l_name == nullptr || map->l_name[0] == '\0') return resolved("/proc/self/exe");
  return resolved(map->l_name);
}

}  // namespace platform
