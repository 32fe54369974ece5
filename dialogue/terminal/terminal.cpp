#include "dialogue/terminal/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "dialogue/terminal/line_mode.h"
#include "dialogue/terminal/terminal_charset.h"
#include "dialogue/terminal/terminal_control.h"
#include "dialogue/terminal/terminal_keyboard.h"
#include "dialogue/terminal/terminal_painter.h"
#include "dialogue/terminal/terminal_speaker.h"

namespace dialogue {

namespace {

constexpr int kInFd = 0;
constexpr int kOutFd = 1;

// While the program computes without reading keys, the screen is still
// brought up to date this often (a scroll is the moment to do it).
constexpr double kProgressSeconds = 0.1;

struct TerminalSize {
  int rows = kTextWindowRows;
  int columns = kScreenColumns;
};

// The size of the terminal; a terminal that does not tell (a serial line)
// is taken as 80 x 24.
TerminalSize terminalSize() {
  winsize size{};
  if (::ioctl(kOutFd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return {};
  return {size.ws_row, size.ws_col};
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The terminals that erase in the current background colour. GNU screen
// does so only when told to; tmux, which also calls itself screen, always.
bool erasesInColour(std::string_view term) {
  for (const std::string_view prefix :
       {"xterm", "rxvt", "linux", "vte", "gnome", "tmux", "alacritty", "foot", "putty"})
    if (startsWith(term, prefix)) return true;
  return startsWith(term, "screen") && std::getenv("TMUX") != nullptr;
}

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay(const TerminalCharset& charset, PainterStyle style) : painter_(charset, style) {}

  void start(TerminalSize size) {
    painter_.setSize(size.rows, size.columns);
    // What the terminal showed before moves up into its scrollback, so
    // that the screen starts on empty rows.
    std::string out = "\x1b[0m\x1b[" + std::to_string(size.rows) + "H";
    out.append(static_cast<std::size_t>(size.rows), '\n');
    terminal_control::writeAll(out);
    keepLeaveSequence();
  }

  void beforeScroll(const TextScreen& screen) override {
    if (monotonicSeconds() - lastShown_ > kProgressSeconds) present(screen);
    painter_.noteScroll();
  }

  // The cells that the clearing blanks are written as they differ; the
  // scrolls before it would only move rows that are blanked anyway.
  void beforeClear(const TextScreen&) override { painter_.dropScrolls(); }

  void present(const TextScreen& screen) override {
    frame_ = ScreenFrame::of(screen);
    show(terminal_control::takeEvents());
  }

  void finish(const TextScreen& screen) override {
    present(screen);
    terminal_control::leave();
  }

  // The too-small message stands in place of the screen.
  bool showsTooSmall() const { return tooSmallShown_; }

  // Over the terminal's last row, until the screen is drawn again.
  void notice(std::string_view line) override {
    if (!terminal_control::active()) return;
    const TerminalSize size = terminalSize();
    std::string out =
        "\x1b"
        "7\x1b[" +
        std::to_string(size.rows) + ";1H\x1b[0;7m";
    out += line.substr(0, static_cast<std::size_t>(size.columns - 1));
    out +=
        "\x1b[0m\x1b"
        "8";
    terminal_control::writeAll(out);
    noticeShown_ = true;
  }

  // The terminal was resized or has come back from a suspension.
  void refresh() { show(terminal_control::takeEvents() | terminal_control::kResumed); }

 private:
  void show(int events) {
    if (!terminal_control::active()) return;
    std::string out;
    if ((events & terminal_control::kResized) != 0) {
      const TerminalSize size = terminalSize();
      painter_.setSize(size.rows, size.columns);
    }
    if (!painter_.fits()) {
      if (!tooSmallShown_ || events != 0) painter_.tooSmall(out);
      tooSmallShown_ = true;
    } else if (events != 0 || firstDrawing_ || tooSmallShown_ || noticeShown_) {
      painter_.redraw(frame_, out);
      firstDrawing_ = false;
      noticeShown_ = false;
      tooSmallShown_ = false;
    } else {
      painter_.update(frame_, out);
    }
    terminal_control::writeAll(out);
    keepLeaveSequence();
    lastShown_ = monotonicSeconds();
  }

  void keepLeaveSequence() {
    terminal_control::setLeaveSequence(painter_.leaveSequence(painter_.rowAfter(frame_)));
  }

  TerminalPainter painter_;
  ScreenFrame frame_;
  bool firstDrawing_ = true;
  bool tooSmallShown_ = false;
  bool noticeShown_ = false;
  double lastShown_ = 0;
};

class Devices final : public TerminalDevices {
 public:
  Devices(TerminalCharset charset, PainterStyle style)
      : charset_(std::move(charset)),
        display_(charset_, style),
        source_(
            kInFd, charset_, terminal_control::wakeFd(), [this] { display_.refresh(); },
            [] { return terminal_control::suspend(); },
            [this] { return display_.showsTooSmall(); }),
        keyboard_(source_),
        speaker_(kOutFd, [] { terminal_control::writeAll("\a"); }) {}
  ~Devices() override { terminal_control::leave(); }

  Display& display() override { return display_; }
  Keyboard& keyboard() override { return keyboard_; }
  Speaker& speaker() override { return speaker_; }
  TerminalDisplay& terminalDisplay() { return display_; }

 private:
  TerminalCharset charset_;
  TerminalDisplay display_;
  TerminalByteSource source_;
  TerminalKeyboard keyboard_;
  TerminalSpeaker speaker_;
};

}  // namespace

std::unique_ptr<TerminalDevices> openTerminal(std::string& error) {
  error.clear();
  const char* term = std::getenv("TERM");
  const std::string_view termName = term ? term : "";
  // A terminal that cannot place its cursor, or one not known here, gets
  // the line mode.
  if (!fullScreenTerminal(termName)) return nullptr;

  const TerminalSize size = terminalSize();
  if (size.rows < kTextWindowRows || size.columns < kScreenColumns) {
    error = "the terminal has " + std::to_string(size.columns) + " columns and " +
            std::to_string(size.rows) + " rows; at least 80 columns and 24 rows are needed";
    return nullptr;
  }

  PainterStyle style;
  const bool linuxConsole = startsWith(termName, "linux");
  style.brightAsBold = linuxConsole;
  style.cursorShapes = !linuxConsole;
  style.eraseInColour = erasesInColour(termName);

  if (!terminal_control::enter(kInFd, kOutFd, error)) return nullptr;
  auto devices = std::make_unique<Devices>(charsetForCodeset(localeCodeset()), style);
  devices->terminalDisplay().start(size);
  return devices;
}

}  // namespace dialogue
