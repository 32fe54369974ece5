// The line printer: opened by the first output of a run, a column counter,
// the fit rule, an automatic line end after the 80th column, and CR LF as
// the line end. Each print operation reaches the port as one write.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "line_device.h"

namespace dialogue {

enum class PrinterStatus {
  ok,
  unavailable,  // "Device unavailable": no such port, cannot be opened
  timeout,      // "Device timeout": not ready
  outOfPaper,   // "Out of paper": the destination is full
  fault,        // "Device fault": the command or reader has gone away
  ioError,      // "Device I/O error": any other write error
};

// The fatal stop text of a printer failure.
std::string_view printerStatusText(PrinterStatus status);

// Whether the bytes written so far have reached the printer.
enum class Delivery {
  done,     // taken by the printer
  pending,  // a command is still reading them
  lost,     // a command has ended with some of them unread
};

// Where the printer bytes go.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterStatus open() = 0;
  virtual PrinterStatus write(std::string_view bytes) = 0;
  // A device or a file has every byte once write returns; a command may
  // still be reading them.
  virtual Delivery delivery() { return Delivery::done; }
};

inline constexpr const char* kDefaultPrinter = "/dev/lp0";

// A printer that keeps its bytes in memory, for tests; `failAfter` writes
// succeed before every further write fails with `failure`.
class MemoryPrinterPort final : public PrinterPort {
 public:
  explicit MemoryPrinterPort(std::string& bytes) : bytes_(bytes) {}
  MemoryPrinterPort(std::string& bytes, PrinterStatus openStatus, int failAfter,
                    PrinterStatus failure)
      : bytes_(bytes), openStatus_(openStatus), failAfter_(failAfter), failure_(failure) {}

  PrinterStatus open() override { return openStatus_; }
  PrinterStatus write(std::string_view bytes) override {
    if (failAfter_ >= 0 && writes_ >= failAfter_) return failure_;
    ++writes_;
    bytes_ += bytes;
    return PrinterStatus::ok;
  }

 private:
  std::string& bytes_;
  PrinterStatus openStatus_ = PrinterStatus::ok;
  int failAfter_ = -1;
  PrinterStatus failure_ = PrinterStatus::ok;
  int writes_ = 0;
};

class PrinterChannel : public LineDevice {
 public:
  PrinterChannel(std::unique_ptr<PrinterPort> port, RunControl& control);

  bool isOpen() const { return open_; }
  int column() const { return column_; }
  // Whether every byte sent so far has reached the printer (done while the
  // channel was never opened).
  Delivery delivery() { return open_ ? port_->delivery() : Delivery::done; }
  // The place of the last print operation, the one whose bytes a lost
  // delivery is charged to.
  Where lastOperation() const { return where_; }

 protected:
  int linePosition() const override { return column_; }
  void putByte(unsigned char byte) override;
  void lineEnd() override;
  void beginOperation(Where where) override;
  void endOperation() override;

 private:
  void send(unsigned char byte);

  std::unique_ptr<PrinterPort> port_;
  RunControl& control_;
  bool open_ = false;
  int column_ = 0;
  int depth_ = 0;
  Where where_;
  std::string pending_;
};

}  // namespace dialogue
