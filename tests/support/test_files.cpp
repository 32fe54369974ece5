#include "tests/support/test_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dialogue/text/cp866.h"

namespace test_support {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string printerText(std::string_view bytes, std::string* badLineEnd) {
  std::string lf;
  auto bad = [&](const char* what, std::size_t at) {
    if (badLineEnd != nullptr) *badLineEnd = what + std::to_string(at);
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        lf += '\n';
        ++i;
      } else {
        bad("a CR without LF at byte ", i);
      }
    } else if (c == '\n') {
      bad("a LF without CR at byte ", i);
    } else {
      lf += c;
    }
  }
  return dialogue::cp866ToUtf8(lf);
}

std::optional<std::string> printerBytes(std::string_view text) {
  const std::optional<std::string> bytes = dialogue::utf8ToCp866(text);
  if (!bytes) return std::nullopt;
  std::string out;
  for (const char c : *bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string firstDifference(std::string_view expected, std::string_view actual) {
  std::istringstream e{std::string(expected)}, a{std::string(actual)};
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, el));
    const bool moreA = static_cast<bool>(std::getline(a, al));
    if (!moreE && !moreA) return "the texts differ only in the last line end";
    if (!moreE || !moreA || el != al)
      return "line " + std::to_string(line) + "\n  expected: [" + (moreE ? el : "<end>") +
             "]\n  actual:   [" + (moreA ? al : "<end>") + "]";
  }
}

void writeDraft(const char* variable, const std::string& name, const std::string& transcript,
                const std::string& printed) {
  const char* dir = std::getenv(variable);
  if (dir == nullptr) return;
  const std::filesystem::path folder = dir;
  std::ofstream(folder / (name + ".transcript"), std::ios::binary) << transcript;
  if (!printed.empty())
    std::ofstream(folder / (name + ".printer"), std::ios::binary) << printerText(printed);
}

std::string floatText(float value) {
  char buffer[32];
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

}  // namespace test_support
