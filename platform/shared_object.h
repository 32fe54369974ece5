// Code loaded while the program runs (dlopen, dlsym, dladdr): a shared
// object opened by its absolute path alone, so that no search path of the
// environment chooses the file, and kept open for the rest of the process,
// as a library linked at start is. Every failure carries dlerror's reason.
#pragma once

#include <optional>
#include <string>

namespace platform {

class SharedObject {
 public:
  // Opens the shared object at `path` with every symbol bound now; a path
  // that is not absolute is refused. Nothing, with "PATH: reason" in
  // `error`, when it or a library it needs cannot be opened.
  static std::optional<SharedObject> open(const std::string& path, std::string& error);

  // The address of the symbol `name`; nullptr, with the reason in `error`,
  // when the object has none.
  void* symbol(const char* name, std::string& error) const;

 private:
  explicit SharedObject(void* handle) : handle_(handle) {}
  void* handle_;
};

// The file that holds the code at `address`: the program itself or a
// shared object it has loaded, with symbolic links resolved; empty when
// it cannot be told.
std::string fileHolding(const void* address);

}  // namespace platform
