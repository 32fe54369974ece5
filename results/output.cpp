#include "output.h"

#include <cmath>
#include <stdexcept>

#include "parameters.h"

namespace results {

Json orNull(const std::optional<float>& value) { return value ? Json(*value) : Json(nullptr); }

std::string jsonLine(const Json& object) {
  // Invalid UTF-8 in a text (a file name) is replaced, never a throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string csvField(std::string_view text) {
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string csvField(float value) { return std::isfinite(value) ? shortest(value) : std::string(); }

std::string csvField(const std::optional<float>& value) {
  return value ? shortest(*value) : std::string();
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line + "\n";
}

CsvTable::CsvTable(std::vector<std::string> header) : width_(header.size()) {
  for (std::string& name : header) name = csvField(name);
  header_ = csvLine(header);
}

void CsvTable::addRow(std::vector<std::string> fields) {
  if (fields.size() != width_) throw std::invalid_argument("a CSV row of another width");
  rows_ += csvLine(fields);
}

std::string CsvTable::text() const { return header_ + rows_; }

}  // namespace results
