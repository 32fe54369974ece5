// One run of a program: its devices, the text screen, the printer channel,
// and the ways a run ends (the fatal stop, the interrupt key).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/console/devices.h"
#include "dialogue/console/line_device.h"
#include "dialogue/console/printer_channel.h"
#include "dialogue/console/text_screen.h"

namespace dialogue {

// What a program tells the dialogue layer about itself.
struct ProgramIdentity {
  std::string_view name;     // "REFL" or "RECT", shown by the fatal stop
  std::string_view version;  // for --version
  std::string_view summary;  // one line for --help
  // The program's stage files in order: a fatal stop in the n-th of them
  // shows n as the first group of its address (0 for any other file).
  std::vector<std::string_view> stageFiles;
};

// Exit statuses of a run.
inline constexpr int kExitFarewell = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;  // a refused answer under --strict
inline constexpr int kExitInterrupt = 130;

// What a run does with an answer that the prompt refuses. At a terminal the
// person sees the prompt again; a script cannot, so a scripted run reports
// each refusal (one line to `report`, without the line end) or ends at the
// first one with status 3.
enum class RefusedAnswers { ignore, report, endRun };
using RefusalReport = std::function<void(const std::string&)>;

// The line of a refused answer: `refl: answer 3 "1,5" refused: a number
// from 0 to 0.5 is asked for` (the typed text in UTF-8).
std::string refusalLine(std::string_view program, unsigned long answer, std::string_view typed,
                        float lower, float upper);

// Thrown by the session to unwind a run that has ended; caught only by
// runSession. The programs themselves neither throw nor catch.
struct RunEnded {
  int status;
};

class Session final : public RunControl, private PortWaiter {
 public:
  Session(const ProgramIdentity& identity, Display& display, Keyboard& keyboard, Speaker& speaker,
          std::unique_ptr<PrinterPort> printerPort);

  TextScreen& screen() { return screen_; }
  PrinterChannel& printer() { return printer_; }
  const ProgramIdentity& identity() const { return *identity_; }
  // The program that runs now: its name is the one a fatal stop shows and
  // a refused answer is reported with (a launcher changes it).
  void setIdentity(const ProgramIdentity& identity) { identity_ = &identity; }
  // Refused answers are ignored until this is called.
  void setRefusedAnswers(RefusedAnswers policy, RefusalReport report = {}) {
    refusedAnswers_ = policy;
    refusalReport_ = std::move(report);
  }

  [[noreturn]] void fatalStop(std::string_view text, Where where) override;
  [[noreturn]] void interruptKey() override;
  void answerRefused(unsigned long answer, std::string_view typed, float lower,
                     float upper) override;
  // The end of a run after its farewell: waits while a printer command is
  // still reading the report (the interrupt key ends the wait); a command
  // that has ended with part of the report unread is a printer fault.
  void awaitPrinter();
  // Every way out, once the final screen is shown and the terminal handed
  // back: releases the printer (see PrinterPort::close). False when the run
  // must end with status 1; the lines for standard error are kept.
  bool closePrinter();
  const std::string& closingMessages() const { return closingMessages_; }
  // The last key of a run (after a fatal stop or the interrupt key) is
  // also asked for in a notice: the keys come from a terminal that does
  // not show the screen.
  void setTellLastKey(bool tell) { tellLastKey_ = tell; }

 private:
  [[noreturn]] void closingSteps(int lineEnds, int status);
  bool interrupted() override;
  void notice(std::string_view text) override;

  const ProgramIdentity* identity_;
  RefusedAnswers refusedAnswers_ = RefusedAnswers::ignore;
  RefusalReport refusalReport_;
  TextScreen screen_;
  PrinterChannel printer_;
  std::string closingMessages_;
  bool tellLastKey_ = false;
};

// The address of a fatal stop: the stage (the position of the failing
// call's file in identity.stageFiles, from 1) and the step (the line of the
// call), each as four upper-case hexadecimal digits: "0003:00A7".
std::string fatalAddress(const ProgramIdentity& identity, Where where);

// The program itself: its dialogue on the session. A function, or a
// callable that carries what a mode adds to the run (an export of results).
using ProgramBody = std::function<void(Session&)>;

// Runs the program on the session until it returns after its farewell
// (status 0), a fatal stop (1) or the interrupt key (130); then shows the
// final screen and releases the printer (a report that cannot be written
// at the end is status 1).
int runSession(Session& session, ProgramBody body);

}  // namespace dialogue
