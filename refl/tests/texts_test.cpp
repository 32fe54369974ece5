#include <gtest/gtest.h>

#include "refl/refl_texts.h"
#include "tests/support/text_table_checks.h"

namespace refl {
namespace {

TEST(Texts, EnglishKeepsTheRowsAndNumbersOfTheRussianTexts) {
  test_support::checkTextTable(kTexts, Fit::answer);
}

TEST(Texts, EveryHelpScreenFitsWithTheSameNumbersInBothLanguages) {
  test_support::checkHelpScreens(
      kHelpCount, [](dialogue::Language language, std::size_t n) -> const dialogue::HelpTopic& {
        return helpTopic(language, static_cast<Help>(n));
      });
}

}  // namespace
}  // namespace refl
