// A printer that keeps its bytes in memory; `failAfter` writes succeed
// before every further write fails with `failure`.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/console/printer_channel.h"

namespace dialogue {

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

}  // namespace dialogue
