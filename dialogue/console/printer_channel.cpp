#include "dialogue/console/printer_channel.h"

namespace dialogue {

namespace {
constexpr int kPrinterWidth = 80;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kBackspace = 8;
}  // namespace

std::string_view printerStatusText(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::ok: return "";
    case PrinterStatus::unavailable: return "Device unavailable";
    case PrinterStatus::timeout: return "Device timeout";
    case PrinterStatus::outOfPaper: return "Out of paper";
    case PrinterStatus::fault: return "Device fault";
    case PrinterStatus::ioError: return "Device I/O error";
    case PrinterStatus::interrupted: return "";
  }
  return "Device I/O error";
}

PrinterChannel::PrinterChannel(std::unique_ptr<PrinterPort> port, RunControl& control)
    : port_(std::move(port)), control_(control) {}

void PrinterChannel::beginOperation(Where where) {
  if (depth_++ == 0) {
    where_ = where;
    pending_.clear();
  }
}

// One print operation reaches the port as one write; the port is opened by
// the first output of the run.
void PrinterChannel::endOperation() {
  if (--depth_ > 0 || pending_.empty()) return;
  if (!open_) {
    const PrinterStatus status = port_->open();
    if (status != PrinterStatus::ok) pending_.clear();
    check(status);
    open_ = true;
  }
  const PrinterStatus status = port_->write(pending_);
  pending_.clear();
  check(status);
}

void PrinterChannel::check(PrinterStatus status) {
  if (status == PrinterStatus::interrupted) control_.interruptKey();
  if (status == PrinterStatus::ok) return;
  if (stopReason_.empty()) stopReason_ = port_->failure();
  control_.fatalStop(printerStatusText(status), where_);
}

void PrinterChannel::endSheet() {
  if (open_) port_->endSheet();
}

void PrinterChannel::finish() {
  if (open_) check(port_->finish());
}

// Each byte is sent as it comes; a printable character that brings the
// column counter to 80 is followed at once by a line end.
void PrinterChannel::putByte(unsigned char byte) {
  send(byte);
  if (byte == kCarriageReturn) {
    column_ = 0;
  } else if (byte == kBackspace) {
    if (column_ > 0) --column_;
  } else if (byte >= 32) {
    if (++column_ == kPrinterWidth) lineEnd();
  }
}

void PrinterChannel::lineEnd() {
  send(kCarriageReturn);
  send(kLineFeed);
  column_ = 0;
}

void PrinterChannel::send(unsigned char byte) { pending_ += static_cast<char>(byte); }

}  // namespace dialogue
