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

#include "cp866.h"
#include "printer_ports.h"
#include "write_all.h"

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

PrinterStatus writeFile(int fd, std::string_view bytes) {
  const int error = platform::writeAll(fd, bytes);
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
    if (fd_ < 0) return PrinterStatus::unavailable;
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return PrinterStatus::unavailable;
    sheetBreak_ = hasText_ = info.st_size > 0;
    return PrinterStatus::ok;
  }

  PrinterStatus write(std::string_view bytes) override {
    std::string text;
    collector_.take(bytes, [&](const std::string& line) { addLine(text, line); });
    return writeFile(fd_, text);
  }

  void endSheet() override {
    std::string text, line;
    if (collector_.takePartial(line)) addLine(text, line);
    writeFile(fd_, text);
    if (hasText_) sheetBreak_ = true;
  }

  bool close(std::string&) override {
    if (fd_ < 0) return true;
    std::string text, line;
    if (collector_.takePartial(line)) addLine(text, line);
    writeFile(fd_, text);
    ::close(fd_);
    fd_ = -1;
    return true;
  }

 private:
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

// A document drawn by the program's report writer when the run ends, by
// whatever way it ends: written to a temporary name in the same directory
// and renamed, so that an existing file is replaced only by a whole one.
// Whether it can be created is tried at the first print.
class DocumentPort final : public PrinterPort {
 public:
  // Without a path, the name is taken at the first print:
  // "<program>-report-YYYYMMDD-HHMMSS.pdf" in the current directory, and
  // told on standard error at the end.
  DocumentPort(std::string path, const PrinterSetup& setup)
      : path_(std::move(path)), setup_(setup), told_(path_.empty()) {}
  ~DocumentPort() override {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  DocumentPort(const DocumentPort&) = delete;
  DocumentPort& operator=(const DocumentPort&) = delete;

  PrinterStatus open() override {
    if (path_.empty()) path_ = datedName();
    if (underDev(resolvedPath(path_))) return PrinterStatus::unavailable;
    struct stat info {};
    if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      return PrinterStatus::unavailable;
    const std::size_t slash = path_.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    std::string temporary =
        (slash == std::string::npos ? std::string() : directory) + "." + name + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return PrinterStatus::unavailable;
    ::close(fd);
    temporary_ = temporary;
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
    if (!sheets_.back().empty()) sheets_.emplace_back();
  }

  bool close(std::string& messages) override {
    if (temporary_.empty()) return true;
    std::string line;
    if (collector_.takePartial(line)) sheets_.back().push_back(line);
    if (sheets_.size() > 1 && sheets_.back().empty()) sheets_.pop_back();
    std::string error;
    bool written = false;
    if (!setup_.writeReport) {
      error = "this program has no document writer";
    } else {
      written = setup_.writeReport(temporary_, sheets_, &error);
      if (written && ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error = std::strerror(errno);
        written = false;
      }
    }
    if (!written) {
      ::unlink(temporary_.c_str());
      messages += setup_.program + ": the report " + path_ +
                  " could not be written: " + (error.empty() ? "unknown error" : error) + "\n";
    } else if (told_) {
      messages += setup_.program + ": the printed report is in " + path_ + "\n";
    }
    temporary_.clear();
    return written;
  }

 private:
  std::string datedName() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return setup_.program + "-report-" + stamp + ".pdf";
  }

  std::string path_;
  PrinterSetup setup_;
  bool told_;
  std::string temporary_;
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

std::unique_ptr<PrinterPort> printerDestination(const std::string& destination,
                                                const PrinterSetup& setup) {
  if (!destination.empty() && destination[0] != '|') {
    if (endsWithNoCase(destination, ".pdf"))
      return std::make_unique<DocumentPort>(destination, setup);
    const std::string_view text = ".txt";  // this ending in lower case only
    if (destination.size() > text.size() &&
        destination.compare(destination.size() - text.size(), text.size(), text) == 0)
      return std::make_unique<TextReportPort>(destination);
  }
  return rawPrinter(destination, setup);
}

std::unique_ptr<PrinterPort> defaultPrinter(const PrinterSetup& setup) {
  return std::make_unique<DefaultPort>(setup);
}

}  // namespace dialogue
