#include "refl/refl_texts.h"

#include <iterator>

namespace refl {

namespace {

using dialogue::HelpTopic;

// What each question asks, by Help; rows of at most 78 columns.
constexpr dialogue::Bilingual<HelpTopic> kHelp[] = {
    {{"ОТНОШЕНИЕ R0/ЛЯМБДА: РАДИУС РАСКРЫВА ПАРАБОЛОИДА R0, ДЕЛЕННЫЙ НА ДЛИНУ ВОЛНЫ.\n"
      "БЕЗРАЗМЕРНОЕ ЧИСЛО. ОТ НЕГО ЗАВИСЯТ КНД И ШИРИНА Д.Н.\n"
      "ЗНАЧЕНИЕ ПРИ ПУСКЕ (10) - ЗЕРКАЛО РАДИУСОМ В ДЕСЯТЬ ДЛИН ВОЛНЫ."_cp},
     {"THE RATIO R0/LAMBDA: THE RADIUS R0 OF THE PARABOLOID'S APERTURE OVER THE\n"
      "WAVELENGTH, A PLAIN NUMBER. THE DIRECTIVITY AND THE BEAM WIDTH FOLLOW IT.\n"
      "THE START-UP VALUE (10) IS A MIRROR TEN WAVELENGTHS IN RADIUS."_cp}},
    {{"ОТНОШЕНИЕ R0/F: РАДИУС РАСКРЫВА, ДЕЛЕННЫЙ НА ФОКУСНОЕ РАССТОЯНИЕ.\n"
      "БЕЗРАЗМЕРНОЕ ЧИСЛО; ОНО ЗАДАЕТ ПОЛОВИНУ УГЛА РАСКРЫВА ЗЕРКАЛА\n"
      "(ОНА ПОКАЗЫВАЕТСЯ ПОСЛЕ ОТВЕТА). ЗНАЧЕНИЕ ПРИ ПУСКЕ: 1.3."_cp},
     {"THE RATIO R0/F: THE APERTURE RADIUS OVER THE FOCAL DISTANCE, A PLAIN\n"
      "NUMBER; IT SETS THE HALF OPENING ANGLE OF THE MIRROR (SHOWN AFTER THE\n"
      "ANSWER). THE START-UP VALUE IS 1.3."_cp}},
    {{"ЗАТЕНЕНИЕ: РАДИУС ТЕНИ В ЦЕНТРЕ РАСКРЫВА (ОТ ОБЛУЧАТЕЛЯ И ЕГО\n"
      "ОПОР), ДЕЛЕННЫЙ НА РАДИУС ПАРАБОЛОИДА. 0 - ЗАТЕНЕНИЯ НЕТ\n"
      "(ЗНАЧЕНИЕ ПРИ ПУСКЕ)."_cp},
     {"THE BLOCKAGE: THE RADIUS OF THE SHADOW IN THE CENTRE OF THE APERTURE\n"
      "(THE FEED AND ITS STRUTS) OVER THE PARABOLOID RADIUS. 0 MEANS NO\n"
      "BLOCKAGE (THE START-UP VALUE)."_cp}},
    {{"ВИД Д.Н. ОБЛУЧАТЕЛЯ F(TETA), TETA - УГОЛ ОТ ОСИ ЗЕРКАЛА:\n"
      " 1 - COS(TETA/2) В СТЕПЕНИ M (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - COS(TETA) В СТЕПЕНИ M, НУЛЬ ЗА 90 ГРАДУСАМИ;\n"
      " 3 - ТАБЛИЦА: ЗНАЧЕНИЯ F НАБИРАЮТСЯ ДЛЯ КАЖДОГО УГЛА."_cp},
     {"THE KIND OF FEED PATTERN F(THETA), THETA THE ANGLE OFF THE MIRROR AXIS:\n"
      " 1 - COS(THETA/2) TO THE POWER M (THE START-UP VALUE);\n"
      " 2 - COS(THETA) TO THE POWER M, ZERO BEYOND 90 DEGREES;\n"
      " 3 - A TABLE: THE VALUE OF F IS TYPED IN AT EACH ANGLE."_cp}},
    {{"СТЕПЕНЬ M Д.Н. ОБЛУЧАТЕЛЯ: ЧЕМ БОЛЬШЕ M, ТЕМ УЖЕ Д.Н. И СЛАБЕЕ\n"
      "ОБЛУЧЕН КРАЙ ЗЕРКАЛА. ВЕРХНЯЯ ГРАНИЦА - СТЕПЕНЬ, ПРИ КОТОРОЙ Д.Н.\n"
      "ПАДАЕТ НА КРАЮ ЗЕРКАЛА ДО 0.1. ЗНАЧЕНИЕ ПРИ ПУСКЕ: 6."_cp},
     {"THE EXPONENT M OF THE FEED PATTERN: THE LARGER M, THE NARROWER THE\n"
      "PATTERN AND THE WEAKER THE MIRROR'S EDGE. THE UPPER BOUND IS THE EXPONENT\n"
      "AT WHICH THE PATTERN FALLS TO 0.1 AT THE EDGE. THE START-UP VALUE IS 6."_cp}},
    {{"ШАГ ТАБЛИЦЫ Д.Н. ОБЛУЧАТЕЛЯ ПО УГЛУ TETA, В ГРАДУСАХ.\n"
      "ЗНАЧЕНИЕ ПРИ ПУСКЕ: 1 ГРАДУС."_cp},
     {"THE ANGLE STEP OF THE FEED TABLE, IN DEGREES OF THETA.\n"
      "THE START-UP VALUE IS 1 DEGREE."_cp}},
    {{"ПОСЛЕДНИЙ УГОЛ TETA ТАБЛИЦЫ, В ГРАДУСАХ; ТАБЛИЦА ИДЕТ ОТ 0 ДО\n"
      "НАИБОЛЬШЕГО КРАТНОГО ШАГА, НЕ ПРЕВЫШАЮЩЕГО ЕГО. ПРИ ПУСКЕ: 180."_cp},
     {"THE LAST ANGLE THETA OF THE TABLE, IN DEGREES; THE TABLE RUNS FROM 0 TO\n"
      "THE LARGEST MULTIPLE OF THE STEP NOT ABOVE IT. AT START-UP: 180."_cp}},
    {{"ЗНАЧЕНИЕ Д.Н. ОБЛУЧАТЕЛЯ F ПРИ ЭТОМ УГЛЕ, В ЛЮБЫХ ЕДИНИЦАХ:\n"
      "ТАБЛИЦА ДЕЛИТСЯ НА СВОЕ НАИБОЛЬШЕЕ ЗНАЧЕНИЕ. В СКОБКАХ -\n"
      "ПРЕЖНЕЕ ЗНАЧЕНИЕ (ПРИ ПУСКЕ 1)."_cp},
     {"THE FEED PATTERN F AT THIS ANGLE, IN ANY UNIT: THE TABLE IS DIVIDED BY\n"
      "ITS LARGEST VALUE. IN BRACKETS THE VALUE GIVEN BEFORE\n"
      "(AT START-UP 1)."_cp}},
    {{"ЧТО ДАЛЬШЕ:\n"
      " 1 - РАССЧИТАТЬ Д.Н. АНТЕННЫ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - ВЕРНУТЬСЯ К ИСХОДНЫМ ДАННЫМ;\n"
      " 3 - ЗАКОНЧИТЬ РАБОТУ."_cp},
     {"WHAT NEXT:\n"
      " 1 - COMPUTE THE RADIATION PATTERN (THE START-UP VALUE);\n"
      " 2 - BACK TO THE INPUT DATA;\n"
      " 3 - END THE WORK."_cp}},
    {{"ШАГ ПО УГЛУ В ТАБЛИЦЕ Д.Н.:\n"
      " 1 - АВТОМАТИЧЕСКИЙ, 5/(R0/ЛЯМБДА) ГРАДУСОВ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - ПРИНУДИТЕЛЬНЫЙ: ШАГ БУДЕТ ЗАПРОШЕН."_cp},
     {"THE ANGLE STEP OF THE PATTERN TABLE:\n"
      " 1 - AUTOMATIC, 5/(R0/LAMBDA) DEGREES (THE START-UP VALUE);\n"
      " 2 - FORCED: THE STEP IS ASKED FOR."_cp}},
    {{"ШАГ ПО УГЛУ В ТАБЛИЦЕ Д.Н., В ГРАДУСАХ. ГРАНИЦЫ ЗАВИСЯТ ОТ R0/ЛЯМБДА;\n"
      "ШАГ ОКРУГЛЯЕТСЯ ДО ТЫСЯЧНЫХ. В СКОБКАХ - ПРЕЖНИЙ ШАГ."_cp},
     {"THE ANGLE STEP OF THE PATTERN TABLE, IN DEGREES. THE BOUNDS FOLLOW R0/LAMBDA;\n"
      "THE STEP IS ROUNDED TO THOUSANDTHS. IN BRACKETS THE STEP BEFORE."_cp}},
    {{"ЧТО ДАЛЬШЕ:\n"
      " 1 - ИЗМЕНИТЬ ИСХОДНЫЕ ДАННЫЕ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - ДРУГОЙ ШАГ ПО УГЛУ И НОВЫЙ РАСЧЕТ Д.Н.;\n"
      " 3 - ПОКАЗАТЬ Д.Н. ЕЩЕ РАЗ;\n"
      " 4 - НАПЕЧАТАТЬ ОТЧЕТ (ДВА ЛИСТА);\n"
      " 5 - ЗАКОНЧИТЬ РАБОТУ.\n"
      "ОТВЕТ ОКРУГЛЯЕТСЯ ДО ЦЕЛОГО."_cp},
     {"WHAT NEXT:\n"
      " 1 - CHANGE THE INPUT DATA (THE START-UP VALUE);\n"
      " 2 - ANOTHER ANGLE STEP AND A NEW PATTERN;\n"
      " 3 - SHOW THE PATTERN AGAIN;\n"
      " 4 - PRINT THE REPORT (TWO SHEETS);\n"
      " 5 - END THE WORK.\n"
      "THE ANSWER IS ROUNDED TO A WHOLE NUMBER."_cp}},
    {{"ПЕЧАТЬ ОТЧЕТА:\n"
      " 1 - ПЕЧАТАТЬ (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НЕ ПЕЧАТАТЬ."_cp},
     {"PRINTING THE REPORT:\n"
      " 1 - PRINT (THE START-UP VALUE);\n"
      " 2 - DO NOT PRINT."_cp}},
    {{"ПЕРВЫЙ ЛИСТ НАПЕЧАТАН. ВСТАВЬТЕ В ПРИНТЕР НОВЫЙ ЛИСТ, ЗАТЕМ:\n"
      " 1 - ПЕЧАТАТЬ Д.Н. (ЗНАЧЕНИЕ ПРИ ПУСКЕ);\n"
      " 2 - НЕ ПЕЧАТАТЬ ВТОРОЙ ЛИСТ."_cp},
     {"THE FIRST SHEET IS PRINTED. PUT A NEW SHEET INTO THE PRINTER, THEN:\n"
      " 1 - PRINT THE PATTERN (THE START-UP VALUE);\n"
      " 2 - DO NOT PRINT THE SECOND SHEET."_cp}},
};

}  // namespace

static_assert(std::size(kHelp) == kHelpCount);

const dialogue::HelpTopic& helpTopic(dialogue::Language language, Help id) {
  return kHelp[static_cast<std::size_t>(id)].in(language);
}

}  // namespace refl
