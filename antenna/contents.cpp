// The contents screen: the library's title, the two programs, the end and
// the other language. The answer is resolved by the thresholds 1.5, 2.5 and
// 3.5, as the programs' own menus are, and the next showing offers it again
// (after a change of language, the first program).
#include "antenna/contents.h"

#include <string>

#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"

namespace antenna {

using namespace dialogue::literals;

namespace {

void line(dialogue::TextScreen& screen, std::string_view text) { screen.printText(text, true); }

void blank(dialogue::TextScreen& screen) { screen.printText(""_cp, true); }

void at(dialogue::TextScreen& screen, int column, std::string_view text) {
  screen.moveToColumn(column);
  line(screen, text);
}

const std::string kStarLine(76, '*');

struct ContentsTexts {
  std::string_view university, library1, library2, contents, refl, rect, end, otherLanguage, choice,
      farewell;
  dialogue::HelpTopic help;
};

constexpr dialogue::Bilingual<ContentsTexts> kTexts{
    {"ВУЗ.   КАФЕДРА  ЭЛС И П."_cp,
     "БИБЛИОТЕКА УЧЕБНЫХ ПРОГРАММ"_cp,
     "ПО РАСЧЕТУ НАПРАВЛЕННЫХ СВОЙСТВ АНТЕНН."_cp,
     "О Г Л А В Л Е Н И Е"_cp,
     " 1. REFL - ПАРАБОЛИЧЕСКАЯ АНТЕННА С СИНФАЗНЫМ ОСЕСИММЕТРИЧНЫМ РАСКРЫВОМ."_cp,
     " 2. RECT - ПЛОСКИЙ ПРЯМОУГОЛЬНЫЙ РАСКРЫВ С КВАДРАТИЧНОЙ ФАЗОВОЙ ОШИБКОЙ."_cp,
     " 3. ЗАКОНЧИТЬ РАБОТУ С БИБЛИОТЕКОЙ."_cp,
     " 4. IN ENGLISH (НА АНГЛИЙСКОМ ЯЗЫКЕ)."_cp,
     "ВАШЕ РЕШЕНИЕ ( 1, 2, 3 ИЛИ 4 ):   "_cp,
     "      РАБОТА С БИБЛИОТЕКОЙ ЗАКОНЧЕНА."_cp,
     {"ОГЛАВЛЕНИЕ БИБЛИОТЕКИ:\n"
      " 1 - ПРОГРАММА REFL, ПАРАБОЛИЧЕСКАЯ АНТЕННА (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - ПРОГРАММА RECT, ПРЯМОУГОЛЬНЫЙ РАСКРЫВ;\n"
      " 3 - ЗАКОНЧИТЬ РАБОТУ С БИБЛИОТЕКОЙ;\n"
      " 4 - ВСЕ ЭКРАНЫ И ОТЧЕТЫ НА АНГЛИЙСКОМ ЯЗЫКЕ.\n"
      "ПОСЛЕ ПРОГРАММЫ ОГЛАВЛЕНИЕ ПОЯВЛЯЕТСЯ СНОВА."_cp}},
    {"UNIVERSITY, DEPARTMENT"_cp,
     "A LIBRARY OF TEACHING PROGRAMS"_cp,
     "ON THE DIRECTIONAL PROPERTIES OF ANTENNAS."_cp,
     "C O N T E N T S"_cp,
     " 1. REFL - A PARABOLIC ANTENNA WITH AN IN-PHASE AXISYMMETRIC APERTURE."_cp,
     " 2. RECT - A FLAT RECTANGULAR APERTURE WITH A QUADRATIC PHASE ERROR."_cp,
     " 3. END THE WORK WITH THE LIBRARY."_cp,
     " 4. ПО-РУССКИ (IN RUSSIAN)."_cp,
     "YOUR CHOICE ( 1, 2, 3 OR 4 ):     "_cp,
     "      THE WORK WITH THE LIBRARY HAS ENDED."_cp,
     {"THE CONTENTS OF THE LIBRARY:\n"
      " 1 - THE PROGRAM REFL, A PARABOLIC ANTENNA (THE START-UP VALUE);\n"
      " 2 - THE PROGRAM RECT, A RECTANGULAR APERTURE;\n"
      " 3 - END THE WORK WITH THE LIBRARY;\n"
      " 4 - EVERY SCREEN AND REPORT IN RUSSIAN.\n"
      "AFTER A PROGRAM THE CONTENTS COME BACK."_cp}},
};

// The title page and the contents; returns the answer.
float showContents(dialogue::TextScreen& screen, float offered) {
  const ContentsTexts& t = kTexts.in(screen.language());
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  for (int i = 1; i <= 3; ++i) blank(screen);
  line(screen, kStarLine);
  blank(screen);
  at(screen, 13, t.university);
  blank(screen);
  at(screen, 13, t.library1);
  at(screen, 13, t.library2);
  blank(screen);
  line(screen, kStarLine);
  blank(screen);
  at(screen, 16, t.contents);
  blank(screen);
  line(screen, t.refl);
  line(screen, t.rect);
  line(screen, t.end);
  line(screen, t.otherLanguage);
  blank(screen);
  screen.printText(t.choice);
  return dialogue::promptNumber(screen, offered, 1, 4, &t.help);
}

void farewell(dialogue::TextScreen& screen) {
  blank(screen);
  line(screen, kStarLine);
  blank(screen);
  line(screen, kTexts.in(screen.language()).farewell);
  blank(screen);
  line(screen, kStarLine);
  blank(screen);
}

// One program of the library on this session: a fatal stop or a refused
// answer while it runs names it.
void runProgram(dialogue::Session& session, const dialogue::ProgramIdentity& identity,
                const dialogue::ProgramBody& body) {
  session.setIdentity(identity);
  body(session);
  session.setIdentity(antennaIdentity());
}

}  // namespace

const dialogue::ProgramIdentity& antennaIdentity() {
  static const dialogue::ProgramIdentity identity{
      "ANTENNA",
      "1.0.0",
      "the table of contents of the teaching library: REFL and RECT",
      {"contents.cpp"}};
  return identity;
}

void runContents(dialogue::Session& session) {
  runContentsWith(session, {refl::runReflector, rect::runRect});
}

void runContentsWith(dialogue::Session& session, const LibraryPrograms& programs) {
  dialogue::TextScreen& screen = session.screen();
  float choice = 1;
  for (;;) {
    choice = showContents(screen, choice);
    if (choice > 3.5f) {
      screen.setLanguage(screen.language() == dialogue::Language::russian
                             ? dialogue::Language::english
                             : dialogue::Language::russian);
      choice = 1;
      continue;
    }
    if (choice > 2.5f) break;
    if (choice > 1.5f)
      runProgram(session, rect::rectIdentity(), programs.rect);
    else
      runProgram(session, refl::reflIdentity(), programs.refl);
  }
  farewell(screen);
}

}  // namespace antenna
