// Field patterns: runs of "#" (with at most one ".") are numeric fields, a
// single "&" takes a text; every other character is literal. The pattern is
// parsed apart from the writing: FieldPattern holds the parsed pieces and
// usingFormat turns a pattern and its items into characters.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dialogue {

// One item of a formatted line: a number for a numeric field, a text for "&".
struct FormatItem {
  FormatItem(float value) : isText(false), number(value) {}                    // NOLINT
  FormatItem(std::string_view characters) : isText(true), text(characters) {}  // NOLINT
  FormatItem(const char*) = delete;  // texts are code page 866 (_cp)
  FormatItem(double) = delete;       // every value of the programs is a float
  FormatItem(int) = delete;

  bool isText;
  float number = 0;
  std::string_view text;
};

// The parsed pieces of a pattern. Literal pieces are views into the pattern
// text, which must outlive the FieldPattern (the programs' patterns are
// literals).
class FieldPattern {
 public:
  struct Piece {
    enum Kind { literal, number, text } kind;
    std::string_view literalText;  // for literal pieces: a view into the pattern
    int integerPlaces = 0;         // w
    int decimalPlaces = 0;         // d
    bool hasPoint = false;
  };

  explicit FieldPattern(std::string_view pattern);

  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
};

// The characters of the items laid out through the pattern. Scanning starts
// at the pattern's beginning, prints literals up to each field, formats the
// item, and after the last item prints the literals up to the next field or
// the end of the pattern.
// The items are any contiguous run (a list built at run time); the
// brace-list forms are the programs' typed front over them.
std::string usingFormat(const FieldPattern& pattern, std::span<const FormatItem> items);
std::string usingFormat(std::string_view pattern, std::span<const FormatItem> items);
inline std::string usingFormat(const FieldPattern& pattern,
                               std::initializer_list<FormatItem> items) {
  return usingFormat(pattern, std::span<const FormatItem>(items.begin(), items.size()));
}
inline std::string usingFormat(std::string_view pattern, std::initializer_list<FormatItem> items) {
  return usingFormat(pattern, std::span<const FormatItem>(items.begin(), items.size()));
}

// One number in a numeric field of w integer and d decimal positions.
void appendNumberField(std::string& out, float value, int integerPlaces, int decimalPlaces,
                       bool hasPoint);

}  // namespace dialogue
