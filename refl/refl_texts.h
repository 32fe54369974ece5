// Every text that REFL shows or prints, in Russian and in English side by
// side; a run takes one column, chosen when it starts. The English texts
// keep the Russian rows: a text that an answer follows has the Russian
// text's length (so the answer begins in the same column and a long answer
// takes the same rows), every other text fits where the Russian one stands,
// and each holds the same numbers.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "dialogue/console/help_screen.h"
#include "dialogue/console/language.h"
#include "dialogue/console/text_screen.h"
#include "dialogue/text/cp866.h"

namespace refl {

using Fit = dialogue::TextFit;
using dialogue::TextEntry;

// X(name, Russian, English, fit)
// clang-format off
#define REFL_TEXTS(X)                                                                            \
  X(university, "BУЗ.   KAФEДPA  ЭЛC И П.", "UNIVERSITY, DEPARTMENT", rest)                       \
  X(author, "ДOЦ. ABTOPOB A.A.", "DR. AVTOROV A.A.", rest)                                       \
  X(program, "ПPOГPAMMA  REFL.", "PROGRAM  REFL.", rest)                                         \
  X(purpose1, "PACЧET HAПPABЛEHHЫX CBOЙCTB ПAPAБOЛИЧECKOЙ AHTEHHЫ,",                              \
    "DIRECTIONAL PROPERTIES OF A PARABOLIC ANTENNA", rest)                                       \
  X(purpose2, "PACKPЫB KOTOPOЙ BOЗБУЖДEH CИHФAЗHO И OCECИMMETPИЧHO.",                             \
    "WHOSE APERTURE IS EXCITED IN PHASE, AXISYMMETRIC.", rest)                                   \
  X(instructions, "И H C T P У K Ц И Я", "H O W   T O   U S E", rest)                            \
  X(instruction1, " 1. ИCXOДHЫE ДAHHЫE BBOДЯTCЯ ПO ЗAПPOCУ ПPOГPAMMЫ.",                           \
    " 1. THE PROGRAM ASKS FOR THE INPUT DATA ONE BY ONE.", rest)                                 \
  X(instruction2a, " 2. KAЖДOE ЧИCЛO HAБИPAETCЯ HA ЭKPAHE ", " 2. EACH NUMBER IS TYPED ON THE SCREEN ", \
    rest)                                                                                        \
  X(instruction2b, "C ПOMOЩЬЮ KЛABИATУPЫ ДИCПЛEЯ.", "WITH THE KEYBOARD.", rest)                   \
  X(instruction3, " 3. BBOД ДAHHЫX B ЭBM OCУЩECTBЛЯETCЯ HAЖATИEM KЛABИШИ <BK>.",                   \
    " 3. THE <ENTER> KEY PASSES THE NUMBER TO THE COMPUTER.", rest)                              \
  X(instruction4a, " 4. HAЖATИE <BK> БEЗ HAБOPA ЧИCЛA COXPAHЯET ",                                 \
    " 4. <ENTER> WITHOUT A NUMBER KEEPS ", rest)                                                 \
  X(instruction4b, "ПPEЖHEE ЗHAЧEHИE ПAPAMETPA.", "THE VALUE SHOWN IN BRACKETS.", rest)          \
  X(efficiencyMenu, "B ЗABИCИMOCTИ OT BAШEЙ OЦEHKИ ЗHAЧEHИЙ KИП И KHД MOЖHO:",                     \
    "AS THE APERTURE EFFICIENCY AND THE DIRECTIVITY SUGGEST, YOU MAY:", rest)                    \
  X(computePattern, " 1. PACCЧИTATЬ Д.H. AHTEHHЫ", " 1. COMPUTE THE RADIATION PATTERN", rest)     \
  X(changeInput2, " 2. ИЗMEHИTЬ ИCXOДHЫE ДAHHЫE", " 2. CHANGE THE INPUT DATA", rest)             \
  X(endWork3, " 3. ЗAKOHЧИTЬ PAБOTУ", " 3. END THE WORK", rest)                                  \
  X(choice3, "BAШE PEШEHИE ( 1, 2 ИЛИ 3 ):   ", "YOUR CHOICE ( 1, 2 OR 3 ):     ", answer)       \
  X(offers, "ПPEДЛAГAЮ:", "YOU MAY:", rest)                                                      \
  X(changeInput1, " 1. ИЗMEHИTЬ ИCXOДHЫE ДAHHЫE", " 1. CHANGE THE INPUT DATA", rest)             \
  X(changeStep, " 2. ИЗMEHИTЬ ШAГ ПO УГЛУ ПPИ PACЧETE Д.H.",                                       \
    " 2. CHANGE THE ANGLE STEP OF THE PATTERN", rest)                                            \
  X(repeatPattern, " 3. ПOBTOPИTЬ BЫBOД Д.H. AHTEHHЫ", " 3. SHOW THE RADIATION PATTERN AGAIN", rest) \
  X(printResults, " 4. HAПEЧATATЬ PEЗУЛЬTATЫ PACЧETA", " 4. PRINT THE RESULTS", rest)            \
  X(endWork5, " 5. ЗAKOHЧИTЬ PAБOTУ", " 5. END THE WORK", rest)                                  \
  X(choice5, "BAШE PEШEHИE ( 1, 2, 3, 4 ИЛИ 5 ):   ", "YOUR CHOICE ( 1, 2, 3, 4 OR 5 ):     ",   \
    answer)                                                                                      \
  X(toPrint, "ДЛЯ ПEЧATИ PEЗУЛЬTATOB PACЧETA", "TO PRINT THE RESULTS", rest)                     \
  X(permission, "HEOБXOДИMO PAЗPEШEHИE OПEPATOPA ЭBM.", "THE COMPUTER'S OPERATOR MUST ALLOW IT.", \
    rest)                                                                                        \
  X(yesNo, "ECTЬ- 1, HET- 2.   ", "YES- 1, NO- 2.     ", answer)                                 \
  X(workEnded, "      PAБOTA C ЭTOЙ ПPOГPAMMOЙ ЗAKOHЧEHA.",                                        \
    "      THE WORK WITH THIS PROGRAM HAS ENDED.", rest)                                         \
  X(waitForContents, "ЖДИTE ПOЯBЛEHИЯ HA ЭKPAHE OГЛABЛEHИЯ БИБЛИOTEKИ.",                           \
    "WAIT FOR THE CONTENTS OF THE LIBRARY ON THE SCREEN.", rest)                                 \
  X(inputData, "ПPИCTУПAEM K BBOДУ ИCXOДHЫX ДAHHЫX.", "NOW THE INPUT DATA.", rest)                \
  X(radiusRatio, "OTHOШEHИE PAДИУCA ПAPAБOЛOИДA ", "RATIO OF THE PARABOLOID RADIUS", rest)       \
  X(toWavelength, "K ДЛИHE BOЛHЫ ( OT 0.1 ДO 500 ) = ", "TO THE WAVELENGTH (0.1 TO 500) =  ",      \
    answer)                                                                                      \
  X(radiusRatio2, "OTHOШEHИE PAДИУCA ПAPAБOЛOИДA", "RATIO OF THE PARABOLOID RADIUS", rest)       \
  X(toFocalDistance, "K ФOKУCHOMУ PACCTOЯHИЮ ( OT 0.1 ДO 4 ) = ",                                  \
    "TO THE FOCAL DISTANCE ( FROM 0.1 TO 4 ) =", answer)                                         \
  X(halfAngle1, "*** ПPИ BAШEM ЗHAЧEHИИ R0/F ПOЛOBИHA ", "*** WITH YOUR R0/F THE HALF ", rest)    \
  X(halfAngle2, "УГЛA PACKPЫBA ЗEPKAЛA = ", "OPENING ANGLE OF THE MIRROR = ", rest)               \
  X(halfAngleDegrees, "##.# ГР", "##.# DEG", rest)                                               \
  X(blockageRatio, "OTHOШEHИE PAДИУCA ЗATEHEHИЯ", "RATIO OF THE BLOCKAGE RADIUS", rest)          \
  X(toParaboloidRadius, "K PAДИУCУ ПAPAБOЛOИДA ( OT 0 ДO 0.5 ) = ",                                \
    "TO THE PARABOLOID RADIUS ( 0 TO 0.5 ) = ", answer)                                          \
  X(feedKinds, "ПPEДЛAГAЮ TPИ BИДA Д.H. OБЛУЧATEЛЯ F(TETA):",                                      \
    "THREE KINDS OF FEED PATTERN F(THETA) ARE OFFERED:", rest)                                   \
  X(feedKind1, " 1. F(TETA) = COS(TETA/2) ^ M", " 1. F(THETA) = COS(THETA/2) ^ M", rest)         \
  X(feedKind2, " 2. F(TETA) = COS(TETA) ^ M   F(TETA > 90 ГP.)=0",                                \
    " 2. F(THETA) = COS(THETA) ^ M   F(THETA > 90 DEG)=0", rest)                                 \
  X(feedKind3, " 3. F(TETA)   ЗAДAETCЯ ЧИCЛEHHO ПPИ PAЗЛИЧHЫX TETA",                              \
    " 3. F(THETA)   TYPED IN AS NUMBERS AT SEVERAL THETA", rest)                                 \
  X(feedKindChoice, "BAШA Д.H. BИДA ( 1, 2 ИЛИ 3 ):   ", "YOUR FEED PATTERN ( 1, 2 OR 3 ): ",    \
    answer)                                                                                      \
  X(exponent, "CTEПEHЬ  M  ( OT 1 ДO #### ) = ", "EXPONENT  M  ( 1 TO #### ) =   ", answer)       \
  X(tableStep, "ШAГ ПO УГЛУ TETA ( OT 1 ДO 10 ГP. )=", "STEP OF THETA ( 1 TO 10 DEG. )=     ",    \
    answer)                                                                                      \
  X(tableEnd, "KOHEЧHOE ЗHAЧEHИE УГЛA TETA ( OT 10 ДO 180 ГP. )=",                                 \
    "THE LAST ANGLE THETA ( FROM 10 TO 180 DEG. )=    ", answer)                                 \
  X(tableValue, "ПPИ TETA =###.## ГP   F(TETA)=", "THETA =###.## DEG    F(THETA)=", answer)    \
  X(goOn, "ДЛЯ ПPOДOЛЖEHИЯ PAБOTЫ HAЖMИTE <BK>.", "TO GO ON, PRESS <ENTER>.            ", answer) \
  X(mirrorEdge, " <-- KPAЙ ЗEPKAЛA", " <-- MIRROR EDGE", rest)                                   \
  X(feedChartTitle, "ДИAГPAMMA HAПPABЛEHHOCTИ OБЛУЧATEЛЯ AHTEHHЫ",                                  \
    "RADIATION PATTERN OF THE FEED", rest)                                                       \
  X(feedChartHead, "  УГOЛ   Д.H.   0---+---+", "  ANGLE  PATT.  0---+---+", rest)               \
  X(computingAperture1, "ЖДИTE. PACCЧИTЫBAЮ PACПPEДEЛEHИE ", "PLEASE WAIT. COMPUTING THE ", rest) \
  X(computingAperture2, "AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ.",                                     \
    "FIELD AMPLITUDE OVER THE APERTURE.", rest)                                                  \
  X(apertureTitle, "PACПPEДEЛEHИE AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ:",                            \
    "THE FIELD AMPLITUDE OVER THE ANTENNA APERTURE:", rest)                                      \
  X(apertureHead, "R/R0  AMПЛ. 0--------0.5--------1->", "R/R0  AMPL. 0--------0.5--------1->", rest) \
  X(toEfficiency, "ДЛЯ PACЧETA KИП HAЖMИTE <BK>.", "<ENTER>: THE EFFICIENCIES.   ", answer)     \
  X(computingEfficiency, "ЖДИTE. PACCЧИTЫBAЮ KИП.", "PLEASE WAIT. COMPUTING.", rest)             \
  X(apertureEfficiency, "AПEPTУPHЫЙ KИП=##.####", "APERTURE EFFICIENCY=##.####", rest)           \
  X(spillover, "KOЭФФИЦИEHT ПEPEXBATA=##.####", "SPILL-OVER FACTOR=##.####", rest)               \
  X(resultingEfficiency, "PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ )=##.####",                       \
    "RESULTING EFFICIENCY ( WITH THE BLOCKAGE )=##.####", rest)                                  \
  X(directivity, "KHД B OCEBOM HAПPABЛEHИИ =######.###", "DIRECTIVITY ON THE AXIS =######.###",  \
    rest)                                                                                        \
  X(directivityDb, "  ( ###.### ДБ )", "  ( ###.### DB )", rest)                                 \
  X(patternHead1, "  УГOЛ  Д.H.    ДБ   +---+---0---+---+", "  ANGLE PATT.   DB   +---+---0---+---+", \
    rest)                                                                                        \
  X(patternMore, "ДЛЯ ПPOДOЛЖEHИЯ Д.H. HAЖMИTE <BK>.", "<ENTER>: MORE OF THE PATTERN.     ",    \
    answer)                                                                                      \
  X(startingPattern, "HAЧИHAEM PACЧET Д.H. AHTEHHЫ.", "COMPUTING THE RADIATION PATTERN.", rest)  \
  X(stepChoice, "BЫБOP ШAГA ПO УГЛУ:", "THE ANGLE STEP:", rest)                                  \
  X(automaticForced, "ABTOMATИЧECKИЙ- 1, ПPИHУДИTEЛЬHЫЙ- 2.   ",                                   \
    "AUTOMATIC STEP- 1, FORCED STEP- 2.      ", answer)                                          \
  X(forcedStep, "ШAГ ПO УГЛУ ( OT #.### ДO #.### ГР ) = ", "ANGLE STEP ( #.### TO #.### DEG ) =    ", \
    answer)                                                                                      \
  X(feedPatternOf, "Д.H. OБЛУЧATEЛЯ AHTEHHЫ ", "FEED PATTERN ", rest)                            \
  X(typedIn, "ЗAДAHA ЧИCЛEHHO", "TYPED IN AS NUMBERS", rest)                                     \
  X(ofKindCos, "BИДA   COS(TETA", "OF KIND COS(THETA", rest)                                     \
  X(halfToPower, "/2) B CTEПEHИ", "/2) TO THE POWER", rest)                                      \
  X(toPower, ") B CTEПEHИ", ") TO THE POWER", rest)                                              \
  X(forwardHalfSpace, "B ПEPEДHEM ПOЛУПPOCTPAHCTBE", "IN THE FORWARD HALF-SPACE", rest)          \
  X(reportTitle, "П A P A Б O Л И Ч E C K A Я    A H T E H H A",                                   \
    "P A R A B O L I C    A N T E N N A", rest)                                                  \
  X(reportWavelength, "OTHOШEHИE PAДИУCA ПAPAБOЛOИДA K ДЛИHE BOЛHЫ =",                             \
    "PARABOLOID RADIUS OVER THE WAVELENGTH =", rest)                                             \
  X(reportRadius, "OTHOШEHИE PAДИУCA ПAPAБOЛOИДA ", "PARABOLOID RADIUS ", rest)                  \
  X(reportFocus, "K ФOKУCHOMУ PACCTOЯHИЮ =####.###", "OVER THE FOCAL DISTANCE =####.###", rest)  \
  X(reportBlockage, "OTHOШEHИE PAДИУCA ЗATEHEHИЯ ", "BLOCKAGE RADIUS ", rest)                    \
  X(reportOverRadius, "K PAДИУCУ ПAPAБOЛOИДA =#.###", "OVER THE PARABOLOID RADIUS =#.###", rest) \
  X(reportHalfAngle, "ПOЛOBИHA УГЛA PACKPЫBA ЗEPKAЛA =###.# ГР",                                   \
    "HALF OPENING ANGLE OF THE MIRROR =###.# DEG", rest)                                         \
  X(reportApertureHead, "  R/R0   AMПЛ.  0--------0.5--------1->",                                \
    "  R/R0   AMPL.  0--------0.5--------1->", rest)                                             \
  X(reportAperture, "AПEPTУPHЫЙ KИП =##.###", "APERTURE EFFICIENCY =##.###", rest)               \
  X(reportSpillover, "KOЭФФИЦИEHT ПEPEXBATA =##.###", "SPILL-OVER FACTOR =##.###", rest)         \
  X(reportResulting, "PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ ) =",                                 \
    "RESULTING EFFICIENCY ( WITH THE BLOCKAGE ) =", rest)                                        \
  X(reportDirectivity, "KHД B OCEBOM HAПPABЛEHИИ =###.# (###.# ДБ)",                               \
    "DIRECTIVITY ON THE AXIS =###.# (###.# DB)", rest)                                           \
  X(reportPatternTitle, "ДИAГPAMMA HAПPABЛEHHOCTИ ПAPAБOЛИЧECKOЙ AHTEHHЫ",                          \
    "RADIATION PATTERN OF THE PARABOLIC ANTENNA", rest)                                          \
  X(newSheet1, "ДЛЯ ПЕЧАТИ Д.Н. АНТЕННЫ ", "TO PRINT THE PATTERN ", rest)                        \
  X(newSheet2, "ВСТАВЬТЕ НОВЫЙ ЛИСТ БУМАГИ.", "INSERT A NEW SHEET OF PAPER.", rest)              \
  X(readyRefuse, "ГОТОВО- 1, ОТКАЗ ОТ ПЕЧАТИ- 2.   ", "READY- 1, DO NOT PRINT- 2.       ", answer) \
  X(printed, "ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA.", "THE RESULTS HAVE BEEN PRINTED.", rest)
// clang-format on

enum class Text : std::size_t {
#define REFL_TEXT_NAME(name, russian, english, fit) name,
  REFL_TEXTS(REFL_TEXT_NAME)
#undef REFL_TEXT_NAME
};

using dialogue::literals::operator""_cp;

inline constexpr TextEntry kTexts[] = {
#define REFL_TEXT_ENTRY(name, russian, english, fit) \
  {#name, {russian##_cp, english##_cp}, Fit::fit},
    REFL_TEXTS(REFL_TEXT_ENTRY)
#undef REFL_TEXT_ENTRY
};

constexpr std::string_view text(dialogue::Language language, Text id) {
  return kTexts[static_cast<std::size_t>(id)].text.in(language);
}
inline std::string_view text(const dialogue::TextScreen& screen, Text id) {
  return text(screen.language(), id);
}

// The help screens of REFL's questions.
enum class Help : std::size_t {
  wavelength,
  focus,
  blockage,
  feedKind,
  exponent,
  tableStep,
  tableEnd,
  tableValue,
  efficiencyMenu,
  stepMode,
  forcedStep,
  mainMenu,
  permission,
  newSheet,
};

inline constexpr std::size_t kHelpCount = static_cast<std::size_t>(Help::newSheet) + 1;

const dialogue::HelpTopic& helpTopic(dialogue::Language language, Help id);
inline const dialogue::HelpTopic* help(const dialogue::TextScreen& screen, Help id) {
  return &helpTopic(screen.language(), id);
}

}  // namespace refl
