// The printer's own bytes to a shell command that reads them on its
// standard input.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "dialogue/printer/port_waits.h"
#include "dialogue/printer/raw_ports.h"
#include "platform/signal_registry.h"
#include "platform/write_all.h"

extern char** environ;

namespace dialogue {

namespace {

// While a port waits for a command at the end of the run, a signal is
// noted here instead of ending the program.
volatile sig_atomic_t gCaught = 0;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void noteCaught(int sig) { gCaught = sig; }

void writeError(std::string_view text) { platform::writeAll(2, text); }

// The wait at the end of the run, with the terminal handed back: told on
// standard error, ended by a signal that was noted.
class EndingWaiter final : public PortWaiter {
 public:
  explicit EndingWaiter(std::string program) : program_(std::move(program)) {}
  bool interrupted() override { return gCaught != 0; }
  void notice(std::string_view text) override {
    writeError(program_ + ": " + std::string(text) + "\n");
  }

 private:
  std::string program_;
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
    platform::signals::installEndingHandlers();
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
    guardCommandGroup(child_);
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
    PortWait wait(realSystem(), waiter(),
                  "waiting for the printer command to end (Ctrl+C ends the wait)", kNoLimit,
                  PrinterStatus::fault);
    while (!ended()) {
      if (const auto end = wait.check()) return *end;
      wait.sleep();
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
    releaseCommandGroup();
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
    EndingWaiter ending(program_);
    PortWait wait(realSystem(), ending, "waiting for the printer command to end (Ctrl+C ends it)",
                  kNoLimit, PrinterStatus::fault);
    while (!ended() && !wait.check()) wait.sleep();
    const int caught = gCaught;
    if (caught != 0) {
      ::kill(-child_, SIGTERM);
      for (int i = 0; i < 20 && !ended(); ++i) wait.sleep();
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

std::unique_ptr<PrinterPort> commandPort(const std::string& command, const std::string& program) {
  return std::make_unique<CommandPort>(command, program);
}

}  // namespace dialogue
