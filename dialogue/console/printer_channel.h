// The line printer: opened by the first output of a run, a column counter,
// the fit rule, an automatic line end after the 80th column, and CR LF as
// the line end. Each print operation reaches the port as one write.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/console/line_device.h"

namespace dialogue {

enum class PrinterStatus {
  ok,
  unavailable,  // "Device unavailable": no such port, cannot be opened
  timeout,      // "Device timeout": not ready
  outOfPaper,   // "Out of paper": the destination is full
  fault,        // "Device fault": the command or reader has gone away
  ioError,      // "Device I/O error": any other write error
  interrupted,  // the interrupt key ended a wait of the port
};

// The fatal stop text of a printer failure.
std::string_view printerStatusText(PrinterStatus status);

// Whether the bytes written so far have reached the printer.
enum class Delivery {
  done,     // taken by the printer
  pending,  // a command is still reading them
  lost,     // a command has ended with some of them unread
};

// What a port may do while it waits for the system (a reader of a FIFO, a
// command that does not read): look for the interrupt key, and tell the
// user what it waits for.
class PortWaiter {
 public:
  virtual ~PortWaiter() = default;
  virtual bool interrupted() = 0;
  // One line for the user, without the program's name and line end.
  virtual void notice(std::string_view text) = 0;
};

// A waiter for ports used on their own (tests): never interrupted, silent.
PortWaiter& quietWaiter();

// Where the printer bytes go.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterStatus open() = 0;
  virtual PrinterStatus write(std::string_view bytes) = 0;
  // A device or a file has every byte once write returns; a command may
  // still be reading them.
  virtual Delivery delivery() { return Delivery::done; }
  // The report is complete (after the farewell): waits until the printer
  // has taken every byte, and for a command until it has ended; a command
  // that ends with a non-zero status or by a signal is a fault.
  virtual PrinterStatus finish() { return PrinterStatus::ok; }
  // The sheet in the printer ends here; the printer's own bytes hold no
  // mark of it.
  virtual void endSheet() {}
  // Every way out of a run, after the terminal has been handed back:
  // releases the destination (a command is waited for; a report document
  // is written). Lines for standard error are appended to `messages`;
  // false when the run must end with status 1.
  virtual bool close(std::string& /*messages*/) { return true; }

  void setWaiter(PortWaiter& waiter) { waiter_ = &waiter; }

  // The destination and the system's reason of the last failure
  // ("/dev/lp0: No such device"); empty when none was told.
  const std::string& failure() const { return failure_; }

 protected:
  PortWaiter& waiter() { return waiter_ ? *waiter_ : quietWaiter(); }
  void noteFailure(std::string text) { failure_ = std::move(text); }

 private:
  PortWaiter* waiter_ = nullptr;
  std::string failure_;
};

// The report as sheets of UTF-8 lines, drawn into a document at `path` by
// the program (a PDF); false with `error` set when it cannot be written.
using ReportSheets = std::vector<std::vector<std::string>>;
using ReportWriter =
    std::function<bool(const std::string& path, const ReportSheets& sheets, std::string* error)>;

// How a program's printer is chosen.
struct PrinterSetup {
  std::string program;       // "refl": the prefix of messages and of report names
  ReportWriter writeReport;  // draws a .pdf report; without one a .pdf cannot be written
  // The default printer's device; a test names another path.
  std::string defaultDevice = "/dev/lp0";
};

class PrinterChannel : public LineDevice {
 public:
  PrinterChannel(std::unique_ptr<PrinterPort> port, RunControl& control);

  bool isOpen() const { return open_; }
  int column() const { return column_; }
  // The end of a sheet: no printer bytes; a .txt report writes a form feed
  // line, a document starts a new page. Nothing when never opened.
  void endSheet();
  // The report is complete (after the farewell): a printer that has not
  // taken it all is a fatal stop, the interrupt key ends the wait.
  void finish();
  // Every way out of the run (see PrinterPort::close).
  bool close(std::string& messages) { return port_->close(messages); }
  // After a fatal stop of the printer: its destination and the system's
  // reason (empty otherwise).
  const std::string& stopReason() const { return stopReason_; }
  void setWaiter(PortWaiter& waiter) { port_->setWaiter(waiter); }

 protected:
  int linePosition() const override { return column_; }
  void putByte(unsigned char byte) override;
  void lineEnd() override;
  void beginOperation(Where where) override;
  void endOperation() override;

 private:
  void send(unsigned char byte);
  void check(PrinterStatus status);

  std::unique_ptr<PrinterPort> port_;
  RunControl& control_;
  bool open_ = false;
  int column_ = 0;
  int depth_ = 0;
  Where where_;
  std::string pending_;
  std::string stopReason_;
};

}  // namespace dialogue
