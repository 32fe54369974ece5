// One run's figures as text: a JSON object on one line, or a CSV row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace results {

// JSON whose numbers are single precision: each float is written as the
// shortest decimal that reads back as the same float (0.8573f as 0.8573,
// never 0.857299983501434). A double given to it is rounded to float first,
// a relative change below 6e-8. NaN and infinities are written as null.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// JSON text written as it goes, byte for byte what jsonLine writes of the
// same values in a Json: no tree of the whole record is built. Members of
// an object are given in Json's order of keys (sorted).
class JsonText {
 public:
  JsonText() = default;
  // The values given are built into `tree` instead, a Json of the same.
  explicit JsonText(Json& tree) : tree_(&tree) {}
  void key(std::string_view name);  // a member's key; its value follows
  void number(float value);         // null where not finite
  void value(const Json& value);    // any value
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // An object of numbers, its members given in any order.
  void numbers(std::initializer_list<std::pair<std::string_view, float>> members);
  // The text, ended by LF.
  std::string line() &&;

 private:
  void separate();          // a comma before every value of a container but its first
  Json& place(Json value);  // into the tree: the value's place in it
  void open(char bracket);  // of an object or an array
  void close(char bracket);
  std::string text_;
  bool first_ = true;  // nothing in the innermost open container yet
  Json* tree_ = nullptr;
  std::vector<Json*> open_;  // the tree's open containers, innermost last
  std::string key_;          // of the member whose value comes next
};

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
