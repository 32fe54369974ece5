#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/signal_registry.h"
#include "platform/write_all.h"

namespace platform {

namespace {

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

AtomicFile::AtomicFile(std::string target, unsigned mode) : target_(std::move(target)) {
  const std::size_t slash = target_.find_last_of('/');
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  temporary_ = (slash == std::string::npos ? std::string() : target_.substr(0, slash + 1)) + "." +
               name + "-XXXXXX";
  const signals::HeldSignals held;
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    temporary_.clear();
    return;
  }
  slot_ = signals::keepForRemoval(temporary_);
  if (::fchmod(fd_, static_cast<mode_t>(mode) & ~currentUmask()) != 0) error_ = errno;
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::write(std::string_view bytes) {
  if (error_ == 0) error_ = writeAll(fd_, bytes);
}

int AtomicFile::commit() {
  if (error_ == 0 && ::close(fd_) != 0) error_ = errno;
  fd_ = -1;
  if (error_ == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ == 0) {
    signals::forget(slot_);
    slot_ = -1;
    temporary_.clear();
  }
  discard();
  return error_;
}

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  signals::forget(slot_);
  slot_ = -1;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         unsigned mode) {
  AtomicFile file(path, mode);
  file.write(bytes);
  const int failure = file.commit();
  if (failure != 0 && error != nullptr) *error = path + ": " + std::strerror(failure);
  return failure == 0;
}

int probeDirectory(const std::string& directory) {
  std::string probe = directory + "/.probe-XXXXXX";
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace platform
