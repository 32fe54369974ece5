// The devices of a run in the web page: the screen model painted on the
// page's terminal widget by the same painter as at a real terminal, the
// keys the widget sends decoded by the same key decoder, tones through the
// page's audio, and the printer as a UTF-8 report in the page's memory
// file system, which the page shows as a document beside the terminal.
//
// A read of the keyboard suspends the WebAssembly stack (Asyncify) until
// the page has a key or the time is up: the page's event loop goes on and
// nothing waits busily.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogue/console/devices.h"
#include "dialogue/console/printer_channel.h"
#include "dialogue/scripted/key_decoder.h"
#include "dialogue/terminal/terminal_charset.h"
#include "dialogue/terminal/terminal_painter.h"

namespace web {

// The report file that the page shows and offers for download.
inline constexpr const char* kReportPath = "/report.txt";

// The widget's keys: -1 from followingByte when no byte follows in time.
class PageByteSource final : public dialogue::ByteSource {
 public:
  int nextByte() override;
  int followingByte() override;
};

class PageKeyboard final : public dialogue::Keyboard {
 public:
  PageKeyboard() { decoder_.emplace(source_); }
  dialogue::Key readKey() override { return decoder_->next(); }
  bool atEnd() const override { return false; }
  void discardTypeAhead() override;
  bool interruptPending() override;

 private:
  PageByteSource source_;
  std::optional<dialogue::KeyDecoder> decoder_;
};

class PageDisplay final : public dialogue::Display {
 public:
  PageDisplay();
  void beforeScroll(const dialogue::TextScreen& screen) override;
  void beforeClear(const dialogue::TextScreen&) override { painter_.dropScrolls(); }
  void present(const dialogue::TextScreen& screen) override;
  void finish(const dialogue::TextScreen& screen) override;

 private:
  dialogue::TerminalCharset charset_;
  dialogue::TerminalPainter painter_;
  bool drawn_ = false;
  double lastShown_ = 0;
};

class PageSpeaker final : public dialogue::Speaker {
 public:
  void startTone(float frequency, float ticks) override;
  double toneRemaining() const override;
  void wait(double seconds) override;
  void beep() override;

 private:
  double toneEnd_ = 0;
};

// Work that waits until the program next waits for a key, after the page
// has painted what was shown (the plots of a variant printed), or until
// doWaitingWork at the end of the run.
void onceWaiting(std::function<void()> work);
void doWaitingWork();

// The printer: the .txt report at kReportPath, the page told after every
// change.
std::unique_ptr<dialogue::PrinterPort> pagePrinter(const std::string& program);

}  // namespace web
