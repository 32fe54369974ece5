// Whole runs of the table of contents through the scripted console. The
// contents screen is written out here line by line; what a chosen program
// shows between two contents screens is that program's own default road,
// whose expected transcript lives with the program's scenarios. A clearing
// writes the rows in use and a form feed line, so the programs' start-up and
// the contents coming back after a farewell each add one form feed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "antenna/contents.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_files.h"

namespace antenna {
namespace {

using test_support::readFile;

const std::string kStars(76, '*');

// The contents screen down to the answered prompt; `prompt` is the prompt
// and the answer as the row shows them.
std::string contents(const std::string& prompt) {
  return "\n\n\n" + kStars +
         "\n"
         "\n"
         "            ВУЗ.   КАФЕДРА  ЭЛС И П.\n"
         "\n"
         "            БИБЛИОТЕКА УЧЕБНЫХ ПРОГРАММ\n"
         "            ПО РАСЧЕТУ НАПРАВЛЕННЫХ СВОЙСТВ АНТЕНН.\n"
         "\n" +
         kStars +
         "\n"
         "\n"
         "               О Г Л А В Л Е Н И Е\n"
         "\n"
         " 1. REFL - ПАРАБОЛИЧЕСКАЯ АНТЕННА С СИНФАЗНЫМ ОСЕСИММЕТРИЧНЫМ РАСКРЫВОМ.\n"
         " 2. RECT - ПЛОСКИЙ ПРЯМОУГОЛЬНЫЙ РАСКРЫВ С КВАДРАТИЧНОЙ ФАЗОВОЙ ОШИБКОЙ.\n"
         " 3. ЗАКОНЧИТЬ РАБОТУ С БИБЛИОТЕКОЙ.\n"
         " 4. IN ENGLISH (НА АНГЛИЙСКОМ ЯЗЫКЕ).\n"
         "\n"
         "ВАШЕ РЕШЕНИЕ ( 1, 2, 3 ИЛИ 4 ):    " +
         prompt + "\n";
}

// The same in English.
std::string englishContents(const std::string& prompt) {
  return "\n\n\n" + kStars +
         "\n"
         "\n"
         "            UNIVERSITY, DEPARTMENT\n"
         "\n"
         "            A LIBRARY OF TEACHING PROGRAMS\n"
         "            ON THE DIRECTIONAL PROPERTIES OF ANTENNAS.\n"
         "\n" +
         kStars +
         "\n"
         "\n"
         "               C O N T E N T S\n"
         "\n"
         " 1. REFL - A PARABOLIC ANTENNA WITH AN IN-PHASE AXISYMMETRIC APERTURE.\n"
         " 2. RECT - A FLAT RECTANGULAR APERTURE WITH A QUADRATIC PHASE ERROR.\n"
         " 3. END THE WORK WITH THE LIBRARY.\n"
         " 4. ПО-РУССКИ (IN RUSSIAN).\n"
         "\n"
         "YOUR CHOICE ( 1, 2, 3 OR 4 ):      " +
         prompt + "\n";
}

// The farewell of the library; the blank row under its last line of stars
// holds nothing and is left out of the final screen.
const std::string kFarewell =
    "\n" + kStars + "\n\n      РАБОТА С БИБЛИОТЕКОЙ ЗАКОНЧЕНА.\n\n" + kStars + "\n";

struct Road {
  const char* program;
  const std::filesystem::path scenarios;
  const char* choice;  // the prompt row of the first contents screen
  const char* keys;    // typed before the choice
  const char* again;   // the prompt row of the contents after the farewell
  const char* refusals;
};

TEST(Contents, EachProgramRunsAndTheContentsComeBack) {
  for (const Road& road :
       {Road{"refl", REFL_SCENARIO_DIR, "[ 1 ] ? 1", "1\n", "[ 1 ] ? 3", ""},
        // A refused answer at the contents: the prompt again over the old one.
        Road{"rect", RECT_SCENARIO_DIR, "[ 1 ] ? 2", "2,5\n2\n", "[ 2 ] ? 3",
             "antenna: answer 1 \"2,5\" refused: a number from 1 to 4 is asked for\n"}}) {
    SCOPED_TRACE(road.program);
    const std::string programKeys = readFile(road.scenarios / "default_road.keys");
    ASSERT_FALSE(programKeys.empty());
    const dialogue::ScriptedResult run =
        dialogue::runScripted(antennaIdentity(), runContents, road.keys + programKeys + "3\n");
    EXPECT_EQ(run.status, dialogue::kExitFarewell);
    EXPECT_EQ(run.transcript, contents(road.choice) + "\f\n" +
                                  readFile(road.scenarios / "default_road.transcript") + "\f\n" +
                                  contents(road.again) + kFarewell);
    EXPECT_EQ(run.refusals, road.refusals);
    EXPECT_FALSE(run.printer.empty());
  }
}

// Item 4 changes the language of the contents and of the programs chosen
// after it, in both directions, and offers the first program.
TEST(Contents, TheOtherLanguageIsOneMoreItem) {
  const std::string reflKeys =
      readFile(std::filesystem::path(REFL_SCENARIO_DIR) / "english_default_road.keys");
  ASSERT_FALSE(reflKeys.empty());
  const dialogue::ScriptedResult run =
      dialogue::runScripted(antennaIdentity(), runContents, "4\n\n" + reflKeys + "4\n3\n");
  EXPECT_EQ(run.status, dialogue::kExitFarewell);
  EXPECT_EQ(
      run.transcript,
      contents("[ 1 ] ? 4") + "\f\n" + englishContents("[ 1 ] ?") + "\f\n" +
          readFile(std::filesystem::path(REFL_SCENARIO_DIR) / "english_default_road.transcript") +
          "\f\n" + englishContents("[ 1 ] ? 4") + "\f\n" + contents("[ 1 ] ? 3") + kFarewell);
}

// While a program runs, the session is that program's: a refused answer
// names it, and the count of answers goes on over the whole run.
TEST(Contents, TheRunningProgramIsTheOneNamed) {
  const dialogue::ScriptedResult run =
      dialogue::runScripted(antennaIdentity(), runContents, "x\n1\n\n\n1,5\n", true);
  EXPECT_EQ(run.status, dialogue::kExitRefused);
  EXPECT_EQ(run.refusals, "antenna: answer 1 \"x\" refused: a number from 1 to 4 is asked for\n");
  const dialogue::ScriptedResult inside =
      dialogue::runScripted(antennaIdentity(), runContents, "1\n\n\n1,5\n", true);
  EXPECT_EQ(inside.status, dialogue::kExitRefused);
  EXPECT_EQ(inside.refusals,
            "refl: answer 4 \"1,5\" refused: a number from 0 to 0.5 is asked for\n");
}

}  // namespace
}  // namespace antenna
