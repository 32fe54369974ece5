#include "dialogue/terminal/terminal_painter.h"

#include <algorithm>

namespace dialogue {

namespace {

// The colours of the screen (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white) as the terminal numbers them.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string cursorPosition(int row, int column) {
  if (column == 1) return row == 1 ? std::string("\x1b[H") : "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";
constexpr const char* kTextWindowRegion = "\x1b[1;24r";

// Past this many bytes of an update the cursor is hidden while it runs, so
// that it does not wander over the screen.
constexpr std::size_t kHideCursorAbove = 48;

// A blank tail of at least this many cells to change is erased with ECH.
constexpr int kEraseFrom = 6;

}  // namespace

ScreenFrame ScreenFrame::of(const TextScreen& screen) {
  ScreenFrame frame;
  for (int row = 1; row <= kScreenRows; ++row) frame.rows[row - 1] = screen.row(row);
  frame.cursorRow = screen.physicalRow();
  frame.cursorColumn = screen.physicalColumn();
  frame.insertMode = screen.insertMode();
  return frame;
}

void TerminalPainter::setSize(int rows, int columns) {
  termRows_ = rows;
  termColumns_ = columns;
}

void TerminalPainter::moveTo(int row, int column, std::string& out) {
  if (row == cursorRow_ && column == cursorColumn_) return;
  out += cursorPosition(row, column);
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TerminalPainter::setColours(const Cell& cell, std::string& out) {
  if (cell.foreground == foreground_ && cell.background == background_) return;
  const int base = kAnsiColour[cell.foreground & 7];
  const bool bright = (cell.foreground & 8) != 0;
  std::string sgr = "\x1b[0;";
  if (bright && style_.brightAsBold) {
    sgr += "1;";
    sgr += std::to_string(30 + base);
  } else {
    sgr += std::to_string((bright ? 90 : 30) + base);
  }
  sgr += ';';
  sgr += std::to_string(40 + kAnsiColour[cell.background & 7]);
  sgr += 'm';
  out += sgr;
  foreground_ = cell.foreground;
  background_ = cell.background;
}

void TerminalPainter::putCell(int row, int column, const Cell& cell, std::string& out) {
  moveTo(row, column, out);
  setColours(cell, out);
  out += charset_.shown[cell.character];
  shown_[row - 1][column - 1] = cell;
  // After column 80 the terminal's cursor waits to wrap; it is placed anew.
  if (column == kScreenColumns) {
    cursorRow_ = 0;
    cursorColumn_ = 0;
  } else {
    ++cursorColumn_;
  }
}

// The rows that the text window scrolled since the last update scroll on
// the terminal too, in its scrolling region of rows 1 to 24: line feeds at
// its bottom row. The rows that come in at the bottom are written anew.
void TerminalPainter::scroll(std::string& out) {
  const std::uint64_t count = pendingScrolls_;
  pendingScrolls_ = 0;
  if (count == 0) return;
  if (count >= kTextWindowRows) {
    std::fill(known_.begin(), known_.begin() + kTextWindowRows, false);
    return;
  }
  const int n = static_cast<int>(count);
  moveTo(kTextWindowRows, 1, out);
  out.append(static_cast<std::size_t>(n), '\n');
  std::move(shown_.begin() + n, shown_.begin() + kTextWindowRows, shown_.begin());
  std::move(known_.begin() + n, known_.begin() + kTextWindowRows, known_.begin());
  std::fill(known_.begin() + kTextWindowRows - n, known_.begin() + kTextWindowRows, false);
}

std::string TerminalPainter::cursorShape(bool insert) const {
  return insert ? "\x1b[5 q" : "\x1b[0 q";
}

void TerminalPainter::approach(int row, int column, const ScreenRow& wanted, std::string& out) {
  if (row == cursorRow_ && cursorColumn_ > 0 && cursorColumn_ < column) {
    std::string gap;
    bool sameColours = true;
    for (int c = cursorColumn_; c < column; ++c) {
      const Cell& skipped = wanted[c - 1];
      sameColours =
          sameColours && skipped.foreground == foreground_ && skipped.background == background_;
      gap += charset_.shown[skipped.character];
    }
    if (sameColours && gap.size() < cursorPosition(row, column).size()) {
      out += gap;
      cursorColumn_ = column;
    }
  }
  moveTo(row, column, out);
}

void TerminalPainter::update(const ScreenFrame& frame, std::string& out) {
  const std::size_t start = out.size();
  // Over a wider terminal the rows that scroll in are blank in the
  // terminal's own colours, not the screen's, beyond column 80.
  if (pendingScrolls_ > 0 && pendingScrolls_ < kTextWindowRows && termColumns_ > kScreenColumns &&
      style_.eraseInColour) {
    out += "\x1b[0m";
    foreground_ = background_ = -1;
  }
  scroll(out);
  const int rows = shownRows();
  for (int row = 1; row <= rows; ++row) {
    const ScreenRow& wanted = frame.rows[row - 1];
    ScreenRow& have = shown_[row - 1];
    const bool known = known_[row - 1];
    // The row ends in blanks of one colour from column `tail` on.
    const Cell& last = wanted[kScreenColumns - 1];
    int tail = kScreenColumns + 1;
    if (last.character == ' ') {
      tail = kScreenColumns;
      while (tail > 1 && wanted[tail - 2] == last) --tail;
    }
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = wanted[column - 1];
      if (known && have[column - 1] == cell) continue;
      if (style_.eraseInColour && column >= tail) {
        int changed = 0;
        for (int c = column; c <= kScreenColumns; ++c)
          if (!known || have[c - 1] != wanted[c - 1]) ++changed;
        if (changed >= kEraseFrom) {
          approach(row, column, wanted, out);
          setColours(last, out);
          out += "\x1b[" + std::to_string(kScreenColumns + 1 - column) + "X";
          std::fill(have.begin() + column - 1, have.end(), last);
          break;
        }
      }
      approach(row, column, wanted, out);
      putCell(row, column, cell, out);
    }
    known_[row - 1] = true;
  }
  if (style_.cursorShapes && frame.insertMode != insertShape_) {
    out += cursorShape(frame.insertMode);
    insertShape_ = frame.insertMode;
    shapeChanged_ = true;
  }
  moveTo(std::min(frame.cursorRow, rows), frame.cursorColumn, out);
  if (out.size() - start > kHideCursorAbove) {
    out.insert(start, kHideCursor);
    out += kShowCursor;
  }
}

void TerminalPainter::redraw(const ScreenFrame& frame, std::string& out) {
  out += "\x1b[0m\x1b[2J";
  out += kTextWindowRegion;  // also puts the cursor at row 1, column 1
  cursorRow_ = 1;
  cursorColumn_ = 1;
  foreground_ = -1;
  background_ = -1;
  pendingScrolls_ = 0;
  known_.fill(false);
  if (style_.cursorShapes && frame.insertMode) insertShape_ = !frame.insertMode;
  update(frame, out);
}

void TerminalPainter::tooSmall(std::string& out) {
  out += "\x1b[0m\x1b[2J\x1b[H";
  // The message wraps between words at the terminal's width.
  const std::string_view message =
      "The terminal is smaller than 80 columns by 24 rows: enlarge it to go on.";
  const std::size_t width = termColumns_ > 0 ? static_cast<std::size_t>(termColumns_) : 80;
  std::size_t used = 0;
  for (std::size_t start = 0; start < message.size();) {
    std::size_t stop = message.find(' ', start);
    if (stop == std::string_view::npos) stop = message.size();
    const std::string_view word = message.substr(start, stop - start);
    if (used > 0 && used + 1 + word.size() > width) {
      out += "\r\n";
      used = 0;
    } else if (used > 0) {
      out += ' ';
      ++used;
    }
    out += word;
    used += word.size();
    start = stop + 1;
  }
  cursorRow_ = 0;
  cursorColumn_ = 0;
  foreground_ = -1;
  background_ = -1;
  known_.fill(false);
}

int TerminalPainter::rowAfter(const ScreenFrame& frame) const {
  const int rows = shownRows();
  int last = 0;
  for (int row = 1; row <= rows; ++row)
    for (const Cell& cell : frame.rows[row - 1])
      if (cell.character != ' ') {
        last = row;
        break;
      }
  const int cursorRow = std::min(frame.cursorRow, rows);
  const int belowCursor = frame.cursorColumn > 1 ? cursorRow + 1 : cursorRow;
  return std::max(last + 1, belowCursor);
}

std::string TerminalPainter::leaveSequence(int row) const {
  std::string out = "\x1b[r\x1b[0m";
  if (shapeChanged_) out += cursorShape(false);
  out += kShowCursor;
  if (row <= termRows_) {
    out += cursorPosition(row, 1);
  } else {
    out += cursorPosition(termRows_, 1);
    out += "\r\n";
  }
  out += "\x1b[J";
  return out;
}

}  // namespace dialogue
