#include "dialogue/console/line_device.h"

#include "dialogue/text/number_text.h"

namespace dialogue {

constexpr int kLineWidth = 80;

// The fit rule: a text item that does not fit in the rest of a line that
// already holds something starts a new line; a text that fits exactly up
// to column 80 stays.
void LineDevice::putItem(std::string_view text) {
  const int position = linePosition();
  if (position > 0 && static_cast<int>(text.size()) > kLineWidth - position) lineEnd();
  for (const char c : text) putByte(static_cast<unsigned char>(c));
}

void LineDevice::putFormatted(std::string_view characters) {
  for (const char c : characters) putByte(static_cast<unsigned char>(c));
}

void LineDevice::printText(std::string_view text, bool end, Where where) {
  beginOperation(where);
  putItem(text);
  if (end) lineEnd();
  endOperation();
}

void LineDevice::printNumber(float value, bool end, Where where) {
  beginOperation(where);
  std::string text = numberText(value);
  text += ' ';
  putItem(text);
  if (end) lineEnd();
  endOperation();
}

void LineDevice::moveToColumn(int n, Where where) {
  beginOperation(where);
  if (n > kLineWidth) n %= kLineWidth;
  if (n < 1) n = 1;
  int position = linePosition();
  const int target = n - 1;
  if (target < position) {
    lineEnd();
    position = 0;
  }
  for (int i = position; i < target; ++i) putByte(' ');
  endOperation();
}

void LineDevice::endLine(Where where) {
  beginOperation(where);
  lineEnd();
  endOperation();
}

void LineDevice::printFormatted(std::string_view pattern, std::initializer_list<FormatItem> items,
                                bool end, Where where) {
  beginOperation(where);
  putFormatted(usingFormat(pattern, items));
  if (end) lineEnd();
  endOperation();
}

}  // namespace dialogue
