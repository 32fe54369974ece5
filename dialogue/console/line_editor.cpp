// The line editor behind TextScreen::readLine: one editing state, one small
// function per key. The line is shown from the cell where the input began,
// running on over the following rows like printed text; the text window
// scrolls when the line grows past row 24.
#include <string>

#include "dialogue/console/text_screen.h"

namespace dialogue {

class LineEditor {
 public:
  LineEditor(TextScreen& screen, const HelpTopic* topic, const HelpBounds* bounds)
      : screen_(screen),
        topic_(topic),
        bounds_(bounds),
        startRow_(screen.row_),
        nextRow_(screen.row_ < kScreenRows ? screen.row_ + 1 : kScreenRows),
        startOffset_(screen.pastEnd_ ? kScreenColumns : screen.column_ - 1) {
    screen_.insertMode_ = false;
  }

  std::string run() {
    for (;;) {
      screen_.display_.present(screen_);
      const Key key = screen_.keyboard_.readKey();
      switch (key.kind) {
        case KeyKind::character: typeCharacter(key.code); break;
        case KeyKind::enter: return finish();
        case KeyKind::tab: tab(); break;
        case KeyKind::backspace: backspace(); break;
        case KeyKind::deleteKey: deleteUnderCursor(); break;
        case KeyKind::left:
          leaveInsert();
          moveTo(cursor_ > 0 ? cursor_ - 1 : 0);
          break;
        case KeyKind::right:
          leaveInsert();
          right();
          break;
        case KeyKind::home:
          leaveInsert();
          moveTo(0);
          break;
        case KeyKind::end:
          leaveInsert();
          moveTo(line_.size());
          break;
        case KeyKind::ctrlLeft:
          leaveInsert();
          moveTo(previousWordStart());
          break;
        case KeyKind::ctrlRight:
          leaveInsert();
          moveTo(nextWordStart());
          break;
        case KeyKind::ctrlEnd:
          leaveInsert();
          eraseFrom(cursor_);
          break;
        case KeyKind::escape:
          leaveInsert();
          eraseFrom(0);
          break;
        case KeyKind::insert: screen_.insertMode_ = !screen_.insertMode_; break;
        case KeyKind::interrupt: interrupt(); break;
        case KeyKind::help: screen_.showHelp(topic_, bounds_); break;
        case KeyKind::up:
        case KeyKind::down:
        case KeyKind::otherControl: screen_.speaker_.beep(); break;
      }
    }
  }

 private:
  static bool isWordCharacter(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }

  // A character is put as typed: over the one under the cursor, or moving
  // the rest of the line right in insert mode or at the end of the line.
  bool typeCharacter(unsigned char c) {
    const std::size_t oldLength = line_.size();
    if (screen_.insertMode_ || cursor_ == line_.size()) {
      if (line_.size() >= kMaxLineLength) {
        screen_.speaker_.beep();
        return false;
      }
      line_.insert(line_.begin() + static_cast<std::ptrdiff_t>(cursor_), static_cast<char>(c));
    } else {
      line_[cursor_] = static_cast<char>(c);
    }
    show(cursor_, oldLength);
    moveTo(cursor_ + 1);
    return true;
  }

  // Blanks up to the next position that is a multiple of 8.
  void tab() {
    do {
      if (!typeCharacter(' ')) return;
    } while (cursor_ % 8 != 0);
  }

  void backspace() {
    if (cursor_ > 0) {
      eraseAt(cursor_ - 1);
      moveTo(cursor_ - 1);
    } else if (!line_.empty()) {
      eraseAt(0);
      moveTo(0);
    }
  }

  void deleteUnderCursor() {
    if (cursor_ < line_.size()) {
      eraseAt(cursor_);
      moveTo(cursor_);
    }
  }

  void right() {
    if (cursor_ < line_.size()) {
      moveTo(cursor_ + 1);
      return;
    }
    if (line_.size() >= kMaxLineLength) {
      screen_.speaker_.beep();
      return;
    }
    const std::size_t oldLength = line_.size();
    line_ += ' ';
    show(oldLength, oldLength);
    moveTo(line_.size());
  }

  // Ctrl+Left: the start of the word the cursor is in or of the word before
  // it; with no word before the cursor, the first position.
  std::size_t previousWordStart() const {
    std::size_t i = cursor_;
    while (i > 0 && !isWordCharacter(static_cast<unsigned char>(line_[i - 1]))) --i;
    while (i > 0 && isWordCharacter(static_cast<unsigned char>(line_[i - 1]))) --i;
    return i;
  }

  // Ctrl+Right: the start of the next word; with no word after the cursor,
  // past the last character.
  std::size_t nextWordStart() const {
    std::size_t i = cursor_;
    while (i < line_.size() && isWordCharacter(static_cast<unsigned char>(line_[i]))) ++i;
    while (i < line_.size() && !isWordCharacter(static_cast<unsigned char>(line_[i]))) ++i;
    return i;
  }

  void leaveInsert() { screen_.insertMode_ = false; }

  void eraseAt(std::size_t index) {
    const std::size_t oldLength = line_.size();
    line_.erase(index, 1);
    show(index, oldLength);
  }

  void eraseFrom(std::size_t index) {
    const std::size_t oldLength = line_.size();
    line_.resize(index);
    show(index, oldLength);
    moveTo(index);
  }

  std::string finish() {
    moveTo(line_.size());
    screen_.lineEnd();
    screen_.insertMode_ = false;
    return line_;
  }

  void interrupt() {
    moveTo(line_.size());
    screen_.insertMode_ = false;
    screen_.control_.interruptKey();
  }

  // The screen row of the line position `offset` (0 is where the input
  // began) and of the row piece that holds it: the first piece on the row
  // where the input began, every further piece below the one before it.
  int rowOf(std::size_t offset) const {
    return rowOfPiece(static_cast<int>((startOffset_ + offset) / kScreenColumns));
  }
  int rowOfPiece(int piece) const { return piece == 0 ? startRow_ : nextRow_ + piece - 1; }
  static int columnOf(std::size_t offset, std::size_t startOffset) {
    return static_cast<int>((startOffset + offset) % kScreenColumns) + 1;
  }
  // Scrolls the text window until the row of `offset` lies within it, as a
  // line end on row 24 or 25 does for printed text. A line that began on
  // row 25 keeps its first piece there (row 25 never scrolls) and goes on
  // in the text window.
  void makeRoomFor(std::size_t offset) {
    if ((startOffset_ + offset) / kScreenColumns == 0) return;
    while (rowOf(offset) > kTextWindowRows && nextRow_ > 1) {
      screen_.scrollTextWindow();
      if (startRow_ <= kTextWindowRows) --startRow_;
      --nextRow_;
    }
  }

  // Shows the line from `from` on and blanks the cells of the old length
  // that it no longer covers.
  void show(std::size_t from, std::size_t oldLength) {
    for (std::size_t i = from; i < line_.size(); ++i) {
      makeRoomFor(i);
      putCell(i, static_cast<unsigned char>(line_[i]));
    }
    for (std::size_t i = std::max(from, line_.size()); i < oldLength; ++i) putCell(i, ' ');
  }

  void putCell(std::size_t offset, unsigned char c) {
    const int row = rowOf(offset);
    if (row < 1 || row > kScreenRows) return;
    screen_.setCell(row, columnOf(offset, startOffset_), c);
  }

  // The cursor at line position `index`; right after a character in column
  // 80 at the end of the line it stands past the end of that row.
  void moveTo(std::size_t index) {
    cursor_ = index;
    const std::size_t offset = startOffset_ + index;
    if (index == line_.size() && offset > 0 && offset % kScreenColumns == 0) {
      const int row = rowOfPiece(static_cast<int>((offset - 1) / kScreenColumns));
      screen_.placeCursor(clampRow(row), kScreenColumns, true);
      return;
    }
    makeRoomFor(index);
    screen_.placeCursor(clampRow(rowOf(index)), columnOf(index, startOffset_), false);
  }

  static int clampRow(int row) { return row < 1 ? 1 : (row > kScreenRows ? kScreenRows : row); }

  TextScreen& screen_;
  const HelpTopic* topic_;
  const HelpBounds* bounds_;
  int startRow_;
  int nextRow_;              // the row of the second row piece
  std::size_t startOffset_;  // column of the first position minus 1; 80 past the end
  std::string line_;
  std::size_t cursor_ = 0;
};

std::string TextScreen::readLine(const HelpTopic* topic, const HelpBounds* bounds) {
  std::string line = LineEditor(*this, topic, bounds).run();
  ++linesRead_;
  return line;
}

}  // namespace dialogue
