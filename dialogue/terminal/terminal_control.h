// The terminal as the process holds it: the user's settings saved at the
// start and put back on every way out, raw mode, the signals that end,
// stop or resize the run, and a pipe that wakes the keyboard when the
// screen must be drawn again. There is one terminal per process, so this
// is process-wide state, as signal handlers require.
#pragma once

#include <string>
#include <string_view>

namespace dialogue::terminal_control {

// Saves the settings of `inFd`, puts it in raw mode (no echo, no line
// editing, no signals from Ctrl+C, Ctrl+Z and Ctrl+\, no flow control, no
// output processing) and installs the signal handlers. False with `error`
// set when the settings cannot be read or changed.
bool enter(int inFd, int outFd, std::string& error);
bool active();

// The bytes that hand the terminal back (see TerminalPainter); kept for the
// signal handlers, which cannot build them.
void setLeaveSequence(std::string_view bytes);
// Writes the leave sequence, restores the saved settings and the signal
// handlers. Does nothing when the terminal is not held.
void leave();

// Writes all of `bytes` to the terminal, retrying after signals.
void writeAll(std::string_view bytes);

// Readable when something happened that needs the screen drawn again.
int wakeFd();
enum Event : int { kResized = 1, kResumed = 2 };
// The events since the last call (a combination of Event bits).
int takeEvents();

// Ctrl+Z: hands the terminal back and stops the process group as the
// terminal would; on the return raw mode is set again and kResumed comes.
// False, doing nothing, when the program was started with stops ignored.
bool suspend();

}  // namespace dialogue::terminal_control
