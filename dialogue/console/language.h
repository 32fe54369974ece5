// The language of a run's screens and reports, chosen once when the run
// starts: Russian, the form of the original programs, or English.
#pragma once

#include <optional>
#include <string_view>

namespace dialogue {

enum class Language { russian, english };

// "ru" or "en"; anything else is no language.
constexpr std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ru") return Language::russian;
  if (name == "en") return Language::english;
  return std::nullopt;
}

// A text in both languages, Russian first.
template <typename Text>
struct Bilingual {
  Text russian;
  Text english;
  constexpr const Text& in(Language language) const {
    return language == Language::english ? english : russian;
  }
};

// How a text stands in its row: an answer follows it, or not.
enum class TextFit { rest, answer };

// One row of a program's table of texts.
struct TextEntry {
  std::string_view name;
  Bilingual<std::string_view> text;
  TextFit fit;
};

}  // namespace dialogue
