#include "dialogue/console/session.h"

#include <cstdio>
#include <string>

#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"

namespace dialogue {

namespace {
constexpr int kNameWidth = 8;
// The pause before the fatal stop takes its key, in seconds.
constexpr double kFatalPause = 0.3;
}  // namespace

Session::Session(const ProgramIdentity& identity, Display& display, Keyboard& keyboard,
                 Speaker& speaker, std::unique_ptr<PrinterPort> printerPort)
    : identity_(&identity),
      screen_(display, keyboard, speaker, *this),
      printer_(std::move(printerPort), *this) {
  printer_.setWaiter(*this);
}

bool Session::interrupted() { return screen_.keyboard().interruptPending(); }

// What the printer waits for: at a terminal over the screen until it is
// drawn again, in a scripted run on standard error.
void Session::notice(std::string_view text) {
  std::string line;
  for (const char c : identity_->name)
    line += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  line += ": ";
  line += text;
  screen_.display().present(screen_);
  screen_.display().notice(line);
}

// The address of a failing step. The first group is the stage: the position
// of the failing call's source file in the program's list of stage files,
// counted from 1 (0 for a file of the dialogue layer or any other file).
// The second group is the step: the line of that call in its file.
std::string fatalAddress(const ProgramIdentity& identity, Where where) {
  std::string_view file = where.file_name();
  if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos)
    file.remove_prefix(slash + 1);
  unsigned stage = 0;
  for (std::size_t i = 0; i < identity.stageFiles.size(); ++i)
    if (identity.stageFiles[i] == file) stage = static_cast<unsigned>(i + 1);
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", stage & 0xFFFFu, where.line() & 0xFFFFu);
  return text;
}

void Session::fatalStop(std::string_view text, Where where) {
  std::string name(identity_->name);
  name.resize(std::max<std::size_t>(name.size(), kNameWidth), ' ');
  std::string message(text);
  message += " in module ";
  message += name;
  message += " at address ";
  message += fatalAddress(*identity_, where);
  screen_.endLine();
  screen_.printText(message);
  closingSteps(2, kExitFatal);
}

void Session::interruptKey() {
  screen_.keyboard().discardTypeAhead();
  for (const char c : std::string_view("*Break*"))
    screen_.putCharacter(static_cast<unsigned char>(c));
  closingSteps(1, kExitInterrupt);
}

std::string refusalLine(std::string_view program, unsigned long answer, std::string_view typed,
                        float lower, float upper) {
  std::string line;
  for (const char c : program) line += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  line += ": answer " + std::to_string(answer) + " \"" + cp866ToUtf8(typed) + "\" refused: ";
  line += "a number from " + boundText(lower) + " to " + boundText(upper) + " is asked for";
  return line;
}

void Session::answerRefused(unsigned long answer, std::string_view typed, float lower,
                            float upper) {
  if (refusedAnswers_ == RefusedAnswers::ignore) return;
  if (refusalReport_) refusalReport_(refusalLine(identity_->name, answer, typed, lower, upper));
  if (refusedAnswers_ == RefusedAnswers::endRun) throw RunEnded{kExitRefused};
}

void Session::awaitPrinter() { printer_.finish(); }

// After a fatal stop of the printer, one line names the destination and
// the system's reason (the screen says only what the printer said).
bool Session::closePrinter() {
  const bool closed = printer_.close(closingMessages_);
  if (const std::string& reason = printer_.stopReason(); !reason.empty()) {
    for (const char c : identity_->name)
      closingMessages_ += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    closingMessages_ += ": printer " + reason + "\n";
  }
  return closed;
}

// The line ends, "Hit any key to return to system", a short pause, one key
// that is not echoed (at the end of a script the run goes on without one)
// and a last line end.
void Session::closingSteps(int lineEnds, int status) {
  for (int i = 0; i < lineEnds; ++i) screen_.endLine();
  screen_.printText("Hit any key to return to system");
  screen_.display().present(screen_);
  screen_.speaker().wait(kFatalPause);
  Keyboard& keyboard = screen_.keyboard();
  keyboard.discardTypeAhead();
  if (!keyboard.atEnd()) {
    if (tellLastKey_) notice("press a key to end the run (the screen goes to standard output)");
    keyboard.readKey();
  }
  keyboard.discardTypeAhead();
  screen_.endLine();
  throw RunEnded{status};
}

int runSession(Session& session, ProgramBody body) {
  int status = kExitFarewell;
  try {
    body(session);
    session.awaitPrinter();
  } catch (const RunEnded& ended) {
    status = ended.status;
  }
  try {
    session.screen().display().finish(session.screen());
  } catch (const RunEnded& ended) {
    status = ended.status;
  }
  if (!session.closePrinter()) status = kExitFatal;
  return status;
}

}  // namespace dialogue
