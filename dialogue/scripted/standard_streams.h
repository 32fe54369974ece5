// Standard input and output as the scripted console uses them: a stream
// that was left non-blocking is waited for rather than taken as ended, and
// Ctrl+C at a terminal in its usual line mode (keys from the terminal,
// the transcript to a file) is the program's interrupt key, not the end of
// the process.
#pragma once

namespace dialogue::standard_streams {

// Waits until `fd` is ready for `events` (POLLIN or POLLOUT), or reports a
// hang-up or an error, which the next read or write then shows.
void waitFor(int fd, short events);

// From here on SIGINT is the interrupt key: it makes interruptFd() readable
// and interruptPending() true. A SIGINT that the program was started with
// ignored stays ignored. False when it is not caught.
bool catchInterruptKey();
// Readable once SIGINT has come; -1 while it is not caught.
int interruptFd();
bool interruptPending();
// Forgets a SIGINT that has come.
void clearInterrupt();

}  // namespace dialogue::standard_streams
