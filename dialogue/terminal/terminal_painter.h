// What the terminal shows, and the bytes that bring it to the screen
// model: a shadow of the terminal's cells, the scrolls that the text window
// made since the last update, and the cursor. Each update writes only the
// cells that differ, scrolling the terminal's own scrolling region for the
// rows that moved, and gathers everything into one buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogue/console/text_screen.h"
#include "dialogue/terminal/terminal_charset.h"

namespace dialogue {

// The screen model as it stood at one moment.
struct ScreenFrame {
  std::array<ScreenRow, kScreenRows> rows{};
  int cursorRow = 1;     // the physical cursor
  int cursorColumn = 1;  // 80 while the cursor stands past the end
  bool insertMode = false;

  static ScreenFrame of(const TextScreen& screen);
};

struct PainterStyle {
  // Bright foregrounds as bold (the Linux console) rather than SGR 90-97.
  bool brightAsBold = false;
  // A bar cursor in insert mode (DECSCUSR), where the terminal knows it.
  bool cursorShapes = true;
  // The terminal erases in the current background colour (erase, line feed
  // at the bottom of the scrolling region): blank runs are erased with ECH
  // rather than written blank by blank.
  bool eraseInColour = false;
};

class TerminalPainter {
 public:
  TerminalPainter(const TerminalCharset& charset, PainterStyle style)
      : charset_(charset), style_(style) {}

  // The terminal's size; rows 1 to 24 of the model are shown, row 25 too
  // when the terminal has 25 rows or more.
  void setSize(int rows, int columns);
  bool fits() const { return termRows_ >= kTextWindowRows && termColumns_ >= kScreenColumns; }
  int shownRows() const { return termRows_ > kTextWindowRows ? kScreenRows : kTextWindowRows; }

  // The text window of the model scrolled up by one row.
  void noteScroll() { ++pendingScrolls_; }
  // The scrolls noted so far need not be made: every cell is drawn anew.
  void dropScrolls() { pendingScrolls_ = 0; }
  // Appends the bytes that take the terminal from what it shows to `frame`.
  void update(const ScreenFrame& frame, std::string& out);
  // Appends the bytes that clear the terminal and draw `frame` in full
  // (start-up, a resize, the return from a suspension).
  void redraw(const ScreenFrame& frame, std::string& out);
  // Appends the message shown in place of the screen while the terminal is
  // too small.
  void tooSmall(std::string& out);

  // The bytes that hand the terminal back: the scrolling region, colours and
  // cursor as a shell expects them, with the cursor on `row` (the row below
  // the last screen) and the rows from there down cleared.
  std::string leaveSequence(int row) const;
  // The row where the shell goes on after `frame`: below its last row that
  // holds anything and below the cursor.
  int rowAfter(const ScreenFrame& frame) const;

 private:
  void moveTo(int row, int column, std::string& out);
  void setColours(const Cell& cell, std::string& out);
  void putCell(int row, int column, const Cell& cell, std::string& out);
  // Moves to the cell, writing a short gap of unchanged cells again when
  // that is shorter than placing the cursor.
  void approach(int row, int column, const ScreenRow& wanted, std::string& out);
  void scroll(std::string& out);
  std::string cursorShape(bool insert) const;

  const TerminalCharset& charset_;
  PainterStyle style_;
  int termRows_ = kScreenRows;
  int termColumns_ = kScreenColumns;
  std::array<ScreenRow, kScreenRows> shown_{};
  std::array<bool, kScreenRows> known_{};  // the row's cells in shown_ are on the terminal
  std::uint64_t pendingScrolls_ = 0;
  int cursorRow_ = 0;  // 0: not known (after column 80, or at the start)
  int cursorColumn_ = 0;
  int foreground_ = -1;  // -1: not known
  int background_ = -1;
  bool insertShape_ = false;
  bool shapeChanged_ = false;
};

}  // namespace dialogue
