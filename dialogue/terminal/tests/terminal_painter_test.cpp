// The painter against a small emulator of the terminal it writes to: after
// every update the emulated terminal must show exactly the screen model,
// in its colours, with the cursor where the model has it, whatever the
// terminal's size and whether it erases in the current colours.
#include "dialogue/terminal/terminal_painter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dialogue/text/cp866.h"
#include "tests/support/test_console.h"

namespace dialogue {
namespace {

using testing::cp;
using testing::Harness;

// The subset of an ANSI terminal that the painter uses, with the cell
// colours numbered as the screen model numbers them (0 blue is 1 here).
class Emulator {
 public:
  static constexpr int kDefault = 99;  // the terminal's own colour
  struct Cell {
    char32_t character = ' ';
    int foreground = kDefault;
    int background = kDefault;
  };

  Emulator(int rows, int columns, bool erasesInColour)
      : rows_(rows),
        columns_(columns),
        bce_(erasesInColour),
        grid_(static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(columns))),
        bottom_(rows) {}

  void feed(const std::string& bytes) {
    for (const char c : bytes) byte(static_cast<unsigned char>(c));
  }
  const Cell& at(int row, int column) const { return grid_[row - 1][column - 1]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursorVisible() const { return visible_; }
  int bottomMargin() const { return bottom_; }

 private:
  Cell blank() const { return Cell{' ', bce_ ? fg_ : kDefault, bce_ ? bg_ : kDefault}; }

  void byte(unsigned char b) {
    if (state_ == State::escape) {
      state_ = b == '[' ? State::csi : State::ground;
      params_.clear();
      return;
    }
    if (state_ == State::csi) {
      if (b == 0x18) {
        state_ = State::ground;
        return;
      }
      if (b >= 0x20 && b <= 0x3F) {
        params_ += static_cast<char>(b);
        return;
      }
      state_ = State::ground;
      csi(static_cast<char>(b));
      return;
    }
    if (pendingUtf8_ > 0) {
      utf8_ = (utf8_ << 6) | (b & 0x3F);
      if (--pendingUtf8_ == 0) print(utf8_);
      return;
    }
    switch (b) {
      case 0x1B: state_ = State::escape; return;
      case '\n': lineFeed(); return;
      case '\r':
        column_ = 1;
        wrapPending_ = false;
        return;
      case '\a':
      case 0x18: return;
      default: break;
    }
    ASSERT_GE(b, 0x20) << "control byte " << int(b) << " written";
    if (b >= 0xC0) {
      pendingUtf8_ = b >= 0xE0 ? 2 : 1;
      utf8_ = b & (b >= 0xE0 ? 0x0F : 0x1F);
      return;
    }
    print(b);
  }

  std::vector<int> numbers() const {
    std::vector<int> values;
    std::string digits = params_;
    if (!digits.empty() && digits[0] == '?') digits.erase(0, 1);
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = digits.find(';', start);
      const std::string part = digits.substr(start, end - start);
      values.push_back(part.empty() ? 0 : std::stoi(part));
      if (end == std::string::npos) return values;
      start = end + 1;
    }
  }

  void csi(char final) {
    const std::vector<int> n = numbers();
    auto arg = [&](std::size_t i, int fallback) {
      return i < n.size() && n[i] != 0 ? n[i] : fallback;
    };
    wrapPending_ = false;
    switch (final) {
      case 'H':
        row_ = std::min(arg(0, 1), rows_);
        column_ = std::min(arg(1, 1), columns_);
        break;
      case 'r':
        top_ = arg(0, 1);
        bottom_ = arg(1, rows_);
        row_ = column_ = 1;
        break;
      case 'm': sgr(n); break;
      case 'J':
        ASSERT_EQ(n[0], 2);
        for (auto& line : grid_) std::fill(line.begin(), line.end(), blank());
        break;
      case 'X':
        for (int c = column_; c < column_ + arg(0, 1) && c <= columns_; ++c)
          grid_[row_ - 1][c - 1] = blank();
        break;
      case 'K':
        for (int c = column_; c <= columns_; ++c) grid_[row_ - 1][c - 1] = blank();
        break;
      case 'h':
      case 'l':
        ASSERT_EQ(params_, "?25");
        visible_ = final == 'h';
        break;
      case 'q': break;  // the cursor's shape
      default: FAIL() << "unexpected CSI " << params_ << final;
    }
  }

  void sgr(const std::vector<int>& n) {
    static constexpr int kScreenColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    bool bold = false;
    for (const int p : n) {
      if (p == 0) {
        fg_ = bg_ = kDefault;
        bold = false;
      } else if (p == 1) {
        bold = true;
      } else if (p >= 30 && p <= 37) {
        fg_ = kScreenColour[p - 30] + (bold ? 8 : 0);
      } else if (p >= 90 && p <= 97) {
        fg_ = kScreenColour[p - 90] + 8;
      } else if (p >= 40 && p <= 47) {
        bg_ = kScreenColour[p - 40];
      } else {
        FAIL() << "unexpected SGR " << p;
      }
    }
  }

  void lineFeed() {
    if (row_ == bottom_) {
      grid_.erase(grid_.begin() + top_ - 1);
      grid_.insert(grid_.begin() + bottom_ - 1,
                   std::vector<Cell>(static_cast<std::size_t>(columns_), blank()));
    } else if (row_ < rows_) {
      ++row_;
    }
  }

  void print(char32_t c) {
    if (wrapPending_) {
      column_ = 1;
      lineFeed();
      wrapPending_ = false;
    }
    grid_[row_ - 1][column_ - 1] = Cell{c, fg_, bg_};
    if (column_ == columns_)
      wrapPending_ = true;
    else
      ++column_;
  }

  enum class State { ground, escape, csi };
  int rows_;
  int columns_;
  bool bce_;
  std::vector<std::vector<Cell>> grid_;
  int top_ = 1;
  int bottom_;
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  bool visible_ = true;
  int fg_ = kDefault;
  int bg_ = kDefault;
  State state_ = State::ground;
  std::string params_;
  int pendingUtf8_ = 0;
  char32_t utf8_ = 0;
};

// A screen model, a painter and an emulated terminal side by side.
struct Bench {
  Bench(int rows, int columns, bool erasesInColour)
      : charset(charsetForCodeset("UTF-8")),
        painter(charset, PainterStyle{false, true, erasesInColour}),
        terminal(rows, columns, erasesInColour) {
    painter.setSize(rows, columns);
    std::string out;
    painter.redraw(ScreenFrame::of(harness.screen()), out);
    terminal.feed(out);
    scrolls = harness.screen().scrollCount();
  }

  // The bytes of one update after the model has changed.
  std::string update() {
    TextScreen& screen = harness.screen();
    for (; scrolls < screen.scrollCount(); ++scrolls) painter.noteScroll();
    std::string out;
    painter.update(ScreenFrame::of(screen), out);
    terminal.feed(out);
    return out;
  }

  // The emulated terminal shows the model: characters, colours, cursor.
  void expectShowsModel(int shownRows, int columns, const std::string& context) {
    TextScreen& screen = harness.screen();
    for (int r = 1; r <= shownRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell& want = screen.row(r)[c - 1];
        const Emulator::Cell& got = terminal.at(r, c);
        ASSERT_EQ(got.character, unicodeOf(want.character))
            << context << ": row " << r << " column " << c;
        ASSERT_EQ(got.foreground, want.foreground) << context << ": row " << r << " column " << c;
        ASSERT_EQ(got.background, want.background) << context << ": row " << r << " column " << c;
      }
      // Beyond column 80 the terminal keeps its own colours.
      for (int c = kScreenColumns + 1; c <= columns; ++c)
        ASSERT_EQ(terminal.at(r, c).background, Emulator::kDefault) << context << ": column " << c;
    }
    ASSERT_EQ(terminal.row(), std::min(screen.physicalRow(), shownRows)) << context;
    ASSERT_EQ(terminal.column(), screen.physicalColumn()) << context;
    ASSERT_TRUE(terminal.cursorVisible()) << context;
  }

  Harness harness;
  TerminalCharset charset;
  TerminalPainter painter;
  Emulator terminal;
  std::uint64_t scrolls = 0;
};

struct TerminalShape {
  int rows;
  int columns;
  bool erasesInColour;
};

class PainterFollowsModel : public ::testing::TestWithParam<TerminalShape> {};

// Random printing, line ends, cursor moves and clearings, with an update
// after each batch of them (several scrolls between updates included).
TEST_P(PainterFollowsModel, AfterEveryUpdate) {
  const TerminalShape shape = GetParam();
  Bench bench(shape.rows, shape.columns, shape.erasesInColour);
  const int shownRows = shape.rows >= kScreenRows ? kScreenRows : kTextWindowRows;
  TextScreen& screen = bench.harness.screen();
  const std::vector<std::string> texts = {
      cp("ПAPAMETP"),        "12.5",    cp("ЖДИTE."), " ", "*", std::string(79, ' '),
      std::string(100, ':'), cp("═╗ ё")};
  std::mt19937 random(20261222);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 600; ++step) {
    const int operations = 1 + pick(step % 7 == 0 ? 60 : 4);
    for (int k = 0; k < operations; ++k) {
      switch (pick(10)) {
        case 0: screen.endLine(); break;
        case 1: screen.moveCursor(1 + pick(kScreenRows), 1 + pick(kScreenColumns)); break;
        case 2: screen.moveToColumn(1 + pick(kScreenColumns)); break;
        case 3:
          if (pick(20) == 0) screen.clearScreen();
          break;
        case 4: {
          const int c = 32 + pick(224);  // 127 is never on the screen
          screen.putCharacter(static_cast<unsigned char>(c == 127 ? 'x' : c));
          break;
        }
        default:
          screen.printText(texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))],
                           pick(3) == 0);
      }
    }
    bench.update();
    bench.expectShowsModel(shownRows, shape.columns, "step " + std::to_string(step));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterFollowsModel,
                         ::testing::Values(TerminalShape{25, 80, true},
                                           TerminalShape{25, 80, false},
                                           TerminalShape{24, 80, true},
                                           TerminalShape{24, 80, false},
                                           TerminalShape{40, 132, true}));

// What a person waits for over a slow line: an echoed character costs its
// own bytes, a scrolled row the line feed and the row's new text, not a
// redraw of the screen.
TEST(PainterBytes, EchoAndScrollAreCheap) {
  for (const bool bce : {true, false}) {
    Bench bench(25, 80, bce);
    TextScreen& screen = bench.harness.screen();
    for (int i = 0; i < 30; ++i)
      screen.printText(cp("ПOДГOTOBKA ДAHHЫX ") + std::to_string(i), true);
    screen.printText("K =  [ 10 ] ? ");
    bench.update();
    screen.putCharacter('7');
    EXPECT_EQ(bench.update(), "7");
    screen.putCharacter(cp("Ж")[0]);
    EXPECT_EQ(bench.update(), "\xD0\x96");

    screen.endLine();
    const std::string text = cp("OTHOШEHИE PAДИУCA");
    screen.printText(text);
    const std::string bytes = bench.update();
    EXPECT_EQ(bytes.find("\x1b[2J"), std::string::npos);
    EXPECT_LE(bytes.size(), 120 + cp866ToUtf8(text).size())
        << (bce ? "erasing in colour" : "blanks");
    if (bce) {
      EXPECT_LE(bytes.size(), 24 + cp866ToUtf8(text).size());
    }
    bench.expectShowsModel(25, 80, "after the scroll");
  }
}

// Where the shell goes on: below the last row that holds anything and
// below the cursor; past the bottom of the terminal a line feed makes room.
TEST(PainterLeaving, ShellRowBelowTheScreen) {
  Bench bench(25, 80, true);
  TextScreen& screen = bench.harness.screen();
  screen.printText("HELLO", true);
  screen.printText("WORLD", true);
  EXPECT_EQ(bench.painter.rowAfter(ScreenFrame::of(screen)), 3);
  screen.printText("AND");
  EXPECT_EQ(bench.painter.rowAfter(ScreenFrame::of(screen)), 4);
  screen.moveCursor(25, 1);
  screen.printText("LAST");
  const int row = bench.painter.rowAfter(ScreenFrame::of(screen));
  EXPECT_EQ(row, 26);
  EXPECT_EQ(bench.painter.leaveSequence(row), "\x1b[r\x1b[0m\x1b[?25h\x1b[25H\r\n\x1b[J");
  EXPECT_EQ(bench.painter.leaveSequence(4), "\x1b[r\x1b[0m\x1b[?25h\x1b[4H\x1b[J");
}

TEST(TerminalCharsets, ByCodeset) {
  const TerminalCharset utf8 = charsetForCodeset("UTF-8");
  EXPECT_EQ(utf8.kind, TerminalCharset::Kind::utf8);
  EXPECT_EQ(utf8.shown[0x80], "\xD0\x90");
  EXPECT_EQ(utf8.shown[0xCD], "\xE2\x95\x90");  // a double horizontal line
  EXPECT_EQ(utf8.shown[7], "?");
  // Codesets that cannot show Cyrillic letters get UTF-8 too.
  for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1", ""})
    EXPECT_EQ(charsetForCodeset(codeset).kind, TerminalCharset::Kind::utf8) << codeset;
  for (const char* codeset : {"CP866", "IBM866", "cp866"}) {
    const TerminalCharset raw = charsetForCodeset(codeset);
    EXPECT_EQ(raw.kind, TerminalCharset::Kind::cp866) << codeset;
    EXPECT_EQ(raw.shown[0x80], "\x80") << codeset;
    EXPECT_EQ(raw.shown['A'], "A") << codeset;
  }
  const TerminalCharset koi8 = charsetForCodeset("KOI8-R");
  if (koi8.kind == TerminalCharset::Kind::singleByte) {
    EXPECT_EQ(koi8.shown[0x80], "\xE1");  // А
    EXPECT_EQ(koi8.inputUpper[0xE1 - 128], "\xD0\x90");
  }
}

// The too-small message wraps between words at the terminal's width.
TEST(TerminalPainter, TheTooSmallMessageWrapsBetweenWords) {
  const std::string message =
      "The terminal is smaller than 80 columns by 24 rows: enlarge it to go on.";
  for (const int columns : {79, 70, 30, 12}) {
    const TerminalCharset charset = charsetForCodeset("UTF-8");
    TerminalPainter painter(charset, PainterStyle{});
    painter.setSize(20, columns);
    std::string out;
    painter.tooSmall(out);
    const std::string start = "\x1b[0m\x1b[2J\x1b[H";
    ASSERT_EQ(out.substr(0, start.size()), start);
    std::string joined;
    std::size_t from = start.size();
    for (;;) {
      const std::size_t end = out.find("\r\n", from);
      const std::string line = out.substr(from, end == std::string::npos ? end : end - from);
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      joined += (joined.empty() ? "" : " ") + line;
      if (end == std::string::npos) break;
      from = end + 2;
    }
    EXPECT_EQ(joined, message) << columns;
  }
}

}  // namespace
}  // namespace dialogue
