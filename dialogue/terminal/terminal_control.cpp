#include "dialogue/terminal/terminal_control.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/signal_registry.h"
#include "platform/write_all.h"

namespace dialogue::terminal_control {

namespace {

// Everything below is read by signal handlers.
volatile sig_atomic_t gActive = 0;
int gInFd = -1;
int gOutFd = -1;
termios gSaved{};
termios gRaw{};
int gWakeRead = -1;
int gWakeWrite = -1;
bool gStopsIgnored = false;

// The leave sequence, double-buffered so that a handler never sees one
// half written.
constexpr std::size_t kLeaveCapacity = 128;
char gLeave[2][kLeaveCapacity];
std::size_t gLeaveLength[2] = {0, 0};
volatile sig_atomic_t gLeaveIndex = 0;

// A terminal left non-blocking is waited for (poll is safe in a handler).
void writeRaw(const char* bytes, std::size_t length) {
  platform::writeAll(gOutFd, {bytes, length});
}

void wake(char what) {
  if (gWakeWrite >= 0) {
    const ssize_t ignored = ::write(gWakeWrite, &what, 1);
    (void)ignored;
  }
}

// Async-signal-safe: the terminal handed back from inside a handler. A CAN
// first ends any escape sequence that the program was in the middle of.
void handBack() {
  if (!gActive) return;
  writeRaw("\x18", 1);
  const int index = gLeaveIndex;
  writeRaw(gLeave[index], gLeaveLength[index]);
  ::tcsetattr(gInFd, TCSANOW, &gSaved);
}

// Any signal that ends the program: the terminal back first.
void onEnding() {
  handBack();
  gActive = 0;
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void installStopHandler();

void onStop(int) {
  const int savedErrno = errno;
  handBack();
  ::signal(SIGTSTP, SIG_DFL);
  unblock(SIGTSTP);
  ::raise(SIGTSTP);
  // Continued.
  installStopHandler();
  if (gActive) {
    ::tcsetattr(gInFd, TCSANOW, &gRaw);
    wake('c');
  }
  errno = savedErrno;
}

void onContinue(int) {
  const int savedErrno = errno;
  if (gActive) {
    ::tcsetattr(gInFd, TCSANOW, &gRaw);
    wake('c');
  }
  errno = savedErrno;
}

void onResize(int) {
  const int savedErrno = errno;
  wake('w');
  errno = savedErrno;
}

void installStopHandler() {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

constexpr int kScreenSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

void restoreHandlers() {
  for (const int sig : kScreenSignals) platform::signals::restore(sig);
}

void leaveAtExit() { leave(); }

}  // namespace

bool enter(int inFd, int outFd, std::string& error) {
  if (gActive) return true;
  if (::tcgetattr(inFd, &gSaved) != 0) {
    error = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
    return false;
  }
  gInFd = inFd;
  gOutFd = outFd;
  gRaw = gSaved;
  gRaw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  gRaw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  gRaw.c_cflag |= CS8;
  gRaw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  gRaw.c_cc[VMIN] = 1;
  gRaw.c_cc[VTIME] = 0;

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  gWakeRead = fds[0];
  gWakeWrite = fds[1];

  struct sigaction tstp {};
  sigaction(SIGTSTP, nullptr, &tstp);
  gStopsIgnored = tstp.sa_handler == SIG_IGN;

  if (::tcsetattr(inFd, TCSANOW, &gRaw) != 0) {
    error = std::string("cannot set the terminal to raw mode: ") + std::strerror(errno);
    ::close(gWakeRead);
    ::close(gWakeWrite);
    gWakeRead = gWakeWrite = -1;
    return false;
  }
  gActive = 1;

  platform::signals::installEndingHandlers();
  platform::signals::addEndingHook(onEnding);
  platform::signals::install(SIGTSTP, onStop);
  platform::signals::install(SIGCONT, onContinue);
  platform::signals::install(SIGWINCH, onResize);

  static bool registered = false;
  if (!registered) {
    std::atexit(leaveAtExit);
    registered = true;
  }
  return true;
}

bool active() { return gActive != 0; }

void setLeaveSequence(std::string_view bytes) {
  const int next = 1 - gLeaveIndex;
  const std::size_t length = bytes.size() < kLeaveCapacity ? bytes.size() : kLeaveCapacity;
  std::memcpy(gLeave[next], bytes.data(), length);
  gLeaveLength[next] = length;
  gLeaveIndex = next;
}

void leave() {
  if (!gActive) return;
  // Handlers off first, so that none hands the terminal back a second time.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  const int index = gLeaveIndex;
  writeRaw(gLeave[index], gLeaveLength[index]);
  ::tcsetattr(gInFd, TCSANOW, &gSaved);
  gActive = 0;
  restoreHandlers();
  ::close(gWakeRead);
  ::close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void writeAll(std::string_view bytes) { writeRaw(bytes.data(), bytes.size()); }

int wakeFd() { return gWakeRead; }

int takeEvents() {
  int events = 0;
  char buffer[64];
  for (;;) {
    const ssize_t got = ::read(gWakeRead, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) events |= buffer[i] == 'w' ? kResized : kResumed;
  }
  return events;
}

bool suspend() {
  if (gStopsIgnored || !gActive) return false;
  // The whole process group stops, as it would at Ctrl+Z in cooked mode;
  // the handler hands the terminal back first.
  ::kill(0, SIGTSTP);
  return true;
}

}  // namespace dialogue::terminal_control
