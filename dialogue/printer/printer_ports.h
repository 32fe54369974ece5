// The printer ports that talk to the system: the destinations of
// --printer and the default printer; the printer's own bytes to a path or
// a command, and the reports that are read by a person (.txt, .pdf).
#pragma once

#include <memory>
#include <string>

#include "dialogue/console/printer_channel.h"

namespace dialogue {

// The destinations of --printer, by their ending: ".pdf" (any case) a
// document written at each sheet end and at the end of the run, ".txt"
// UTF-8 text appended, any
// other path the printer's own bytes (a device, or a regular file created
// when missing and appended to; a missing path under /dev/ is never
// created), "|command" a /bin/sh command line with the bytes on its
// standard input.
std::unique_ptr<PrinterPort> printerDestination(const std::string& destination,
                                                const PrinterSetup& setup = {});

// Without --printer: the default device when it is a character device,
// otherwise "<program>-report-YYYYMMDD-HHMMSS.pdf" in the current
// directory, named by the local time of the first print and told on
// standard error when the run ends.
std::unique_ptr<PrinterPort> defaultPrinter(const PrinterSetup& setup);

// A path or "|command" that receives the printer's own bytes.
std::unique_ptr<PrinterPort> rawPrinter(const std::string& destination, const PrinterSetup& setup);

bool isCharacterDevice(const std::string& path);

// Why a .pdf or .txt destination cannot be written ("cannot write into
// DIR: reason"), checked when the program starts; empty when it can, and
// for every other destination.
std::string reportDestinationRefusal(const std::string& destination);

// The path with every symbolic link followed, also when its last part does
// not exist yet; and whether such a path lies in /dev, where nothing is
// ever created.
std::string resolvedPath(const std::string& path);
bool underDev(const std::string& resolved);

// The report of a run as sheets of UTF-8 lines: the printer's bytes
// decoded from code page 866, a line being what lies between CR LF line
// ends (the printer itself ends every line after 80 columns).
class SheetCollector {
 public:
  // Takes bytes; calls `onLine` for each line they complete.
  template <typename OnLine>
  void take(std::string_view bytes, OnLine onLine) {
    for (const char c : bytes) {
      partial_ += c;
      if (partial_.size() >= 2 && partial_.compare(partial_.size() - 2, 2, "\r\n") == 0) {
        partial_.resize(partial_.size() - 2);
        onLine(decoded());
      }
    }
  }
  // The line not yet ended, if any (taken).
  bool takePartial(std::string& line) {
    if (partial_.empty()) return false;
    line = decoded();
    return true;
  }

 private:
  std::string decoded();
  std::string partial_;
};

}  // namespace dialogue
