#include "platform/signal_registry.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/write_all.h"

namespace platform::signals {

namespace {

// Every signal whose default action is to end the process, with or
// without a core.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kSignalLimit = 65;
constexpr int kHookLimit = 8;
constexpr int kFileSlots = 16;
constexpr std::size_t kNoticeCapacity = PATH_MAX + 128;

// Everything below is read by the handler.
std::atomic<Hook> gHooks[kHookLimit];
std::atomic<Diversion> gDiversions[kSignalLimit];
std::atomic<bool> gSlotTaken[kFileSlots];
std::atomic<bool> gSlotReady[kFileSlots];
char gFiles[kFileSlots][PATH_MAX];
// Double-buffered, so that the handler never reads half a notice.
char gNotice[2][kNoticeCapacity];
std::size_t gNoticeLength[2] = {0, 0};
std::atomic<int> gNoticeIndex{0};
volatile sig_atomic_t gEnding = 0;

struct sigaction gOld[kSignalLimit];
bool gInstalled[kSignalLimit] = {};

alignas(16) char gAlternateStack[64 * 1024];

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The cleanup of an ending signal, once however many come.
void cleanUp() {
  if (gEnding) return;
  gEnding = 1;
  for (auto& hook : gHooks)
    if (const Hook h = hook.load()) h();
  for (int slot = 0; slot < kFileSlots; ++slot)
    if (gSlotReady[slot].load()) ::unlink(gFiles[slot]);
  const int index = gNoticeIndex.load();
  if (gNoticeLength[index] > 0) writeAll(2, {gNotice[index], gNoticeLength[index]});
}

void onEndingSignal(int sig) {
  const int savedErrno = errno;
  if (sig > 0 && sig < kSignalLimit && !gEnding)
    if (const Diversion diversion = gDiversions[sig].load()) {
      diversion(sig);
      errno = savedErrno;
      return;
    }
  cleanUp();
  ::signal(sig, SIG_DFL);
  unblock(sig);
  ::raise(sig);
  // A signal that did not end the process (it was blocked) ends it here.
  _exit(128 + sig);
}

}  // namespace

void installEndingHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  stack_t stack{};
  stack.ss_sp = gAlternateStack;
  stack.ss_size = sizeof gAlternateStack;
  sigaltstack(&stack, nullptr);
  for (const int sig : kEndingSignals) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(sig, &action, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

void addEndingHook(Hook hook) {
  for (auto& slot : gHooks)
    if (slot.load() == hook) return;
  for (auto& slot : gHooks) {
    Hook empty = nullptr;
    if (slot.compare_exchange_strong(empty, hook)) return;
  }
}

Diversion divert(int sig, Diversion handler) { return gDiversions[sig].exchange(handler); }

void endBy(int sig) {
  gDiversions[sig].store(nullptr);
  // The same road as a signal that nothing diverts.
  onEndingSignal(sig);
  _exit(128 + sig);
}

int keepForRemoval(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kFileSlots; ++slot) {
    bool free = false;
    if (!gSlotTaken[slot].compare_exchange_strong(free, true)) continue;
    std::memcpy(gFiles[slot], path.c_str(), path.size() + 1);
    gSlotReady[slot].store(true);
    return slot;
  }
  return -1;
}

void forget(int slot) {
  if (slot < 0 || slot >= kFileSlots) return;
  gSlotReady[slot].store(false);
  gSlotTaken[slot].store(false);
}

HeldSignals::HeldSignals() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void setEndingNotice(std::string_view text) {
  const int next = 1 - gNoticeIndex.load();
  const std::size_t length = text.size() < kNoticeCapacity ? text.size() : 0;
  if (length > 0) std::memcpy(gNotice[next], text.data(), length);
  gNoticeLength[next] = length;
  gNoticeIndex.store(next);
}

void install(int sig, void (*handler)(int)) {
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  if (old.sa_handler == SIG_IGN && sig != SIGCONT && sig != SIGWINCH) return;
  if (!gInstalled[sig]) gOld[sig] = old;
  gInstalled[sig] = true;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

void restore(int sig) {
  if (!gInstalled[sig]) return;
  sigaction(sig, &gOld[sig], nullptr);
  gInstalled[sig] = false;
}

}  // namespace platform::signals
