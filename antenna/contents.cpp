// The contents screen: the library's title, the two programs and the end.
// The answer is resolved by the thresholds 1.5 and 2.5, as the programs'
// own three-way menus are, and the next showing offers it again.
#include "contents.h"

#include <string>

#include "cp866.h"
#include "numeric_prompt.h"
#include "rect_program.h"
#include "reflector.h"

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

// The title page and the contents; returns the answer.
float showContents(dialogue::TextScreen& screen, float offered) {
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  for (int i = 1; i <= 3; ++i) blank(screen);
  line(screen, kStarLine);
  blank(screen);
  at(screen, 13, "ВУЗ.   КАФЕДРА  ЭЛС И П."_cp);
  blank(screen);
  at(screen, 13, "БИБЛИОТЕКА УЧЕБНЫХ ПРОГРАММ"_cp);
  at(screen, 13, "ПО РАСЧЕТУ НАПРАВЛЕННЫХ СВОЙСТВ АНТЕНН."_cp);
  blank(screen);
  line(screen, kStarLine);
  blank(screen);
  at(screen, 16, "О Г Л А В Л Е Н И Е"_cp);
  blank(screen);
  line(screen, " 1. REFL - ПАРАБОЛИЧЕСКАЯ АНТЕННА С СИНФАЗНЫМ ОСЕСИММЕТРИЧНЫМ РАСКРЫВОМ."_cp);
  line(screen, " 2. RECT - ПЛОСКИЙ ПРЯМОУГОЛЬНЫЙ РАСКРЫВ С КВАДРАТИЧНОЙ ФАЗОВОЙ ОШИБКОЙ."_cp);
  line(screen, " 3. ЗАКОНЧИТЬ РАБОТУ С БИБЛИОТЕКОЙ."_cp);
  blank(screen);
  screen.printText("ВАШЕ РЕШЕНИЕ ( 1, 2 ИЛИ 3 ):   "_cp);
  return dialogue::promptNumber(screen, offered, 1, 3);
}

void farewell(dialogue::TextScreen& screen) {
  blank(screen);
  line(screen, kStarLine);
  blank(screen);
  line(screen, "      РАБОТА С БИБЛИОТЕКОЙ ЗАКОНЧЕНА."_cp);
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
    if (choice > 2.5f) break;
    if (choice > 1.5f)
      runProgram(session, rect::rectIdentity(), programs.rect);
    else
      runProgram(session, refl::reflIdentity(), programs.refl);
  }
  farewell(screen);
}

}  // namespace antenna
