// The checks of a program's table of texts in both languages: an English
// text that an answer follows is as long as the Russian one, every text
// holds the same numbers in both and fits in a row, and every help screen
// fits on the screen with the same numbers in both languages.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/console/help_screen.h"
#include "dialogue/console/language.h"
#include "dialogue/text/cp866.h"

namespace test_support {

inline std::vector<std::string> numbersIn(std::string_view cp866) {
  const std::string text = dialogue::cp866ToUtf8(cp866);
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  std::vector<std::string> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    numbers.push_back(it->str());
  return numbers;
}

template <typename Entries, typename AnswerFit>
void checkTextTable(const Entries& entries, AnswerFit answer) {
  for (const auto& entry : entries) {
    SCOPED_TRACE(std::string(entry.name));
    const std::string_view russian = entry.text.in(dialogue::Language::russian);
    const std::string_view english = entry.text.in(dialogue::Language::english);
    if (entry.fit == answer) {
      EXPECT_EQ(english.size(), russian.size());
    }
    EXPECT_EQ(numbersIn(english), numbersIn(russian));
    EXPECT_LT(english.size(), 80u);
  }
}

// `topic(language, n)` gives help topic n of `count`.
template <typename Topic>
void checkHelpScreens(std::size_t count, Topic topic) {
  const dialogue::HelpBounds bounds{0.1f, 500, " 10"};
  for (std::size_t n = 0; n < count; ++n) {
    SCOPED_TRACE("help topic " + std::to_string(n));
    std::vector<std::string> numbers[2];
    for (const auto language : {dialogue::Language::russian, dialogue::Language::english}) {
      const std::string text = dialogue::helpScreenText(language, &topic(language, n), &bounds);
      std::size_t rows = 0;
      for (std::size_t begin = 0; begin <= text.size(); ++rows) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        EXPECT_LT(end - begin, 80u) << dialogue::cp866ToUtf8(text.substr(begin, end - begin));
        begin = end + 1;
      }
      EXPECT_LE(rows, 24u);
      numbers[language == dialogue::Language::english] = numbersIn(text);
    }
    EXPECT_EQ(numbers[0], numbers[1]);
  }
}

}  // namespace test_support
