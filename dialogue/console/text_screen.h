// The text screen: a 25 x 80 grid of code page 866 bytes with colours, the
// scrolling text window of rows 1 to 24, the cursor with its past-the-end
// state, the line editor and the tone. Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/console/devices.h"
#include "dialogue/console/help_screen.h"
#include "dialogue/console/language.h"
#include "dialogue/console/line_device.h"

namespace dialogue {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kTextWindowRows = 24;  // rows 1..24 scroll, row 25 never
inline constexpr std::size_t kMaxLineLength = 255;

struct Cell {
  unsigned char character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

using ScreenRow = std::array<Cell, kScreenColumns>;

class TextScreen : public LineDevice {
 public:
  TextScreen(Display& display, Keyboard& keyboard, Speaker& speaker, RunControl& control);

  void setTextMode();
  void setColours(int foreground, int background);
  void clearScreen();
  // Row 1..25, column 1..80; anything else is "Illegal function call".
  void moveCursor(int row, int column, Where where = Where::current());
  // While the cursor stands past column 80: the row where the next
  // character will appear (row + 1 for rows 1 to 23, else 24) and column 1.
  int cursorRow() const;
  int cursorColumn() const;
  // The language of the run's screens, chosen before the program starts.
  void setLanguage(Language language) { language_ = language; }
  Language language() const { return language_; }
  // One line from the keyboard with echo and editing, without the Enter.
  // F1 shows the help screen of `topic` (a pause's without one), with the
  // bounds of a numeric question when given.
  std::string readLine(const HelpTopic* topic = nullptr, const HelpBounds* bounds = nullptr);
  // The prompt's refused answer, passed on to the run's control.
  void answerRefused(std::string_view typed, float lower, float upper) {
    control_.answerRefused(linesRead_, typed, lower, upper);
  }
  // Waits for an earlier tone to end, then starts this one.
  void startTone(float frequency, float ticks);
  // A text item of n blanks (empty for n of 0 or less), which erases what
  // it is printed over.
  static std::string blankString(int n) {
    return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
  }

  // The model, for the displays.
  const ScreenRow& row(int row) const { return cells_[row - 1]; }
  // The physical cursor: while pastEnd() holds it is shown in column 80.
  int physicalRow() const { return row_; }
  int physicalColumn() const { return pastEnd_ ? kScreenColumns : column_; }
  bool pastEnd() const { return pastEnd_; }
  bool insertMode() const { return insertMode_; }
  // The row's characters with trailing blanks removed.
  std::string rowText(int row) const;
  bool isBlank() const;

  // For the fatal stop and the interrupt key: one character without the fit
  // rule, and waiting for a key that is not echoed.
  void putCharacter(unsigned char byte) { putByte(byte); }
  Keyboard& keyboard() { return keyboard_; }
  Speaker& speaker() { return speaker_; }
  Display& display() { return display_; }
  // How many times the text window has scrolled since start-up.
  std::uint64_t scrollCount() const { return scrollCount_; }

 protected:
  int linePosition() const override;
  void putByte(unsigned char byte) override;
  void lineEnd() override;

 private:
  friend class LineEditor;
  void scrollTextWindow();
  // Clears the screen for the help screen, waits for a key, then puts back
  // every cell, the cursor and the colours as they were.
  void showHelp(const HelpTopic* topic, const HelpBounds* bounds);
  void placeCursor(int row, int column, bool pastEnd);
  void setCell(int row, int column, unsigned char byte);
  // Waits until the tone now sounding has ended; the interrupt key pressed
  // meanwhile takes effect.
  void waitForTone();

  Display& display_;
  Keyboard& keyboard_;
  Speaker& speaker_;
  RunControl& control_;
  std::array<ScreenRow, kScreenRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool pastEnd_ = false;
  bool insertMode_ = false;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  std::uint64_t scrollCount_ = 0;
  unsigned long linesRead_ = 0;
  Language language_ = Language::russian;
};

}  // namespace dialogue
