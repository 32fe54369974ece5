#include "dialogue/console/help_screen.h"

#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"

namespace dialogue {

using namespace literals;

namespace {

struct HelpFrame {
  std::string_view title;
  std::string_view pause;  // the topic of a pause
  std::string_view bounds;
  std::string_view boundsAnd;
  std::string_view keepsValue;
  std::string_view keys;
  std::string_view back;
};

constexpr Bilingual<HelpFrame> kFrame{
    {
        "                                  П О М О Щ Ь"_cp,
        "ПРОГРАММА ЖДЕТ НАЖАТИЯ КЛАВИШИ <BK>, ЧТОБЫ ПРОДОЛЖИТЬ РАБОТУ."_cp,
        "ДОПУСТИМЫ ЧИСЛА ОТ"_cp,
        " ДО"_cp,
        "<BK> БЕЗ ЧИСЛА ОСТАВЛЯЕТ ЗНАЧЕНИЕ В СКОБКАХ: ["_cp,
        "КЛАВИШИ СТРОКИ ВВОДА:\n"
        " ВЛЕВО, ВПРАВО, HOME, END - КУРСОР; CTRL+ВЛЕВО, CTRL+ВПРАВО - ПО СЛОВАМ\n"
        " BACKSPACE, DELETE - СТЕРЕТЬ ЗНАК; CTRL+END - СТЕРЕТЬ ДО КОНЦА СТРОКИ\n"
        " ESC - СТЕРЕТЬ СТРОКУ; INSERT - ВСТАВКА ИЛИ ЗАМЕНА; TAB - ПРОБЕЛЫ\n"
        " <BK> - ВВОД; CTRL+C - ПРЕРВАТЬ ПРОГРАММУ; F1 - ЭТА ПОМОЩЬ"_cp,
        "ДЛЯ ВОЗВРАТА НАЖМИТЕ ЛЮБУЮ КЛАВИШУ."_cp,
    },
    {
        "                                    H E L P"_cp,
        "THE PROGRAM WAITS FOR THE <ENTER> KEY TO GO ON."_cp,
        "A NUMBER FROM"_cp,
        " TO"_cp,
        "<ENTER> WITHOUT A NUMBER KEEPS THE VALUE IN BRACKETS: ["_cp,
        "KEYS OF THE INPUT LINE:\n"
        " LEFT, RIGHT, HOME, END - THE CURSOR; CTRL+LEFT, CTRL+RIGHT - BY WORDS\n"
        " BACKSPACE, DELETE - ERASE A CHARACTER; CTRL+END - ERASE TO THE END\n"
        " ESC - ERASE THE LINE; INSERT - INSERT OR OVERWRITE; TAB - BLANKS\n"
        " <ENTER> - TAKE THE ANSWER; CTRL+C - END THE PROGRAM; F1 - THIS HELP"_cp,
        "PRESS ANY KEY TO RETURN."_cp,
    },
};

}  // namespace

std::string helpScreenText(Language language, const HelpTopic* topic, const HelpBounds* bounds) {
  const HelpFrame& frame = kFrame.in(language);
  std::string text(frame.title);
  text += "\n\n";
  text += topic ? topic->text : frame.pause;
  text += "\n\n";
  if (bounds) {
    text += std::string(frame.bounds) + " " + boundText(bounds->lower) +
            std::string(frame.boundsAnd) + " " + boundText(bounds->upper) + "\n";
    text += std::string(frame.keepsValue) + std::string(bounds->shownValue) + " ]\n\n";
  }
  text += frame.keys;
  text += "\n\n";
  text += frame.back;
  return text;
}

}  // namespace dialogue
