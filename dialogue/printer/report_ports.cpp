// The reports a person reads: UTF-8 text (.txt) and a document (.pdf)
// drawn by the program's report writer; and the choice of the printer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "dialogue/printer/printer_ports.h"
#include "dialogue/printer/raw_ports.h"
#include "dialogue/text/cp866.h"
#include "platform/atomic_file.h"
#include "platform/signal_registry.h"
#include "platform/write_all.h"

namespace dialogue {

std::string SheetCollector::decoded() {
  std::string line = cp866ToUtf8(partial_);
  partial_.clear();
  return line;
}

namespace {

bool endsWithNoCase(const std::string& text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

// A report that a person reads: ".pdf" in any case, ".txt" in lower case
// only.
bool isReportPath(const std::string& destination) {
  if (destination.empty() || destination[0] == '|') return false;
  if (endsWithNoCase(destination, ".pdf")) return true;
  const std::string_view text = ".txt";
  return destination.size() > text.size() &&
         destination.compare(destination.size() - text.size(), text.size(), text) == 0;
}

PrinterStatus statusOfFileError(int error) {
  if (error == 0) return PrinterStatus::ok;
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? PrinterStatus::outOfPaper
                                                              : PrinterStatus::ioError;
}

// UTF-8 text with LF line ends, appended; a line of a single form feed
// stands between sheets (also between the last sheet already in the file
// and the first of this run).
class TextReportPort final : public PrinterPort {
 public:
  explicit TextReportPort(std::string path) : path_(std::move(path)) {}
  ~TextReportPort() override {
    std::string ignored;
    TextReportPort::close(ignored);
  }
  TextReportPort(const TextReportPort&) = delete;
  TextReportPort& operator=(const TextReportPort&) = delete;

  PrinterStatus open() override {
    // Only a regular file: a FIFO or a device is refused without waiting,
    // and nothing is created in /dev.
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    if (!underDev(resolvedPath(path_))) flags |= O_CREAT;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) {
      noteFailure(path_ + ": " + std::strerror(errno));
      return PrinterStatus::unavailable;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      noteFailure(path_ + ": not a regular file");
      return PrinterStatus::unavailable;
    }
    sheetBreak_ = hasText_ = info.st_size > 0;
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    std::string text;
    collector_.take(bytes, [&](const std::string& line) { addLine(text, line); });
    return written(text);
  }

  void endSheet() override {
    std::string text, line;
    if (collector_.takePartial(line)) addLine(text, line);
    written(text);
    if (hasText_) sheetBreak_ = true;
  }

  bool close(std::string&) override {
    if (fd_ < 0) return true;
    std::string text, line;
    if (collector_.takePartial(line)) addLine(text, line);
    written(text);
    ::close(fd_);
    fd_ = -1;
    return true;
  }

 private:
  PrinterStatus written(std::string_view text) {
    const int error = platform::writeAll(fd_, text);
    if (error != 0) noteFailure(path_ + ": " + std::strerror(error));
    return statusOfFileError(error);
  }

  void addLine(std::string& text, const std::string& line) {
    if (sheetBreak_) text += "\f\n";
    sheetBreak_ = false;
    hasText_ = true;
    text += line;
    text += '\n';
  }

  std::string path_;
  int fd_ = -1;
  SheetCollector collector_;
  bool sheetBreak_ = false;
  bool hasText_ = false;
};

// A document drawn by the program's report writer each time a sheet ends
// and when the run ends, so that it holds every sheet ended so far however
// the run ends; each time written whole under a temporary name in the same
// directory and renamed, so that an existing file is replaced only by a
// whole one.
class DocumentPort final : public PrinterPort {
 public:
  // Without a path, the name is taken at the first print:
  // "<program>-report-YYYYMMDD-HHMMSS.pdf" in the current directory, with
  // "-2", "-3", ... when that name is taken, and told on standard error.
  DocumentPort(std::string path, const PrinterSetup& setup)
      : path_(std::move(path)), setup_(setup), told_(path_.empty()) {}
  ~DocumentPort() override {
    if (claimSlot_ >= 0) {
      ::unlink(path_.c_str());
      platform::signals::forget(claimSlot_);
    }
    platform::signals::setEndingNotice({});
  }
  DocumentPort(const DocumentPort&) = delete;
  DocumentPort& operator=(const DocumentPort&) = delete;

  PrinterStatus open() override {
    if (path_.empty()) {
      if (!claimName()) return PrinterStatus::unavailable;
    } else {
      if (underDev(resolvedPath(path_))) {
        noteFailure(path_ + ": nothing is created in /dev");
        return PrinterStatus::unavailable;
      }
      struct stat info {};
      if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        noteFailure(path_ + ": not a regular file");
        return PrinterStatus::unavailable;
      }
    }
    sheets_.emplace_back();
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    collector_.take(bytes, [&](const std::string& line) { sheets_.back().push_back(line); });
    return PrinterStatus::ok;
  }

  void endSheet() override {
    std::string line;
    if (collector_.takePartial(line)) sheets_.back().push_back(line);
    if (sheets_.back().empty()) return;
    writeDocument(sheets_);
    sheets_.emplace_back();
  }

  bool close(std::string& messages) override {
    if (sheets_.empty()) return true;
    std::string line;
    if (collector_.takePartial(line)) sheets_.back().push_back(line);
    if (sheets_.size() > 1 && sheets_.back().empty()) sheets_.pop_back();
    writeDocument(sheets_);
    sheets_.clear();
    if (!error_.empty()) {
      messages +=
          setup_.program + ": the report " + path_ + " could not be written: " + error_ + "\n";
    } else if (told_) {
      messages += setup_.program + ": the printed report is in " + path_ + "\n";
    }
    return error_.empty();
  }

 private:
  // The first free name of this second, claimed by creating it; until the
  // first sheet is written there, a signal that ends the run removes it.
  bool claimName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = setup_.program + "-report-" + stamp;
    for (int number = 1; number < 10000; ++number) {
      std::string name = base;
      if (number > 1) {
        name += '-';
        name += std::to_string(number);
      }
      name += ".pdf";
      const platform::signals::HeldSignals held;
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) {
        noteFailure(name + ": " + std::strerror(errno));
        return false;
      }
      ::close(fd);
      path_ = name;
      claimSlot_ = platform::signals::keepForRemoval(path_);
      // Told now unless standard error is the terminal the screen is on.
      if (!::isatty(1) || !::isatty(2))
        platform::writeAll(2, setup_.program + ": the printed report goes to " + path_ + "\n");
      return true;
    }
    noteFailure(base + ".pdf: every numbered name is taken");
    return false;
  }

  void writeDocument(const ReportSheets& sheets) {
    if (!setup_.writeReport) {
      error_ = "this program has no document writer";
      return;
    }
    platform::AtomicFile file(path_);
    std::string error;
    int failure = file.error();
    if (failure == 0 && !setup_.writeReport(file.temporaryPath(), sheets, &error)) {
      error_ = error.empty() ? "unknown error" : error;
      return;
    }
    if (failure == 0) failure = file.commit();
    if (failure != 0) {
      error_ = std::strerror(failure);
      return;
    }
    error_.clear();
    if (claimSlot_ >= 0) {
      platform::signals::forget(claimSlot_);
      claimSlot_ = -1;
    }
    if (told_)
      platform::signals::setEndingNotice(setup_.program + ": the printed report is in " + path_ +
                                         "\n");
  }

  std::string path_;
  PrinterSetup setup_;
  bool told_;
  int claimSlot_ = -1;
  std::string error_;
  SheetCollector collector_;
  ReportSheets sheets_;
};

// The default printer: decided at the first print, when the device is
// looked at.
class DefaultPort final : public PrinterPort {
 public:
  explicit DefaultPort(const PrinterSetup& setup) : setup_(setup) {}

  PrinterStatus open() override {
    if (isCharacterDevice(setup_.defaultDevice)) {
      chosen_ = rawPrinter(setup_.defaultDevice, setup_);
    } else {
      chosen_ = std::make_unique<DocumentPort>(std::string(), setup_);
    }
    chosen_->setWaiter(waiter());
    return chosen_->open();
  }
  PrinterStatus write(std::string_view bytes) override { return chosen_->write(bytes); }
  Delivery delivery() override { return chosen_ ? chosen_->delivery() : Delivery::done; }
  PrinterStatus finish() override { return chosen_ ? chosen_->finish() : PrinterStatus::ok; }
  void endSheet() override {
    if (chosen_) chosen_->endSheet();
  }
  bool close(std::string& messages) override { return !chosen_ || chosen_->close(messages); }

 private:
  PrinterSetup setup_;
  std::unique_ptr<PrinterPort> chosen_;
};

}  // namespace

std::string reportDestinationRefusal(const std::string& destination) {
  if (!isReportPath(destination)) return "";
  // A .txt report that exists and can be appended to needs nothing more.
  if (!endsWithNoCase(destination, ".pdf") && ::access(destination.c_str(), W_OK) == 0) return "";
  const std::string directory = platform::directoryOf(destination);
  const std::string refused = "cannot write into " + directory + ": ";
  if (underDev(resolvedPath(directory))) return refused + "nothing is created in /dev";
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return refused + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return refused + "not a directory";
  if (const int error = platform::probeDirectory(directory)) return refused + std::strerror(error);
  return "";
}

std::unique_ptr<PrinterPort> printerDestination(const std::string& destination,
                                                const PrinterSetup& setup) {
  if (isReportPath(destination)) {
    if (endsWithNoCase(destination, ".pdf"))
      return std::make_unique<DocumentPort>(destination, setup);
    return std::make_unique<TextReportPort>(destination);
  }
  return rawPrinter(destination, setup);
}

std::unique_ptr<PrinterPort> rawPrinter(const std::string& destination, const PrinterSetup& setup) {
  if (!destination.empty() && destination[0] == '|')
    return commandPort(destination.substr(1), setup.program);
  return pathPort(destination);
}

std::unique_ptr<PrinterPort> defaultPrinter(const PrinterSetup& setup) {
  return std::make_unique<DefaultPort>(setup);
}

}  // namespace dialogue
