// Every text that RECT shows or prints, in Russian and in English side by
// side; a run takes one column, chosen when it starts. The English texts
// keep the Russian rows: a text that an answer follows has the Russian
// text's length (so the answer begins in the same column and a long answer
// takes the same rows), every other text fits where the Russian one stands,
// and each holds the same numbers.
#pragma once

#include <cstddef>
#include <string_view>

#include "dialogue/console/help_screen.h"
#include "dialogue/console/language.h"
#include "dialogue/console/text_screen.h"
#include "dialogue/text/cp866.h"

namespace rect {

using Fit = dialogue::TextFit;
using dialogue::TextEntry;

// X(name, Russian, English, fit)
// clang-format off
#define RECT_TEXTS(X) \
  X(university, "BУЗ.   KAФEДPA  ЭЛC И П.", "UNIVERSITY, DEPARTMENT", rest) \
  X(author, "ДOЦ. ABTOPOB A.A.", "DR. AVTOROV A.A.", rest) \
  X(program, "ПPOГPAMMA RECT", "PROGRAM RECT", rest) \
  X(purpose1, "         PACЧET ДИAГPAMMЫ HAПPABЛEHHOCTИ ", "         THE RADIATION PATTERN", rest) \
  X(purpose2, "        ПЛOCKOГO ПPЯMOУГOЛЬHOГO PACKPЫBA,", "        OF A FLAT RECTANGULAR APERTURE", rest) \
  X(purpose3, "  BOЗБУЖДEHHOГO C KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKOЙ.", "  EXCITED WITH A QUADRATIC PHASE ERROR.", rest) \
  X(instructions, "И H C T P У K Ц И Я", "H O W   T O   U S E", rest) \
  X(instruction1, " 1. ИCXOДHЫE ДAHHЫE BBOДЯTCЯ ПO ЗAПPOCУ ПPOГPAMMЫ.", " 1. THE PROGRAM ASKS FOR THE INPUT DATA ONE BY ONE.", rest) \
  X(instruction2a, " 2. KAЖДOE ЧИCЛO HAБИPAETCЯ HA ЭKPAHE ", " 2. EACH NUMBER IS TYPED ON THE SCREEN ", rest) \
  X(instruction2b, "C ПOMOЩЬЮ KЛABИATУPЫ ДИCПЛEЯ.", "WITH THE KEYBOARD.", rest) \
  X(instruction3, " 3. BBOД ДAHHЫX B ЭBM OCУЩECTBЛЯETCЯ HAЖATИEM KЛABИШИ <BK>.", " 3. THE <ENTER> KEY PASSES THE NUMBER TO THE COMPUTER.", rest) \
  X(instruction4a, " 4. HAЖATИE <BK> БEЗ HAБOPA ЧИCЛA ", " 4. <ENTER> WITHOUT A NUMBER ", rest) \
  X(instruction4b, "COXPAHЯET ПPEЖHEE ЗHAЧEHИE ПAPAMETPA.", "KEEPS THE VALUE SHOWN IN BRACKETS.", rest) \
  X(inputData, "ПPИCTУПAEM K BBOДУ ИCXOДHЫX ДAHHЫX.", "NOW THE INPUT DATA.", rest) \
  X(resultMenu, "PACЧET Д.H.- 1, HOBЫЙ BAPИAHT- 2.   ", "THE PATTERN- 1, A NEW VARIANT- 2.   ", answer) \
  X(offers, "ПPEДЛAГAЮ:", "YOU MAY:", rest) \
  X(changeInput, " 1. ИЗMEHИTЬ ИCXOДHЫE ДAHHЫE", " 1. CHANGE THE INPUT DATA", rest) \
  X(printResults, " 2. HAПEЧATATЬ PEЗУЛЬTATЫ PACЧETA", " 2. PRINT THE RESULTS", rest) \
  X(endWork, " 3. ЗAKOHЧИTЬ PAБOTУ", " 3. END THE WORK", rest) \
  X(choice3, "BAШE PEШEHИE ( 1, 2 ИЛИ 3 ):   ", "YOUR CHOICE ( 1, 2 OR 3 ):     ", answer) \
  X(workEnded, "      PAБOTA C ЭTOЙ ПPOГPAMMOЙ ЗAKOHЧEHA.", "      THE WORK WITH THIS PROGRAM HAS ENDED.", rest) \
  X(waitForContents, "ЖДИTE ПOЯBЛEHИЯ HA ЭKPAHE OГЛABЛEHИЯ БИБЛИOTEKИ.", "WAIT FOR THE CONTENTS OF THE LIBRARY ON THE SCREEN.", rest) \
  X(patternHead, "  УГOЛ  Д.H.    ДБ  0---+---+---+---+", "  ANGLE PATT.   DB  0---+---+---+---+", rest) \
  X(distribution1, "PACПPEДEЛEHИE ", "THE FIELD ", rest) \
  X(distribution2, "AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ:", "AMPLITUDE OVER THE ANTENNA APERTURE:", rest) \
  X(planeE, "ПЛOCKOCTЬ <E>", "E PLANE", rest) \
  X(planeH, "ПЛOCKOCTЬ <H>", "H PLANE", rest) \
  X(computingEfficiency, "ЖДИTE. PACCЧИTЫBAЮ KИП.", "PLEASE WAIT. COMPUTING.", rest) \
  X(apertureEfficiency, "AПEPTУPHЫЙ KИП = ", "APERTURE EFFICIENCY = ", rest) \
  X(inPhaseEfficiency, "ПPИ CИHФAЗHOM BOЗБУЖДEHИИ KИП = ", "IN-PHASE APERTURE EFFICIENCY = ", rest) \
  X(normalisedIn, "HOPMИPOBAHHAЯ Д.H. B ПЛOCKOCTИ ", "NORMALISED PATTERN IN THE PLANE ", rest) \
  X(patternMore, "ДЛЯ ПPOДOЛЖEHИЯ Д.H. HAЖMИTE <BK>.", "<ENTER>: MORE OF THE PATTERN.     ", answer) \
  X(chartMenu1, "ПPOДOЛЖИTЬ PAБOTУ- 1, ПOBTOPИTЬ BЫBOД Д.H.- 2, ", "GO ON- 1, SHOW THE RADIATION PATTERN AGAIN- 2, ", answer) \
  X(chartMenu2, "KOHEЦ- 3. ", "END- 3.   ", answer) \
  X(startingPattern1, "HAЧИHAEM PACЧET ДИAГPAMMЫ ", "COMPUTING THE RADIATION ", rest) \
  X(startingPattern2, "HAПPABЛEHHOCTИ B ПЛOCKOCTИ ", "PATTERN IN THE PLANE ", rest) \
  X(stepChoice, "BЫБOP ШAГA ПO УГЛУ: ", "THE ANGLE STEP: ", rest) \
  X(automaticForced, "ABTOMATИЧECKИЙ- 1, ПPИHУДИTEЛЬHЫЙ- 2.   ", "AUTOMATIC STEP- 1, FORCED STEP- 2.      ", answer) \
  X(forcedStep1, "ШAГ ПO УГЛУ ( OT #.## ДО #.##", "THE ANGLE STEP ( #.## TO #.##", answer) \
  X(forcedStep2, " ГР. ) = ", " DEG ) = ", answer) \
  X(unnormalised, "PACCЧИTЫBAЮ Д.H. БEЗ HOPMИPOBKИ.", "COMPUTING THE PATTERN, NOT NORMALISED.", rest) \
  X(tableOf, "BBEДИTE ЗHAЧEHИЯ  F(R)  B ПЛ.", "TYPE IN F(R) IN THE PLANE ", rest) \
  X(plane, "ПЛOCKOCTЬ ", "PLANE ", rest) \
  X(sizeRatio, "OTHOШEHИE PAЗMEPA PACKPЫBA", "RATIO OF THE APERTURE SIZE", rest) \
  X(toWavelength, "K ДЛИHE BOЛHЫ ( OT 0.1 ДO 500 ) = ", "TO THE WAVELENGTH (0.1 TO 500) =  ", answer) \
  X(letR1, "OБOЗHAЧИM: R - HOPMИPOBAHHAЯ ", "LET R BE THE NORMALISED ", rest) \
  X(letR2, "KOOPДИHATA, OTCЧИTЫBAEMAЯ OT ЦEHTPA PACKPЫBA.", "COORDINATE, COUNTED FROM THE APERTURE CENTRE.", rest) \
  X(letR3, "B ЦEHTPE ПOBEPXHOCTИ R=0, HA KPAЮ- R=1.", "AT THE CENTRE R=0, AT THE EDGE R=1.", rest) \
  X(kinds1, "ПPEДЛAГAЮ TPИ BИДA AMПЛИTУДHOГO ", "THREE KINDS OF AMPLITUDE ", rest) \
  X(kinds2, "PACПPEДEЛEHИЯ  F(R)  B ПЛ.", "DISTRIBUTION F(R) IN PLANE ", rest) \
  X(kind3, " 3. F(R)   ЗAДAETCЯ ЧИCЛEHHO ПPИ R=0 0.1 0.2 ... 1", " 3. F(R)   TYPED IN AS NUMBERS AT R=0 0.1 0.2 ... 1", rest) \
  X(kindChoice, "BAШE PACПPEДEЛEHИE ( 1, 2 ИЛИ 3 ):   ", "YOUR DISTRIBUTION ( 1, 2 OR 3 ):     ", answer) \
  X(pedestal, "ПЬEДECTAЛ  DELTA  ( OT 0 ДO 1 ) = ", "PEDESTAL DELTA  ( FROM 0 TO 1 ) = ", answer) \
  X(exponent, "CTEПEHЬ  M  ( OT 1 ДO 5 ) = ", "EXPONENT  M  ( 1 TO 5 ) =   ", answer) \
  X(phaseError1, "ЗHAЧEHИE KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKИ", "THE QUADRATIC PHASE ERROR", rest) \
  X(phaseError2, "HA KPAЮ PACKPЫBA ( B ГPAДУCAX ) = ", "AT THE APERTURE EDGE ( DEGREES ) =", answer) \
  X(reportTitle, "П P Я M O У Г O Л Ь H Ы Й     P A C K P Ы B", "R E C T A N G U L A R     A P E R T U R E", rest) \
  X(reportSize, "OTHOШEHИE PAЗMEPA PACKPЫBA K ДЛИHE BOЛHЫ =", "APERTURE SIZE OVER THE WAVELENGTH =", rest) \
  X(reportDistribution, "PACПPEДEЛEHИE AMПЛИTУДЫ ПOЛЯ", "THE FIELD AMPLITUDE DISTRIBUTION", rest) \
  X(reportAmplitudeHead, "  AMПЛ. 0--------0.5--------1->", "  AMPL. 0--------0.5--------1->", rest) \
  X(reportPhase1, "ЗHAЧEHИE KBAДPATИЧHOЙ ФAЗOBOЙ OШИБKИ ", "THE QUADRATIC PHASE ERROR ", rest) \
  X(reportPhase2, "HA KPAЮ PACKPЫBA =####.# ГР", "AT THE APERTURE EDGE =####.# DEG", rest) \
  X(reportEfficiency, "AПEPTУPHЫЙ KИП =##.###", "APERTURE EFFICIENCY =##.###", rest) \
  X(reportPattern, "ДИAГPAMMA HAПPABЛEHHOCTИ", "RADIATION PATTERN", rest) \
  X(toPrint, "ДЛЯ ПEЧATИ PEЗУЛЬTATOB PACЧETA", "TO PRINT THE RESULTS", rest) \
  X(permission, "HEOБXOДИMO PAЗPEШEHИE OПEPATOPA ЭBM.", "THE COMPUTER'S OPERATOR MUST ALLOW IT.", rest) \
  X(yesNo, "ECTЬ- 1, HET- 2.   ", "YES- 1, NO- 2.     ", answer) \
  X(newSheet, "ВСТАВЬТЕ НОВЫЙ ЛИСТ БУМАГИ.", "INSERT A NEW SHEET OF PAPER.", rest) \
  X(readyRefuse, "ГОТОВО- 1, ОТКАЗ ОТ ПЕЧАТИ- 2.   ", "READY- 1, DO NOT PRINT- 2.       ", answer) \
  X(printed, "ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA.", "THE RESULTS HAVE BEEN PRINTED.", rest)
// clang-format on

enum class Text : std::size_t {
#define RECT_TEXT_NAME(name, russian, english, fit) name,
  RECT_TEXTS(RECT_TEXT_NAME)
#undef RECT_TEXT_NAME
};

using dialogue::literals::operator""_cp;

inline constexpr TextEntry kTexts[] = {
#define RECT_TEXT_ENTRY(name, russian, english, fit) \
  {#name, {russian##_cp, english##_cp}, Fit::fit},
    RECT_TEXTS(RECT_TEXT_ENTRY)
#undef RECT_TEXT_ENTRY
};

constexpr std::string_view text(dialogue::Language language, Text id) {
  return kTexts[static_cast<std::size_t>(id)].text.in(language);
}
inline std::string_view text(const dialogue::TextScreen& screen, Text id) {
  return text(screen.language(), id);
}

// The help screens of RECT's questions.
enum class Help : std::size_t {
  size,
  kind,
  pedestal,
  exponent,
  tableValue,
  phase,
  resultMenu,
  stepMode,
  forcedStep,
  chartMenu,
  decisionMenu,
  permission,
  newSheet,
};

inline constexpr std::size_t kHelpCount = static_cast<std::size_t>(Help::newSheet) + 1;

const dialogue::HelpTopic& helpTopic(dialogue::Language language, Help id);
inline const dialogue::HelpTopic* help(const dialogue::TextScreen& screen, Help id) {
  return &helpTopic(screen.language(), id);
}

}  // namespace rect
