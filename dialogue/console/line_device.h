// The print operations that the text screen and the printer share:
// printText, printNumber, moveToColumn, endLine and printFormatted. Each
// device supplies how one byte is put, what a line end does and how many
// characters its current line holds.
#pragma once

#include <initializer_list>
#include <string_view>

#include "dialogue/text/using_format.h"

namespace dialogue {

// The place of a program's call: its source file and line, taken at the
// call site through the default argument `Where::current()`.
struct Where {
  static constexpr Where current(const char* callFile = __builtin_FILE(),
                                 unsigned callLine = __builtin_LINE()) {
    return Where{callFile, callLine};
  }
  constexpr const char* file_name() const { return file; }
  constexpr unsigned line() const { return lineNumber; }

  const char* file = "";
  unsigned lineNumber = 0;
};

// The run ends through these; the session implements them.
class RunControl {
 public:
  virtual ~RunControl() = default;
  // Ends the run with the failure's text (for example "Device unavailable");
  // `where` is the program's call that failed.
  [[noreturn]] virtual void fatalStop(std::string_view text, Where where) = 0;
  // The interrupt key: "*Break*" at the cursor, then the end of the run.
  [[noreturn]] virtual void interruptKey() = 0;
  // The prompt has refused `typed` (code page 866) as an answer between
  // `lower` and `upper`; `answer` counts every line read in the run, from 1.
  virtual void answerRefused(unsigned long answer, std::string_view typed, float lower,
                             float upper) = 0;
};

class LineDevice {
 public:
  virtual ~LineDevice() = default;

  // One text item; the fit rule first moves a text that does not fit in the
  // rest of the line to a new line. With `end` the line is ended after it.
  void printText(std::string_view text, bool end = false, Where where = Where::current());
  // numberText(value) and one blank, as one item.
  void printNumber(float value, bool end = false, Where where = Where::current());
  // Blanks up to column n (1..80); a new line first when the line is
  // already past it.
  void moveToColumn(int n, Where where = Where::current());
  void endLine(Where where = Where::current());
  // The characters of usingFormat, put one by one without the fit rule.
  void printFormatted(std::string_view pattern, std::initializer_list<FormatItem> items,
                      bool end = false, Where where = Where::current());

 protected:
  // Characters on the current line: 0 at its start, 80 on the screen while
  // the cursor stands past column 80.
  virtual int linePosition() const = 0;
  virtual void putByte(unsigned char byte) = 0;
  virtual void lineEnd() = 0;
  // Every print operation is bracketed by these (the printer gathers the
  // bytes of one operation and writes them at once).
  virtual void beginOperation(Where) {}
  virtual void endOperation() {}

 private:
  void putItem(std::string_view text);
  void putFormatted(std::string_view characters);
};

}  // namespace dialogue
