#include "platform/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int writeAll(int fd, std::string_view bytes, std::size_t* written, WriteStop stop) noexcept {
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      if (done < bytes.size() && stop != nullptr && stop()) {
        error = EINTR;
        break;
      }
      continue;
    }
    if (got < 0 && errno == EINTR) {
      if (stop != nullptr && stop()) {
        error = EINTR;
        break;
      }
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
      }
      continue;
    }
    // A write that takes nothing and says no error cannot go on.
    error = got < 0 ? errno : EIO;
    break;
  }
  if (written != nullptr) *written = done;
  return error;
}

}  // namespace platform
