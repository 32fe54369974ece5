#include "dialogue/text/using_format.h"

#include <cmath>

#include "dialogue/text/number_text.h"

namespace dialogue {

namespace {

using Piece = FieldPattern::Piece;

std::size_t countHashes(std::string_view pattern, std::size_t position) {
  std::size_t end = position;
  while (end < pattern.size() && pattern[end] == '#') ++end;
  return end - position;
}

// The piece that starts at `position` (below the pattern's size); `next`
// receives the position after it. A "." belongs to a numeric field only
// when "#" stand on both sides of it.
Piece pieceAt(std::string_view pattern, std::size_t position, std::size_t& next) {
  Piece piece{};
  const char c = pattern[position];
  if (c == '&') {
    piece.kind = Piece::text;
    next = position + 1;
  } else if (c == '#') {
    piece.kind = Piece::number;
    const std::size_t integer = countHashes(pattern, position);
    next = position + integer;
    piece.integerPlaces = static_cast<int>(integer);
    if (next + 1 < pattern.size() && pattern[next] == '.' && pattern[next + 1] == '#') {
      const std::size_t decimals = countHashes(pattern, next + 1);
      piece.hasPoint = true;
      piece.decimalPlaces = static_cast<int>(decimals);
      next += 1 + decimals;
    }
  } else {
    piece.kind = Piece::literal;
    next = pattern.find_first_of("#&", position);
    if (next == std::string_view::npos) next = pattern.size();
    piece.literalText = pattern.substr(position, next - position);
  }
  return piece;
}

// Walks a pattern text piece by piece without storing the pieces.
class TextScanner {
 public:
  explicit TextScanner(std::string_view pattern) : pattern_(pattern) {}
  bool hasField() const { return pattern_.find_first_of("#&") != std::string_view::npos; }
  bool atEnd() const { return position_ >= pattern_.size(); }
  void restart() { position_ = 0; }
  Piece next() { return pieceAt(pattern_, position_, position_); }
  std::size_t sizeHint() const { return pattern_.size(); }

 private:
  std::string_view pattern_;
  std::size_t position_ = 0;
};

// Walks the pieces of a parsed pattern.
class PieceScanner {
 public:
  explicit PieceScanner(const std::vector<Piece>& pieces) : pieces_(pieces) {}
  bool hasField() const {
    for (const Piece& piece : pieces_)
      if (piece.kind != Piece::literal) return true;
    return false;
  }
  bool atEnd() const { return index_ >= pieces_.size(); }
  void restart() { index_ = 0; }
  Piece next() { return pieces_[index_++]; }
  std::size_t sizeHint() const { return pieces_.size() * 8; }

 private:
  const std::vector<Piece>& pieces_;
  std::size_t index_ = 0;
};

void appendItem(std::string& out, const Piece& field, const FormatItem& item) {
  if (field.kind == Piece::number && !item.isText) {
    appendNumberField(out, item.number, field.integerPlaces, field.decimalPlaces, field.hasPoint);
  } else if (item.isText) {
    // A text is printed whole, also when (against every call of the
    // programs) it meets a numeric field.
    out.append(item.text);
  } else {
    // A number that meets a "&" field is shown by its plain text.
    out += numberText(item.number);
  }
}

// The scanning of the pattern: literals up to each field, the item in the
// field, then after the last item the literals up to the next field or the
// end. More items than fields start the pattern again from its beginning. A
// pattern without fields cannot take items: its text is printed once.
template <typename Scanner>
std::string formatThrough(Scanner scanner, std::span<const FormatItem> items) {
  std::string out;
  out.reserve(scanner.sizeHint() + 4 * items.size());
  const bool hasField = scanner.hasField();
  for (const FormatItem& item : items) {
    if (!hasField) break;
    for (;;) {
      if (scanner.atEnd()) scanner.restart();
      const Piece piece = scanner.next();
      if (piece.kind == Piece::literal) {
        out.append(piece.literalText);
        continue;
      }
      appendItem(out, piece, item);
      break;
    }
  }
  while (!scanner.atEnd()) {
    const Piece piece = scanner.next();
    if (piece.kind != Piece::literal) break;
    out.append(piece.literalText);
  }
  return out;
}

void appendNonFinite(std::string& out, float value) {
  // Never produced by the programs, whose arithmetic stops on such a
  // value; shown as an overflowing field so that it is not mistaken for a
  // number.
  out += '%';
  if (value < 0) out += '-';
  out += std::isnan(value) ? "NAN" : "INF";
}

// A value whose integer digits exceed the field by more than 4: "%", a
// blank or the sign, m digits, the point and d decimals (only when the field
// has a point), "E", the sign of the power and the power in two digits; the
// magnitude is rounded to m + d significant digits. m = w - 1, except that a
// field of one integer position, where w - 1 would leave no digit before
// the point, also gets m = 1: 123456 shows as "% 1E+05" in "#" and as
// "% 1.23E+05" in "#.##"; 12345678 shows as "% 12E+06" in "###".
void appendExponentField(std::string& out, const DecimalDigits& digits, int integerPlaces,
                         int decimalPlaces, bool hasPoint) {
  const int m = integerPlaces > 1 ? integerPlaces - 1 : 1;
  const detail::RoundedDigits r = detail::roundDigits(digits, m + decimalPlaces);
  auto digitAt = [&r](int i) { return i < r.count ? r.digits[i] : '0'; };
  out += '%';
  if (digits.negative) {
    out += '-';
  } else {
    out += ' ';
  }
  for (int i = 0; i < m; ++i) out += digitAt(i);
  if (hasPoint) {
    out += '.';
    for (int j = 0; j < decimalPlaces; ++j) out += digitAt(m + j);
  }
  out += 'E';
  detail::appendExponentPower(out, r.exponent - m);
}

}  // namespace

FieldPattern::FieldPattern(std::string_view pattern) {
  std::size_t position = 0;
  while (position < pattern.size()) pieces_.push_back(pieceAt(pattern, position, position));
}

std::string usingFormat(const FieldPattern& pattern, std::span<const FormatItem> items) {
  return formatThrough(PieceScanner(pattern.pieces()), items);
}

std::string usingFormat(std::string_view pattern, std::span<const FormatItem> items) {
  return formatThrough(TextScanner(pattern), items);
}

void appendNumberField(std::string& out, float value, int integerPlaces, int decimalPlaces,
                       bool hasPoint) {
  if (!std::isfinite(value)) {
    appendNonFinite(out, value);
    return;
  }
  if (!hasPoint) decimalPlaces = 0;
  const DecimalDigits digits = decimalDigits(value);
  // The magnitude rounded to d decimals: digits down to the position 10^-d.
  const detail::RoundedDigits r = detail::roundDigits(digits, digits.exponent + decimalPlaces);
  const int sign = digits.negative ? 1 : 0;  // also when the rounded magnitude is 0
  const int k = r.count > 0 && r.exponent > 0 ? r.exponent : 0;
  const int overflow = k + sign - integerPlaces;
  if (overflow > 4) {
    appendExponentField(out, digits, integerPlaces, decimalPlaces, hasPoint);
    return;
  }
  if (overflow <= 0) {
    int blanks = -overflow;
    const bool zeroBeforePoint = k == 0 && blanks >= 1;
    if (zeroBeforePoint) --blanks;
    out.append(static_cast<std::size_t>(blanks), ' ');
    if (digits.negative) out += '-';
    if (zeroBeforePoint) out += '0';
  } else {
    out += '%';
    if (digits.negative) out += '-';
  }
  // The digit at index i of 0.d1 d2 ... * 10^exponent; beyond the kept
  // digits (and before the first one) they are zeros.
  auto digitAt = [&r](int i) { return i >= 0 && i < r.count ? r.digits[i] : '0'; };
  for (int i = 0; i < k; ++i) out += digitAt(i);
  if (hasPoint) {
    out += '.';
    for (int j = 0; j < decimalPlaces; ++j) out += digitAt(r.exponent + j);
  }
}

}  // namespace dialogue
