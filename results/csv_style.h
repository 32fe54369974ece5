// How a CSV file separates its fields and writes its decimal point: the
// plain form (`,` and `.`) that every reader takes, or the form a
// spreadsheet set to a Russian locale reads (`;` and a decimal comma).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace results {

struct CsvStyle {
  char separator = ',';
  char decimalMark = '.';
  friend bool operator==(const CsvStyle&, const CsvStyle&) = default;
};

// The styles by the names --csv-locale takes: "c" (plain), "ru".
std::optional<CsvStyle> csvStyleNamed(std::string_view name);
// The names, for the messages: "c or ru".
std::string csvStyleNames();

// The fields of one line of plain CSV (quotes removed, doubled quotes
// made single); a line end at its end is not part of the last field.
std::vector<std::string> csvFields(std::string_view line);

// A plain CSV text (lines ended by LF) in another style: each field that is
// a decimal number with its decimal mark, the style's separator between
// fields, a field quoted where it holds the separator, a quote, a line end
// or a blank at either end. A line starting with `#` (a comment) is kept.
std::string restyled(std::string_view plainText, const CsvStyle& style);

}  // namespace results
