#include "web/browser_devices.h"

#include <emscripten.h>

#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/printer/printer_ports.h"
#include "dialogue/terminal/terminal_keyboard.h"

namespace web {

namespace {

// Where a long computation lets the page paint what it has shown so far.
constexpr double kProgressSeconds = 0.1;
constexpr double kTickSeconds = 1.0 / 18.2;

// clang-format off

// The next byte the widget has sent, waiting up to `milliseconds` (-1:
// without limit); -1 when none came in time.
EM_ASYNC_JS(int, pageNextByte, (int milliseconds), {
  return await Module.keys.next(milliseconds);
});

// The page's event loop runs once: what was written is painted, keys are
// taken.
EM_ASYNC_JS(void, pageYield, (), {
  await new Promise((resolve) => setTimeout(resolve, 0));
});

// The page paints what was written.
EM_ASYNC_JS(void, pagePaint, (), {
  await Module.keys.paint();
});

EM_ASYNC_JS(void, pageSleep, (double seconds), {
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
});

EM_JS(int, pageInterruptTyped, (), {
  return Module.keys.has(3) ? 1 : 0;
});

EM_JS(void, pageDiscardKeys, (), {
  Module.keys.clear();
});

EM_JS(void, pageWrite, (const char* bytes, int count), {
  Module.terminalWrite(HEAPU8.slice(bytes, bytes + count));
});

EM_JS(void, pageTone, (double frequency, double seconds), {
  Module.tone(frequency, seconds);
});

EM_JS(void, pageReportChanged, (), {
  Module.reportChanged();
});

EM_JS(double, pageSeconds, (), {
  return performance.now() / 1000;
});

// clang-format on

std::vector<std::function<void()>>& waitingWork() {
  static std::vector<std::function<void()>> work;
  return work;
}

void write(std::string_view bytes) {
  if (!bytes.empty()) pageWrite(bytes.data(), static_cast<int>(bytes.size()));
}

// The .txt report, with the page told about each change.
class PagePrinterPort final : public dialogue::PrinterPort {
 public:
  explicit PagePrinterPort(std::unique_ptr<dialogue::PrinterPort> report)
      : report_(std::move(report)) {}
  dialogue::PrinterStatus open() override { return told(report_->open()); }
  dialogue::PrinterStatus write(std::string_view bytes) override {
    return told(report_->write(bytes));
  }
  void endSheet() override {
    report_->endSheet();
    pageReportChanged();
  }
  bool close(std::string& messages) override {
    const bool closed = report_->close(messages);
    pageReportChanged();
    return closed;
  }

 private:
  dialogue::PrinterStatus told(dialogue::PrinterStatus status) {
    pageReportChanged();
    return status;
  }
  std::unique_ptr<dialogue::PrinterPort> report_;
};

}  // namespace

void onceWaiting(std::function<void()> work) { waitingWork().push_back(std::move(work)); }

void doWaitingWork() {
  if (waitingWork().empty()) return;
  pagePaint();
  for (auto pending = std::exchange(waitingWork(), {}); auto& work : pending) work();
}

int PageByteSource::nextByte() {
  doWaitingWork();
  return pageNextByte(-1);
}

int PageByteSource::followingByte() { return pageNextByte(dialogue::kFollowingByteMilliseconds); }

void PageKeyboard::discardTypeAhead() {
  pageDiscardKeys();
  decoder_.emplace(source_);
}

bool PageKeyboard::interruptPending() { return pageInterruptTyped() != 0; }

// The widget shows UTF-8, erases in the current colours and knows the bar
// cursor, as a graphical terminal does.
PageDisplay::PageDisplay()
    : charset_(dialogue::charsetForCodeset("UTF-8")),
      painter_(charset_, dialogue::PainterStyle{false, true, true}) {
  painter_.setSize(dialogue::kScreenRows, dialogue::kScreenColumns);
}

void PageDisplay::beforeScroll(const dialogue::TextScreen& screen) {
  if (pageSeconds() - lastShown_ > kProgressSeconds) {
    present(screen);
    pageYield();
  }
  painter_.noteScroll();
}

void PageDisplay::present(const dialogue::TextScreen& screen) {
  std::string out;
  const dialogue::ScreenFrame frame = dialogue::ScreenFrame::of(screen);
  if (drawn_) {
    painter_.update(frame, out);
  } else {
    painter_.redraw(frame, out);
    drawn_ = true;
  }
  write(out);
  lastShown_ = pageSeconds();
}

void PageDisplay::finish(const dialogue::TextScreen& screen) { present(screen); }

void PageSpeaker::startTone(float frequency, float ticks) {
  const double seconds = static_cast<double>(ticks) * kTickSeconds;
  toneEnd_ = pageSeconds() + seconds;
  pageTone(static_cast<double>(frequency), seconds);
}

double PageSpeaker::toneRemaining() const {
  const double remaining = toneEnd_ - pageSeconds();
  return remaining > 0 ? remaining : 0;
}

void PageSpeaker::wait(double seconds) {
  if (seconds > 0) pageSleep(seconds);
}

// The terminal's bell (the widget has none of its own; the page sounds it).
void PageSpeaker::beep() { write("\a"); }

std::unique_ptr<dialogue::PrinterPort> pagePrinter(const std::string& program) {
  dialogue::PrinterSetup setup;
  setup.program = program;
  return std::make_unique<PagePrinterPort>(dialogue::printerDestination(kReportPath, setup));
}

}  // namespace web
