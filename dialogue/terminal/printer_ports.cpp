// The destinations of the printer's own bytes: a path (a device, a FIFO or
// a regular file), or a shell command that receives the bytes on its
// standard input.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "printer_ports.h"
#include "printer_system.h"
#include "signal_registry.h"
#include "terminal_control.h"
#include "write_all.h"

extern char** environ;

namespace dialogue {

namespace {

class QuietWaiter final : public PortWaiter {
 public:
  bool interrupted() override { return false; }
  void notice(std::string_view) override {}
};

class RealSystem final : public PortSystem {
 public:
  ssize_t write(int fd, const void* bytes, std::size_t count) override {
    return ::write(fd, bytes, count);
  }
  int poll(pollfd* fds, nfds_t count, int milliseconds) override {
    return ::poll(fds, count, milliseconds);
  }
  int unread(int fd) override {
    int count = 0;
    return ::ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
  }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

PrinterStatus statusOfWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return PrinterStatus::outOfPaper;
    case EPIPE:
    case EFBIG: return PrinterStatus::fault;
    case ETIMEDOUT:
    case EBUSY: return PrinterStatus::timeout;
    default: return PrinterStatus::ioError;
  }
}

void sleepSlice() { ::poll(nullptr, 0, kSliceMilliseconds); }

// The system's reason of a failed write: the errno of the write, or a
// printer that took nothing for the whole wait.
std::string writeFailure(PrinterStatus status, int error) {
  if (status == PrinterStatus::interrupted) return "";
  if (error == 0 || error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
    return "it took nothing for " + std::to_string(static_cast<int>(kStallSeconds)) + " s";
  return std::strerror(error);
}

// --- What must be undone when a signal ends the program: the printer
// command's process group ended, a printer terminal's settings restored.
// Read by the signal handler.
volatile sig_atomic_t gCommandGroup = 0;
volatile sig_atomic_t gTerminalHeld = 0;
int gTerminalFd = -1;
termios gTerminalSaved{};
// While a port waits for a command at the end of the run, a signal is
// noted here instead of ending the program.
volatile sig_atomic_t gCaught = 0;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void undoPrinter() {
  const pid_t group = static_cast<pid_t>(gCommandGroup);
  if (group > 0) ::kill(-group, SIGTERM);
  if (gTerminalHeld) ::tcsetattr(gTerminalFd, TCSANOW, &gTerminalSaved);
  gCommandGroup = 0;
  gTerminalHeld = 0;
}

void noteCaught(int sig) { gCaught = sig; }

// Every signal that ends the program undoes the printer first.
void guardPrinter() {
  platform::signals::installEndingHandlers();
  platform::signals::addEndingHook(undoPrinter);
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
    if (gTerminalHeld && gTerminalFd == fd_) {
      ::tcsetattr(fd_, TCSANOW, &gTerminalSaved);
      gTerminalHeld = 0;
    }
    ::close(fd_);
    fd_ = -1;
    return true;
  }

 private:
  // A FIFO is opened once a reader holds it; the interrupt key ends the
  // wait, and without a reader within kFifoReaderSeconds the printer is
  // unavailable.
  PrinterStatus openFifo(const std::string& resolved, int flags) {
    PortSystem& system = realSystem();
    const double start = system.now();
    bool told = false;
    for (;;) {
      fd_ = ::open(resolved.c_str(), flags);
      if (fd_ >= 0) return PrinterStatus::ok;
      if (errno != ENXIO && errno != EINTR) return PrinterStatus::unavailable;
      const double waited = system.now() - start;
      if (waited >= kFifoReaderSeconds) return PrinterStatus::unavailable;
      if (waiter().interrupted()) return PrinterStatus::interrupted;
      if (!told && waited >= kNoticeSeconds) {
        waiter().notice("waiting for a reader of the printer FIFO " + path_ +
                        " (Ctrl+C ends the wait)");
        told = true;
      }
      sleepSlice();
    }
  }

  // A serial or parallel line in raw mode, so that every byte goes out
  // unchanged; its settings are put back on every way out. The terminal
  // the program itself runs on is already raw and is restored by it.
  void holdTerminal() {
    if (terminal_control::active() && sameTerminal(fd_, 0)) return;
    termios settings{};
    if (gTerminalHeld || ::tcgetattr(fd_, &settings) != 0) return;
    gTerminalSaved = settings;
    gTerminalFd = fd_;
    gTerminalHeld = 1;
    guardPrinter();
    ::cfmakeraw(&settings);
    ::tcsetattr(fd_, TCSANOW, &settings);
  }

  std::string path_;
  int fd_ = -1;
  bool fifo_ = false;
};

// A file that is gone once closed: the command's standard error.
int anonymousFile() {
  const char* directory = std::getenv("TMPDIR");
  std::string base = directory && *directory ? directory : "/tmp";
  int fd = ::open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = base + "/printer-errors-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

std::string fileText(int fd) {
  std::string text;
  char buffer[4096];
  if (::lseek(fd, 0, SEEK_SET) != 0) return text;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

void writeError(std::string_view text) { platform::writeAll(2, text); }

// "|command": /bin/sh -c command with the printer bytes on its standard
// input, in a process group of its own with the default signal
// dispositions and an empty signal mask. Its standard output goes to
// /dev/null and its standard error to a file that is shown on standard
// error when the run has ended, so that neither mixes with the screen or
// the transcript.
class CommandPort final : public PrinterPort {
 public:
  CommandPort(std::string command, std::string program)
      : command_(std::move(command)), program_(std::move(program)) {}
  ~CommandPort() override {
    std::string messages;
    CommandPort::close(messages);
    writeError(messages);
  }
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;

  PrinterStatus open() override {
    // A command that has gone away shows up as EPIPE, not as a signal.
    guardPrinter();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return PrinterStatus::unavailable;
    errors_ = anonymousFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errors_ >= 0) posix_spawn_file_actions_adddup2(&actions, errors_, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    const char* argv[] = {"sh", "-c", command_.c_str(), nullptr};
    guardPrinter();
    const int error = ::posix_spawn(&child_, "/bin/sh", &actions, &attributes,
                                    const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (error != 0) {
      noteFailure("command " + command_ + ": " + std::strerror(error));
      child_ = -1;
      ::close(ends[1]);
      return PrinterStatus::unavailable;
    }
    gCommandGroup = child_;
    fd_ = ends[1];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    if (gone_) return PrinterStatus::fault;
    std::size_t written = 0;
    PrinterStatus status =
        writeWaiting(realSystem(), fd_, bytes, waiter(), PrinterStatus::fault, written);
    // A command that has ended while bytes still wait in the pipe will
    // never read them: that is a fault, not a success.
    if (status == PrinterStatus::ok && (delivery() == Delivery::lost || (ended() && failed())))
      status = PrinterStatus::fault;
    return noted(status);
  }

  // The command has every byte once the pipe is empty; a command that has
  // ended with bytes left in the pipe has lost them. (A command that reads
  // bytes and throws them away cannot be told from one that prints them.)
  Delivery delivery() override {
    if (gone_) return Delivery::lost;
    if (fd_ < 0) return Delivery::done;
    // The end first, then the count: a command that emptied the pipe and
    // then ended has every byte.
    const bool hasEnded = ended();
    const Delivery delivery = pipeDelivery(realSystem(), fd_);
    if (delivery == Delivery::lost || (delivery == Delivery::pending && hasEnded)) {
      gone_ = true;
      return Delivery::lost;
    }
    return delivery;
  }

  // The whole report has been written: the command reads the rest, sees
  // the end of its input and ends; its status tells whether it printed.
  PrinterStatus finish() override {
    if (fd_ < 0) return PrinterStatus::ok;
    if (gone_) return noted(PrinterStatus::fault);
    PrinterStatus status = awaitPipe(realSystem(), fd_, waiter());
    if (status == PrinterStatus::ok && delivery() == Delivery::lost) status = PrinterStatus::fault;
    if (status != PrinterStatus::ok) return noted(status);
    ::close(fd_);
    fd_ = -1;
    const double start = realSystem().now();
    bool told = false;
    while (!ended()) {
      if (waiter().interrupted()) return PrinterStatus::interrupted;
      if (!told && realSystem().now() - start >= kNoticeSeconds) {
        waiter().notice("waiting for the printer command to end (Ctrl+C ends the wait)");
        told = true;
      }
      sleepSlice();
    }
    return noted(failed() ? PrinterStatus::fault : PrinterStatus::ok);
  }

  // The end of the run, with the terminal handed back: the command gets
  // the end of its input and is waited for; the user is told what the
  // program waits for, and the interrupt key (or SIGTERM, SIGHUP) ends
  // the command's process group. Then its standard error is shown.
  bool close(std::string& messages) override {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
    int caught = 0;
    if (child_ > 0 && !ended()) {
      // A command that has failed (one that stopped reading) is not waited
      // for.
      if (faulted_) ::kill(-child_, SIGTERM);
      caught = awaitEnd();
    }
    gCommandGroup = 0;
    if (errors_ >= 0) {
      messages += fileText(errors_);
      ::close(errors_);
      errors_ = -1;
    }
    if (caught != 0 && caught != SIGINT) {
      // The program was asked to end: it does, by that signal.
      writeError(messages);
      messages.clear();
      platform::signals::endBy(caught);
    }
    return true;
  }

 private:
  // True once the command has ended (it is reaped then).
  bool ended() {
    if (child_ <= 0) return true;
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(child_, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got == 0) return false;
    if (got == child_) status_ = status;
    child_ = -1;
    return true;
  }

  PrinterStatus noted(PrinterStatus status) {
    if (status != PrinterStatus::ok && status != PrinterStatus::interrupted) {
      faulted_ = true;
      std::string reason = "it did not take the report";
      if (child_ <= 0 && WIFEXITED(status_) && WEXITSTATUS(status_) != 0)
        reason = "it ended with status " + std::to_string(WEXITSTATUS(status_));
      else if (child_ <= 0 && WIFSIGNALED(status_))
        reason = "it ended by signal " + std::to_string(WTERMSIG(status_));
      noteFailure("command " + command_ + ": " + reason);
    }
    return status;
  }

  // Ended with a non-zero status or by a signal.
  bool failed() const { return !(WIFEXITED(status_) && WEXITSTATUS(status_) == 0); }

  int awaitEnd() {
    gCaught = 0;
    platform::signals::Diversion old[std::size(kEndingSignals)];
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      old[i] = platform::signals::divert(kEndingSignals[i], noteCaught);
    const double start = realSystem().now();
    bool told = false;
    while (!ended() && gCaught == 0) {
      if (!told && realSystem().now() - start >= kNoticeSeconds) {
        writeError(program_ + ": waiting for the printer command to end (Ctrl+C ends it)\n");
        told = true;
      }
      sleepSlice();
    }
    const int caught = gCaught;
    if (caught != 0) {
      ::kill(-child_, SIGTERM);
      for (int i = 0; i < 20 && !ended(); ++i) sleepSlice();
      if (!ended()) ::kill(-child_, SIGKILL);
      while (child_ > 0 && ::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
      }
      child_ = -1;
    }
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      platform::signals::divert(kEndingSignals[i], old[i]);
    return caught;
  }

  std::string command_;
  std::string program_;
  pid_t child_ = -1;
  int status_ = 0;
  int fd_ = -1;
  int errors_ = -1;
  bool gone_ = false;
  bool faulted_ = false;
};

}  // namespace

PortWaiter& quietWaiter() {
  static QuietWaiter waiter;
  return waiter;
}

PortSystem& realSystem() {
  static RealSystem system;
  return system;
}

PrinterStatus writeWaiting(PortSystem& system, int fd, std::string_view bytes, PortWaiter& waiter,
                           PrinterStatus stalled, std::size_t& written) {
  double lastProgress = system.now();
  bool told = false;
  bool readyButFull = false;
  while (written < bytes.size()) {
    const ssize_t got = system.write(fd, bytes.data() + written, bytes.size() - written);
    if (got > 0) {
      written += static_cast<std::size_t>(got);
      lastProgress = system.now();
      readyButFull = false;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return statusOfWriteError(errno);
    // Full (or a write that took nothing): wait for room.
    if (waiter.interrupted()) return PrinterStatus::interrupted;
    const double waited = system.now() - lastProgress;
    if (waited >= kStallSeconds) return stalled;
    if (!told && waited >= kNoticeSeconds) {
      waiter.notice("waiting for the printer to take the report (Ctrl+C ends the wait)");
      told = true;
    }
    pollfd ready{fd, POLLOUT, 0};
    // A device that says it has room and still takes nothing is given a
    // slice of time instead.
    const int polled = system.poll(&ready, readyButFull ? 0 : 1, kSliceMilliseconds);
    readyButFull = polled > 0;
  }
  return PrinterStatus::ok;
}

Delivery pipeDelivery(PortSystem& system, int fd) {
  const int unread = system.unread(fd);
  if (unread <= 0) return Delivery::done;
  pollfd state{fd, POLLOUT, 0};
  if (system.poll(&state, 1, 0) > 0 && (state.revents & POLLERR) != 0) return Delivery::lost;
  return Delivery::pending;
}

PrinterStatus awaitPipe(PortSystem& system, int fd, PortWaiter& waiter) {
  double lastProgress = system.now();
  int lastUnread = system.unread(fd);
  bool told = false;
  for (;;) {
    switch (pipeDelivery(system, fd)) {
      case Delivery::done: return PrinterStatus::ok;
      case Delivery::lost: return PrinterStatus::fault;
      case Delivery::pending: break;
    }
    const int unread = system.unread(fd);
    if (unread != lastUnread) {
      lastUnread = unread;
      lastProgress = system.now();
    }
    if (waiter.interrupted()) return PrinterStatus::interrupted;
    const double waited = system.now() - lastProgress;
    if (waited >= kStallSeconds) return PrinterStatus::fault;
    if (!told && waited >= kNoticeSeconds) {
      waiter.notice("waiting for the printer to take the report (Ctrl+C ends the wait)");
      told = true;
    }
    system.poll(nullptr, 0, kSliceMilliseconds);
  }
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

std::unique_ptr<PrinterPort> rawPrinter(const std::string& destination, const PrinterSetup& setup) {
  if (!destination.empty() && destination[0] == '|')
    return std::make_unique<CommandPort>(destination.substr(1), setup.program);
  return std::make_unique<PathPort>(destination);
}

bool isCharacterDevice(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace dialogue
