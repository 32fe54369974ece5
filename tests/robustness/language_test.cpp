// Both programs on generated key scripts, F1 among the keys, in Russian and
// in English: the two forms must ask the same questions with the same
// numbers, so the numbers of the transcript and of the printer bytes come
// in the same order, the transcript has as many rows, and the run ends with
// the same status and the same refused-answer reports.
//
// ROBUSTNESS_SEED (default 20261222) and ROBUSTNESS_LANGUAGE_SCRIPTS
// (default 2000 per program) choose the scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "dialogue/console/printer_channel.h"
#include "dialogue/text/cp866.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"
#include "tests/robustness/key_scripts.h"
#include "tests/robustness/script_maker.h"
#include "tests/support/memory_printer_port.h"
#include "tests/support/scripted_run.h"

namespace robustness {
namespace {

std::vector<std::string> numbersOf(const std::string& text) {
  static const std::regex number("[0-9]+(\\.[0-9]+)?(E[-+][0-9]+)?");
  std::vector<std::string> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    numbers.push_back(it->str());
  return numbers;
}

std::string firstDifferentNumber(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b) {
  const auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return "number " + std::to_string(ai - a.begin()) + ": " + (ai != a.end() ? *ai : "(none)") +
         " against " + (bi != b.end() ? *bi : "(none)");
}

void compareLanguages(const dialogue::ProgramIdentity& identity, dialogue::ProgramBody body,
                      ScriptProfile profile, const char* name) {
  profile.helpKeys = true;
  const char* seedText = std::getenv("ROBUSTNESS_SEED");
  const char* countText = std::getenv("ROBUSTNESS_LANGUAGE_SCRIPTS");
  const std::uint64_t seed =
      seedText && *seedText ? std::strtoull(seedText, nullptr, 10) : 20261222;
  const std::uint64_t scripts =
      countText && *countText ? std::strtoull(countText, nullptr, 10) : 2000;
  int failures = 0;
  int printed = 0;
  for (std::uint64_t i = 0; i < scripts && failures < 5; ++i) {
    const std::string keys = ScriptMaker(profile, seed * 7919 + i).script();
    const auto ru = dialogue::runScripted(identity, body, keys, false, dialogue::Language::russian);
    const auto en = dialogue::runScripted(identity, body, keys, false, dialogue::Language::english);
    const auto count = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    std::string fault;
    if (ru.status != en.status) {
      fault = "status " + std::to_string(ru.status) + " against " + std::to_string(en.status);
    } else if (count(ru.transcript) != count(en.transcript)) {
      fault = "rows " + std::to_string(count(ru.transcript)) + " against " +
              std::to_string(count(en.transcript));
    } else if (numbersOf(ru.transcript) != numbersOf(en.transcript)) {
      fault =
          "transcript " + firstDifferentNumber(numbersOf(ru.transcript), numbersOf(en.transcript));
    } else if (numbersOf(dialogue::cp866ToUtf8(ru.printer)) !=
               numbersOf(dialogue::cp866ToUtf8(en.printer))) {
      fault = "printer " + firstDifferentNumber(numbersOf(dialogue::cp866ToUtf8(ru.printer)),
                                                numbersOf(dialogue::cp866ToUtf8(en.printer)));
    } else if (ru.refusals != en.refusals) {
      fault = "refused answers";
    }
    printed += !en.printer.empty();
    if (!fault.empty()) {
      ADD_FAILURE() << name << " script " << i << " of seed " << seed << ": " << fault;
      ++failures;
    }
  }
  EXPECT_GT(printed, static_cast<int>(scripts / 50)) << name;
}

TEST(LanguageForms, ReflSameNumbersRowsAndStatusInBothLanguages) {
  compareLanguages(refl::reflIdentity(), refl::runReflector, reflProfile(), "refl");
}

TEST(LanguageForms, RectSameNumbersRowsAndStatusInBothLanguages) {
  compareLanguages(rect::rectIdentity(), rect::runRect, rectProfile(), "rect");
}

// A printer that fails at each write of the default report in turn: the
// fatal stop ends both forms at the same address with the same status.
TEST(LanguageForms, PrinterFailuresStopAtTheSameAddressInBothLanguages) {
  const struct {
    const dialogue::ProgramIdentity& identity;
    dialogue::ProgramBody body;
    std::string keys;
  } programs[] = {{refl::reflIdentity(), refl::runReflector, reflDefaultReport()},
                  {rect::rectIdentity(), rect::runRect, rectDefaultReport()}};
  for (const auto& program : programs) {
    int stops = 0;
    for (int failAfter = 0; failAfter < 200; ++failAfter) {
      std::string lastLine[2];
      int status[2] = {0, 0};
      for (const auto language : {dialogue::Language::russian, dialogue::Language::english}) {
        std::string bytes;
        const auto run = dialogue::runScripted(
            program.identity, program.body, program.keys,
            std::make_unique<dialogue::MemoryPrinterPort>(
                bytes, dialogue::PrinterStatus::ok, failAfter, dialogue::PrinterStatus::outOfPaper),
            false, language);
        const std::size_t at = run.transcript.find("Out of paper in module");
        const int side = language == dialogue::Language::english;
        if (at != std::string::npos)
          lastLine[side] = run.transcript.substr(at, run.transcript.find('\n', at) - at);
        status[side] = run.status;
      }
      EXPECT_EQ(status[0], status[1]) << program.identity.name << " write " << failAfter;
      EXPECT_EQ(lastLine[0], lastLine[1]) << program.identity.name << " write " << failAfter;
      if (lastLine[0].empty()) break;  // the report has fewer writes
      ++stops;
    }
    EXPECT_GT(stops, 10) << program.identity.name;
  }
}

}  // namespace
}  // namespace robustness
