// A file written whole or not at all: the bytes go to a temporary file
// beside the target (".NAME-XXXXXX" in the same directory), which is
// renamed onto the target once complete, so a reader never sees half a
// file. The temporary file is removed on every other way out: a failed
// write, a destructor, and a signal that ends the program (SIGKILL aside,
// which nothing can catch).
#pragma once

#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  // Creates the temporary file; the files get `mode` (less the umask).
  explicit AtomicFile(std::string target, unsigned mode = 0666);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // 0, or the errno that stopped the file (creating it, or a write).
  int error() const { return error_; }
  const std::string& temporaryPath() const { return temporary_; }
  const std::string& target() const { return target_; }

  void write(std::string_view bytes);
  // Closes and renames onto the target. Returns the errno, 0 when done.
  int commit();

 private:
  void discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int slot_ = -1;
  int error_ = 0;
};

// Writes `bytes` as `path` through an AtomicFile; "PATH: reason" in
// `error` when it fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         unsigned mode = 0666);

// The directory of `path` ("." for a bare name).
std::string directoryOf(const std::string& path);

// 0 when a file can be created in `directory` (one is made and removed),
// otherwise the errno.
int probeDirectory(const std::string& directory);

}  // namespace platform
