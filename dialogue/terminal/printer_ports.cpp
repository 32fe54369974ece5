// The destinations of the printer: a path, or a shell command that receives
// the bytes on its standard input.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "printer_ports.h"

extern char** environ;

namespace dialogue {

namespace {

PrinterStatus statusOfWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return PrinterStatus::outOfPaper;
    case EPIPE: return PrinterStatus::fault;
    case EAGAIN:
    case ETIMEDOUT:
    case EBUSY: return PrinterStatus::timeout;
    default: return PrinterStatus::ioError;
  }
}

PrinterStatus writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return statusOfWriteError(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return PrinterStatus::ok;
}

// A device or a regular file. A regular file is created when missing and
// appended to; a missing path under /dev/ is never created.
class PathPort final : public PrinterPort {
 public:
  explicit PathPort(std::string path) : path_(std::move(path)) {}
  ~PathPort() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PathPort(const PathPort&) = delete;
  PathPort& operator=(const PathPort&) = delete;

  PrinterStatus open() override {
    const bool device = path_.rfind("/dev/", 0) == 0;
    int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC;
    if (!device) flags |= O_CREAT;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) return PrinterStatus::unavailable;
    // A serial or parallel line in raw mode: every byte goes out unchanged.
    termios settings{};
    if (::isatty(fd_) && ::tcgetattr(fd_, &settings) == 0) {
      ::cfmakeraw(&settings);
      ::tcsetattr(fd_, TCSANOW, &settings);
    }
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override { return writeAll(fd_, bytes); }

 private:
  std::string path_;
  int fd_ = -1;
};

// "|command": /bin/sh -c command with the printer bytes on its standard
// input; its standard output goes to /dev/null so that it cannot mix with
// the screen or the transcript.
class CommandPort final : public PrinterPort {
 public:
  explicit CommandPort(std::string command) : command_(std::move(command)) {}
  ~CommandPort() override {
    if (fd_ >= 0) ::close(fd_);
    if (child_ > 0) {
      int status = 0;
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;

  PrinterStatus open() override {
    // A command that has gone away shows up as EPIPE, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return PrinterStatus::unavailable;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"sh", "-c", command_.c_str(), nullptr};
    const int error = ::posix_spawn(&child_, "/bin/sh", &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (error != 0) {
      child_ = -1;
      ::close(ends[1]);
      return PrinterStatus::unavailable;
    }
    fd_ = ends[1];
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    if (gone_) return PrinterStatus::fault;
    const PrinterStatus status = writeAll(fd_, bytes);
    if (status != PrinterStatus::ok) return status;
    // A command that has ended while bytes still wait in the pipe will
    // never read them: that is a fault, not a success.
    return delivery() == Delivery::lost ? PrinterStatus::fault : PrinterStatus::ok;
  }

  // The command has every byte once the pipe is empty; a command that has
  // ended with bytes left in the pipe has lost them. (A command that reads
  // bytes and throws them away cannot be told from one that prints them.)
  Delivery delivery() override {
    if (gone_) return Delivery::lost;
    // The end first, then the count: a command that emptied the pipe and
    // then ended has every byte.
    int status = 0;
    const bool ended = child_ <= 0 || ::waitpid(child_, &status, WNOHANG) == child_;
    if (ended) child_ = -1;
    int unread = 0;
    if (::ioctl(fd_, FIONREAD, &unread) != 0 || unread == 0) return Delivery::done;
    if (!ended) return Delivery::pending;
    gone_ = true;
    return Delivery::lost;
  }

 private:
  std::string command_;
  pid_t child_ = -1;
  int fd_ = -1;
  bool gone_ = false;
};

}  // namespace

std::unique_ptr<PrinterPort> printerDestination(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|')
    return std::make_unique<CommandPort>(destination.substr(1));
  return std::make_unique<PathPort>(destination);
}

}  // namespace dialogue
