#include "results/output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "results/parameters.h"

namespace results {

Json orNull(const std::optional<float>& value) { return value ? Json(*value) : Json(nullptr); }

std::string jsonLine(const Json& object) {
  // Invalid UTF-8 in a text (a file name) is replaced, never a throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

void JsonText::separate() {
  if (!first_) text_ += ',';
  first_ = false;
}

Json& JsonText::place(Json value) {
  if (open_.empty()) return *tree_ = std::move(value);
  Json& container = *open_.back();
  if (container.is_array()) {
    container.push_back(std::move(value));
    return container.back();
  }
  return container[key_] = std::move(value);
}

void JsonText::key(std::string_view name) {
  if (tree_) {
    key_ = name;
    return;
  }
  separate();
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  });
  if (plain) {
    text_ += '"';
    text_ += name;
    text_ += '"';
  } else {
    text_ += Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  text_ += ':';
  first_ = true;  // the value that follows takes no comma
}

void JsonText::number(float value) {
  if (tree_) {
    place(Json(value));
    return;
  }
  separate();
  if (!std::isfinite(value)) {
    text_ += "null";
    return;
  }
  // The digits of Json's own dump.
  std::array<char, 64> digits{};
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void JsonText::value(const Json& value) {
  if (tree_) {
    place(value);
    return;
  }
  if (value.is_number_float()) return number(value.get<float>());
  separate();
  text_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonText::open(char bracket) {
  if (tree_) {
    open_.push_back(&place(bracket == '{' ? Json::object() : Json::array()));
    return;
  }
  separate();
  text_ += bracket;
  first_ = true;
}

void JsonText::close(char bracket) {
  if (tree_) {
    open_.pop_back();
    return;
  }
  text_ += bracket;
  first_ = false;
}

void JsonText::beginObject() { open('{'); }
void JsonText::endObject() { close('}'); }
void JsonText::beginArray() { open('['); }
void JsonText::endArray() { close(']'); }

void JsonText::numbers(std::initializer_list<std::pair<std::string_view, float>> members) {
  // Each member in its place among the keys: a few members, a few passes.
  beginObject();
  const std::pair<std::string_view, float>* last = nullptr;
  for (std::size_t written = 0; written < members.size(); ++written) {
    const std::pair<std::string_view, float>* next = nullptr;
    for (const auto& member : members)
      if ((!last || member.first > last->first) && (!next || member.first < next->first))
        next = &member;
    if (!next) break;  // two members of one key: the first stays
    key(next->first);
    number(next->second);
    last = next;
  }
  endObject();
}

std::string JsonText::line() && {
  text_ += '\n';
  return std::move(text_);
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
