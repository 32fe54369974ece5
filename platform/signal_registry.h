// The one handler of every signal whose default action ends the process
// (all but SIGKILL and SIGSTOP, which cannot be caught, and those that
// only stop, continue or are ignored by default).
//
// When such a signal comes, a diversion set for it runs instead, and the
// program goes on (the interrupt key, a wait that notes the signal, a
// sweep that ends on a whole record). Otherwise the signal ends the
// program cleanly: the ending hooks run in the order they were added (the
// terminal handed back, a printer command ended), the files kept for
// removal are removed, the ending notice is written on standard error, and
// the signal is raised again with its default action, so the process ends
// by it. A signal that the program was started with ignored (nohup) stays
// ignored. SIGPIPE and SIGXFSZ are ignored: a write reports them as EPIPE
// and EFBIG.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

namespace platform::signals {

// Installs the handler; at the start of every program, before anything
// that must be undone exists. Calling it again does nothing.
void installEndingHandlers();

// Runs in the handler, so it must be async-signal-safe; each hook is
// added once, at most 8.
using Hook = void (*)();
void addEndingHook(Hook hook);

// While set, `sig` calls `handler` and ends nothing; nullptr takes the
// diversion away. Returns the diversion that was set before.
using Diversion = void (*)(int sig);
Diversion divert(int sig, Diversion handler);

// Ends the program by `sig` as the handler does when nothing diverts it.
[[noreturn]] void endBy(int sig);

// A temporary file removed should a signal end the program; the slot is
// given back by forget(). -1 when every slot is taken (the file is then
// only removed on the program's own ways out). Create the file and keep it
// while a HeldSignals is alive: a signal that comes between the two would
// otherwise find the file and not its name.
int keepForRemoval(const std::string& path);
void forget(int slot);

// While alive, this thread takes no signal; one that comes waits until the
// end of its life.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t before_;
};

// One line written on standard error when a signal ends the program (the
// name of the report written so far); empty: none.
void setEndingNotice(std::string_view text);

// For the signals that end nothing (SIGTSTP, SIGCONT, SIGWINCH): installs
// `handler` with SA_RESTART unless the signal was ignored at start (stops
// ignored stay so); restore() puts back what was there before.
void install(int sig, void (*handler)(int));
void restore(int sig);

}  // namespace platform::signals
