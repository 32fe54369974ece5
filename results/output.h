// One run's figures as text: a JSON object on one line, or a CSV row.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace results {

// JSON whose numbers are single precision: each float is written as the
// shortest decimal that reads back as the same float (0.8573f as 0.8573,
// never 0.857299983501434). A double given to it is rounded to float first,
// a relative change below 6e-8. NaN and infinities are written as null.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// A figure that may not exist: the number, or null.
Json orNull(const std::optional<float>& value);

// The object on one line, ended by LF.
std::string jsonLine(const Json& object);

// CSV: a comma between fields, LF line ends; a field with a comma, a
// quote, a line end or a blank at either end is quoted, its quotes doubled.
std::string csvField(std::string_view text);
std::string csvField(float value);  // shortest, as in the JSON; empty if not finite
std::string csvField(const std::optional<float>& value);      // empty when absent
std::string csvLine(const std::vector<std::string>& fields);  // fields as given, joined

// A CSV table: a header line, then rows of the same width.
class CsvTable {
 public:
  explicit CsvTable(std::vector<std::string> header);
  // A row of already formed fields (csvField); its width must be the
  // header's (std::invalid_argument otherwise).
  void addRow(std::vector<std::string> fields);
  std::string text() const;

 private:
  std::size_t width_;
  std::string header_;
  std::string rows_;
};

}  // namespace results
