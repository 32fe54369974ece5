#include "rect/rect_texts.h"

#include <iterator>

namespace rect {

namespace {

using dialogue::HelpTopic;

// What each question asks, by Help; rows of at most 78 columns.
constexpr dialogue::Bilingual<HelpTopic> kHelp[] = {
    {{"РАЗМЕР РАСКРЫВА В ЭТОЙ ПЛОСКОСТИ, ДЕЛЕННЫЙ НА ДЛИНУ ВОЛНЫ.\n"
      "БЕЗРАЗМЕРНОЕ ЧИСЛО; ЧЕМ ОНО БОЛЬШЕ, ТЕМ УЖЕ Д.Н.\n"
      "ЗНАЧЕНИЕ ПРИ ПУСКЕ: 10 ДЛИН ВОЛНЫ."_cp},
     {"THE SIZE OF THE APERTURE IN THIS PLANE OVER THE WAVELENGTH, A PLAIN\n"
      "NUMBER; THE LARGER IT IS, THE NARROWER THE PATTERN.\n"
      "THE START-UP VALUE IS 10 WAVELENGTHS."_cp}},
    {{"АМПЛИТУДНОЕ РАСПРЕДЕЛЕНИЕ F(R) ПО РАСКРЫВУ, R ОТ 0 (ЦЕНТР) ДО 1 (КРАЙ):\n"
      " 1 - 1 - (1-DELTA)*R^M (ПРИ DELTA = 1 - РАВНОМЕРНОЕ, ПРИ ПУСКЕ);\n"
      " 2 - DELTA + (1-DELTA)*COS(PI/2*R)^M;\n"
      " 3 - ТАБЛИЦА ИЗ 11 ЗНАЧЕНИЙ ПРИ R = 0, 0.1, ..., 1."_cp},
     {"THE AMPLITUDE DISTRIBUTION F(R), R FROM 0 (THE CENTRE) TO 1 (THE EDGE):\n"
      " 1 - 1 - (1-DELTA)*R^M (WITH DELTA = 1 UNIFORM, AT START-UP);\n"
      " 2 - DELTA + (1-DELTA)*COS(PI/2*R)^M;\n"
      " 3 - A TABLE OF 11 VALUES AT R = 0, 0.1, ..., 1."_cp}},
    {{"ПЬЕДЕСТАЛ DELTA: УРОВЕНЬ РАСПРЕДЕЛЕНИЯ НА КРАЮ РАСКРЫВА (В ЦЕНТРЕ 1).\n"
      "1 - РАВНОМЕРНОЕ РАСПРЕДЕЛЕНИЕ (ЗНАЧЕНИЕ ПРИ ПУСКЕ), 0 - НУЛЬ НА КРАЮ."_cp},
     {"THE PEDESTAL DELTA: THE LEVEL OF THE DISTRIBUTION AT THE EDGE (1 AT THE\n"
      "CENTRE). 1 IS UNIFORM (THE START-UP VALUE), 0 FALLS TO ZERO AT THE EDGE."_cp}},
    {{"СТЕПЕНЬ M РАСПРЕДЕЛЕНИЯ: ЧЕМ БОЛЬШЕ M, ТЕМ БЫСТРЕЕ СПАД К КРАЮ.\n"
      "ЗНАЧЕНИЕ ПРИ ПУСКЕ: 1."_cp},
     {"THE EXPONENT M OF THE DISTRIBUTION: THE LARGER M, THE FASTER IT FALLS\n"
      "TOWARDS THE EDGE. THE START-UP VALUE IS 1."_cp}},
    {{"ЗНАЧЕНИЕ РАСПРЕДЕЛЕНИЯ F ПРИ ЭТОМ R, В ЛЮБЫХ ЕДИНИЦАХ: ТАБЛИЦА\n"
      "ДЕЛИТСЯ НА СВОЕ НАИБОЛЬШЕЕ ЗНАЧЕНИЕ. В СКОБКАХ - ПРЕЖНЕЕ ЗНАЧЕНИЕ."_cp},
     {"THE DISTRIBUTION F AT THIS R, IN ANY UNIT: THE TABLE IS DIVIDED BY ITS\n"
      "LARGEST VALUE. IN BRACKETS THE VALUE GIVEN BEFORE."_cp}},
    {{"КВАДРАТИЧНАЯ ФАЗОВАЯ ОШИБКА НА КРАЮ РАСКРЫВА, В ГРАДУСАХ: ФАЗА ПОЛЯ\n"
      "РАСТЕТ КАК R^2 ОТ 0 В ЦЕНТРЕ. 0 - СИНФАЗНЫЙ РАСКРЫВ (ПРИ ПУСКЕ);\n"
      "360 - ЦЕЛЫЙ ПЕРИОД НА КРАЮ."_cp},
     {"THE QUADRATIC PHASE ERROR AT THE APERTURE EDGE, IN DEGREES: THE FIELD'S\n"
      "PHASE GROWS AS R^2 FROM 0 AT THE CENTRE. 0 IS IN PHASE (AT START-UP);\n"
      "360 IS A WHOLE TURN AT THE EDGE."_cp}},
    {{"ЧТО ДАЛЬШЕ:\n"
      " 1 - РАССЧИТАТЬ Д.Н. В ПЛОСКОСТЯХ E И H (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НОВЫЙ ВАРИАНТ: ВВЕСТИ ИСХОДНЫЕ ДАННЫЕ СНОВА."_cp},
     {"WHAT NEXT:\n"
      " 1 - COMPUTE THE PATTERNS IN THE E AND H PLANES (THE START-UP VALUE);\n"
      " 2 - A NEW VARIANT: THE INPUT DATA AGAIN."_cp}},
    {{"ШАГ ПО УГЛУ В ТАБЛИЦЕ Д.Н.:\n"
      " 1 - АВТОМАТИЧЕСКИЙ, 10 ГРАДУСОВ, ДЕЛЕННЫЕ НА РАЗМЕР (ПРИ ПУСКЕ);\n"
      " 2 - ПРИНУДИТЕЛЬНЫЙ: ШАГ БУДЕТ ЗАПРОШЕН."_cp},
     {"THE ANGLE STEP OF THE PATTERN TABLE:\n"
      " 1 - AUTOMATIC, 10 DEGREES OVER THE SIZE (AT START-UP);\n"
      " 2 - FORCED: THE STEP IS ASKED FOR."_cp}},
    {{"ШАГ ПО УГЛУ В ТАБЛИЦЕ Д.Н., В ГРАДУСАХ. ГРАНИЦЫ ЗАВИСЯТ ОТ РАЗМЕРА\n"
      "РАСКРЫВА. В СКОБКАХ - ПРЕЖНИЙ ШАГ."_cp},
     {"THE ANGLE STEP OF THE PATTERN TABLE, IN DEGREES. THE BOUNDS FOLLOW THE\n"
      "APERTURE SIZE. IN BRACKETS THE STEP BEFORE."_cp}},
    {{"ЧТО ДАЛЬШЕ:\n"
      " 1 - ПРОДОЛЖИТЬ РАБОТУ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - ПОКАЗАТЬ ЭТУ Д.Н. ЕЩЕ РАЗ;\n"
      " 3 - ЗАКОНЧИТЬ РАБОТУ."_cp},
     {"WHAT NEXT:\n"
      " 1 - GO ON (THE START-UP VALUE);\n"
      " 2 - SHOW THIS PATTERN AGAIN;\n"
      " 3 - END THE WORK."_cp}},
    {{"ЧТО ДАЛЬШЕ:\n"
      " 1 - ИЗМЕНИТЬ ИСХОДНЫЕ ДАННЫЕ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НАПЕЧАТАТЬ ОТЧЕТ (ПО ЛИСТУ НА ПЛОСКОСТЬ);\n"
      " 3 - ЗАКОНЧИТЬ РАБОТУ."_cp},
     {"WHAT NEXT:\n"
      " 1 - CHANGE THE INPUT DATA (THE START-UP VALUE);\n"
      " 2 - PRINT THE REPORT (A SHEET FOR EACH PLANE);\n"
      " 3 - END THE WORK."_cp}},
    {{"ПЕЧАТЬ ОТЧЕТА:\n"
      " 1 - ПЕЧАТАТЬ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НЕ ПЕЧАТАТЬ."_cp},
     {"PRINTING THE REPORT:\n"
      " 1 - PRINT (THE START-UP VALUE);\n"
      " 2 - DO NOT PRINT."_cp}},
    {{"ЛИСТ ПЛОСКОСТИ E НАПЕЧАТАН. ВСТАВЬТЕ В ПРИНТЕР НОВЫЙ ЛИСТ, ЗАТЕМ:\n"
      " 1 - ПЕЧАТАТЬ ЛИСТ ПЛОСКОСТИ H (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НЕ ПЕЧАТАТЬ ЕГО."_cp},
     {"THE SHEET OF THE E PLANE IS PRINTED. PUT A NEW SHEET INTO THE PRINTER:\n"
      " 1 - PRINT THE SHEET OF THE H PLANE (THE START-UP VALUE);\n"
      " 2 - DO NOT PRINT IT."_cp}},
};

}  // namespace

static_assert(std::size(kHelp) == kHelpCount);

const dialogue::HelpTopic& helpTopic(dialogue::Language language, Help id) {
  return kHelp[static_cast<std::size_t>(id)].in(language);
}

}  // namespace rect
