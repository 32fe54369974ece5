#include "results/csv_style.h"

#include <algorithm>

#include "results/parameters.h"

namespace results {

std::optional<CsvStyle> csvStyleNamed(std::string_view name) {
  if (name == "c") return CsvStyle{',', '.'};
  if (name == "ru") return CsvStyle{';', ','};
  return std::nullopt;
}

std::string csvStyleNames() { return "c or ru"; }

std::vector<std::string> csvFields(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"')
        fields.back() += c;
      else if (i + 1 < line.size() && line[i + 1] == '"')
        fields.back() += '"', ++i;
      else
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

namespace {

std::string styledField(std::string field, const CsvStyle& style) {
  if (parseNumber(field)) std::replace(field.begin(), field.end(), '.', style.decimalMark);
  const bool quote =
      field.find_first_of(std::string{style.separator, '"', '\n', '\r'}) != std::string::npos ||
      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) return field;
  std::string out = "\"";
  for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string restyled(std::string_view plainText, const CsvStyle& style) {
  if (style == CsvStyle{}) return std::string(plainText);
  std::string out;
  while (!plainText.empty()) {
    // A quoted field may hold a line end: a line ends at an LF outside quotes.
    std::size_t end = 0;
    bool quoted = false;
    while (end < plainText.size() && (quoted || plainText[end] != '\n')) {
      if (plainText[end] == '"') quoted = !quoted;
      ++end;
    }
    const std::string_view line = plainText.substr(0, end);
    plainText.remove_prefix(std::min(plainText.size(), end + 1));
    if (!line.empty() && line.front() == '#') {
      out += std::string(line) + "\n";
      continue;
    }
    const std::vector<std::string> fields = csvFields(line);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += style.separator;
      out += styledField(fields[i], style);
    }
    out += '\n';
  }
  return out;
}

}  // namespace results
