#include "dialogue/console/text_screen.h"

#include <algorithm>

namespace dialogue {

TextScreen::TextScreen(Display& display, Keyboard& keyboard, Speaker& speaker, RunControl& control)
    : display_(display), keyboard_(keyboard), speaker_(speaker), control_(control) {}

void TextScreen::setTextMode() {
  row_ = 1;
  column_ = 1;
  pastEnd_ = false;
  insertMode_ = false;
}

void TextScreen::setColours(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 7);
}

void TextScreen::clearScreen() {
  display_.beforeClear(*this);
  const Cell blank{' ', foreground_, background_};
  for (auto& line : cells_) line.fill(blank);
  placeCursor(1, 1, false);
}

void TextScreen::moveCursor(int row, int column, Where where) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns)
    control_.fatalStop("Illegal function call", where);
  placeCursor(row, column, false);
}

void TextScreen::showHelp(const HelpTopic* topic, const HelpBounds* bounds) {
  const auto cells = cells_;
  const int row = row_;
  const int column = column_;
  const bool pastEnd = pastEnd_;
  const bool insertMode = insertMode_;
  clearScreen();
  const std::string text = helpScreenText(language_, topic, bounds);
  for (std::size_t begin = 0; begin <= text.size();) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    printText(std::string_view(text).substr(begin, end - begin), end < text.size());
    begin = end + 1;
  }
  display_.present(*this);
  if (keyboard_.readKey().kind == KeyKind::interrupt) control_.interruptKey();
  display_.beforeClear(*this);
  cells_ = cells;
  insertMode_ = insertMode;
  placeCursor(row, column, pastEnd);
}

int TextScreen::cursorRow() const {
  if (!pastEnd_) return row_;
  return row_ <= kTextWindowRows - 1 ? row_ + 1 : kTextWindowRows;
}

int TextScreen::cursorColumn() const { return pastEnd_ ? 1 : column_; }

void TextScreen::startTone(float frequency, float ticks) {
  waitForTone();
  speaker_.startTone(frequency, ticks);
}

// The interrupt key typed while an earlier tone still sounds takes effect
// during the wait.
void TextScreen::waitForTone() {
  constexpr double kSlice = 0.02;
  for (double remaining = speaker_.toneRemaining(); remaining > 0;
       remaining = speaker_.toneRemaining()) {
    if (keyboard_.interruptPending()) control_.interruptKey();
    speaker_.wait(remaining < kSlice ? remaining : kSlice);
  }
}

std::string TextScreen::rowText(int row) const {
  const ScreenRow& line = cells_[row - 1];
  std::string text;
  text.reserve(kScreenColumns);
  for (const Cell& cell : line) text += static_cast<char>(cell.character);
  const auto last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

bool TextScreen::isBlank() const {
  return std::all_of(cells_.begin(), cells_.end(), [](const ScreenRow& line) {
    return std::all_of(line.begin(), line.end(),
                       [](const Cell& cell) { return cell.character == ' '; });
  });
}

int TextScreen::linePosition() const { return pastEnd_ ? kScreenColumns : column_ - 1; }

// Putting one character: a pending line end first, then the character at
// the cursor; after column 80 the cursor stays on the row, past its end.
void TextScreen::putByte(unsigned char byte) {
  if (pastEnd_) lineEnd();
  setCell(row_, column_, byte);
  if (column_ == kScreenColumns)
    pastEnd_ = true;
  else
    ++column_;
}

// The line end: column 1 of the next row; on rows 24 and 25 the text window
// scrolls and the cursor stands on row 24.
void TextScreen::lineEnd() {
  column_ = 1;
  pastEnd_ = false;
  if (row_ == kScreenRows) {
    scrollTextWindow();
    row_ = kTextWindowRows;
  } else if (row_ == kTextWindowRows) {
    scrollTextWindow();
  } else {
    ++row_;
  }
}

void TextScreen::scrollTextWindow() {
  display_.beforeScroll(*this);
  std::move(cells_.begin() + 1, cells_.begin() + kTextWindowRows, cells_.begin());
  cells_[kTextWindowRows - 1].fill(Cell{' ', foreground_, background_});
  ++scrollCount_;
}

void TextScreen::placeCursor(int row, int column, bool pastEnd) {
  row_ = row;
  column_ = column;
  pastEnd_ = pastEnd;
}

void TextScreen::setCell(int row, int column, unsigned char byte) {
  cells_[row - 1][column - 1] = Cell{byte, foreground_, background_};
}

}  // namespace dialogue
