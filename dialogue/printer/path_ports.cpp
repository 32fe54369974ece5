// The printer's own bytes to a path: a device, a FIFO or a regular file.
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogue/printer/port_waits.h"
#include "dialogue/printer/printer_ports.h"
#include "dialogue/printer/raw_ports.h"
#include "dialogue/terminal/terminal_control.h"

namespace dialogue {

namespace {

// The system's reason of a failed write: the errno of the write, or a
// printer that took nothing for the whole wait.
std::string writeFailure(PrinterStatus status, int error) {
  if (status == PrinterStatus::interrupted) return "";
  if (error == 0 || error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
    return "it took nothing for " + std::to_string(static_cast<int>(kStallSeconds)) + " s";
  return std::strerror(error);
}

// The terminal of `fd` is the one on `other` (also through /dev/tty): a
// session has one controlling terminal.
bool sameTerminal(int fd, int other) {
  const pid_t session = ::tcgetsid(fd);
  return session >= 0 && session == ::tcgetsid(other);
}

// A device, a FIFO or a regular file. A regular file is created when
// missing and appended to; a missing path under /dev/ is never created.
class PathPort final : public PrinterPort {
 public:
  explicit PathPort(std::string path) : path_(std::move(path)) {}
  ~PathPort() override {
    std::string ignored;
    PathPort::close(ignored);
  }
  PathPort(const PathPort&) = delete;
  PathPort& operator=(const PathPort&) = delete;

  PrinterStatus open() override {
    const std::string resolved = resolvedPath(path_);
    // Never blocks: a FIFO without a reader, a line without a carrier.
    int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    if (!underDev(resolved)) flags |= O_CREAT;
    struct stat info {};
    fifo_ = ::stat(resolved.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    if (fifo_) {
      // The FIFO is there: nothing to create (and an open with O_CREAT
      // would need a mode).
      const PrinterStatus status = openFifo(resolved, flags & ~O_CREAT);
      if (status != PrinterStatus::ok) {
        noteFailure(
            path_ + ": " +
            (errno == ENXIO ? std::string("no reader of the FIFO came") : std::strerror(errno)));
        return status;
      }
    } else {
      fd_ = ::open(resolved.c_str(), flags, 0644);
      if (fd_ < 0) {
        noteFailure(path_ + ": " + std::strerror(errno));
        return PrinterStatus::unavailable;
      }
    }
    if (::isatty(fd_)) holdTerminal();
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    std::size_t written = 0;
    errno = 0;
    const PrinterStatus status =
        writeWaiting(realSystem(), fd_, bytes, waiter(),
                     fifo_ ? PrinterStatus::fault : PrinterStatus::timeout, written);
    if (status != PrinterStatus::ok) noteFailure(path_ + ": " + writeFailure(status, errno));
    return status;
  }

  Delivery delivery() override { return fifo_ ? pipeDelivery(realSystem(), fd_) : Delivery::done; }

  PrinterStatus finish() override {
    if (!fifo_) return PrinterStatus::ok;
    const PrinterStatus status = awaitPipe(realSystem(), fd_, waiter());
    if (status != PrinterStatus::ok && status != PrinterStatus::interrupted)
      noteFailure(path_ + ": the reader of the FIFO did not take the report");
    return status;
  }

  bool close(std::string&) override {
    if (fd_ < 0) return true;
    releaseTerminal(fd_);
    ::close(fd_);
    fd_ = -1;
    return true;
  }

 private:
  // A FIFO is opened once a reader holds it; the interrupt key ends the
  // wait, and without a reader within kFifoReaderSeconds the printer is
  // unavailable.
  PrinterStatus openFifo(const std::string& resolved, int flags) {
    PortWait wait(realSystem(), waiter(),
                  "waiting for a reader of the printer FIFO " + path_ + " (Ctrl+C ends the wait)",
                  kFifoReaderSeconds, PrinterStatus::unavailable);
    for (;;) {
      fd_ = ::open(resolved.c_str(), flags);
      if (fd_ >= 0) return PrinterStatus::ok;
      if (errno != ENXIO && errno != EINTR) return PrinterStatus::unavailable;
      if (const auto end = wait.check()) {
        errno = ENXIO;
        return *end;
      }
      wait.sleep();
    }
  }

  // A serial or parallel line in raw mode, so that every byte goes out
  // unchanged; its settings are put back on every way out. The terminal
  // the program itself runs on is already raw and is restored by it.
  void holdTerminal() {
    if (terminal_control::active() && sameTerminal(fd_, 0)) return;
    termios settings{};
    if (terminalGuarded() || ::tcgetattr(fd_, &settings) != 0) return;
    guardTerminal(fd_, settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd_, TCSANOW, &settings);
  }

  std::string path_;
  int fd_ = -1;
  bool fifo_ = false;
};

}  // namespace

std::unique_ptr<PrinterPort> pathPort(const std::string& path) {
  return std::make_unique<PathPort>(path);
}

// The path with every symbolic link followed, also when its last part does
// not exist yet (then its directory is resolved), so that the rule for
// /dev/ sees where the file would be.
std::string resolvedPath(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    if (current.empty() || current[0] != '/') {
      char cwd[PATH_MAX];
      if (::getcwd(cwd, sizeof cwd) == nullptr) return current;
      current = std::string(cwd) + "/" + current;
    }
    if (char* real = ::realpath(current.c_str(), nullptr)) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
    const std::size_t slash = current.find_last_of('/');
    const std::string directory = slash == 0 ? "/" : current.substr(0, slash);
    struct stat info {};
    if (::lstat(current.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      char target[PATH_MAX];
      const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
      if (length <= 0) return current;
      const std::string link(target, static_cast<std::size_t>(length));
      current = link[0] == '/' ? link : directory + "/" + link;
      continue;
    }
    char* realDirectory = ::realpath(directory.c_str(), nullptr);
    if (realDirectory == nullptr) return current;
    std::string resolved(realDirectory);
    std::free(realDirectory);
    if (resolved != "/") resolved += "/";
    return resolved + current.substr(slash + 1);
  }
  return current;
}

bool underDev(const std::string& resolved) {
  return resolved == "/dev" || resolved.rfind("/dev/", 0) == 0;
}

bool isCharacterDevice(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace dialogue
