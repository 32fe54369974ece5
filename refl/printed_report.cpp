// The printed report: the first sheet with the input data, the feed chart,
// the aperture distribution and the figures of merit; after the user has
// put in a new sheet, the second sheet with the radiation pattern.
#include <cmath>
#include <string>

#include "constants.h"
#include "cp866.h"
#include "numeric_prompt.h"
#include "reflector_state.h"

namespace refl {

using namespace dialogue::literals;

namespace {

void blank(dialogue::LineDevice& device) { device.printText(""_cp, true); }

void printFeedDescription(const ReflectorState& s, dialogue::PrinterChannel& p) {
  p.printText("Д.H. OБЛУЧATEЛЯ AHTEHHЫ "_cp);
  if (s.feedKind > 2.5f) {
    p.printText("ЗAДAHA ЧИCЛEHHO"_cp, true);
  } else if (s.feedKind < 1.5f) {
    p.printText("BИДA   COS(TETA"_cp);
    p.printText("/2) B CTEПEHИ"_cp);
    p.printNumber(s.feedExponent, true);
  } else {
    p.printText("BИДA   COS(TETA"_cp);
    p.printText(") B CTEПEHИ"_cp);
    p.printNumber(s.feedExponent, true);
    p.moveToColumn(31);
    p.printText("B ПEPEДHEM ПOЛУПPOCTPAHCTBE"_cp, true);
  }
}

// The printed twin of the feed chart: the "*" stands in column barColumn.
void printFeedChart(const ReflectorState& s, dialogue::PrinterChannel& p) {
  const float chartStep = feedChartStep(s);
  p.printText("  УГOЛ   Д.H.   0---+---+"_cp);
  p.printText("---+---+--0.5--+---+---+---+---1->"_cp, true);
  for (int rowIndex = 1; rowIndex <= 21; ++rowIndex) {
    const FeedChartRow r = feedChartRow(s, chartStep, rowIndex);
    p.printFormatted("###.### ##.###  "_cp, {r.thetaDeg, r.chartValue});
    const int barColumn = static_cast<int>(std::floor(wide(r.chartValue) * 40 + 17.5L));
    if (barColumn == 17) {
      p.printText("*"_cp);
    } else if (barColumn > 17) {
      p.printText(":"_cp);
      p.moveToColumn(barColumn);
      p.printText("*"_cp);
    }
    if (r.atEdge) p.printText(" <-- KPAЙ ЗEPKAЛA"_cp);
    p.endLine();
  }
}

void printFirstSheet(const ReflectorState& s, dialogue::PrinterChannel& p) {
  p.printText(s.starLine, true);
  blank(p);
  p.printText(s.pauseText, true);
  blank(p);
  p.printText("П A P A Б O Л И Ч E C K A Я    A H T E H H A"_cp, true);
  for (int i = 0; i < 3; ++i) blank(p);
  p.printText("OTHOШEHИE PAДИУCA ПAPAБOЛOИДA K ДЛИHE BOЛHЫ ="_cp);
  p.printFormatted("####.###"_cp, {s.radiusToWavelength}, true);
  p.printText("OTHOШEHИE PAДИУCA ПAPAБOЛOИДA "_cp);
  p.printFormatted("K ФOKУCHOMУ PACCTOЯHИЮ =####.###"_cp, {s.radiusToFocus}, true);
  p.printText("OTHOШEHИE PAДИУCA ЗATEHEHИЯ "_cp);
  p.printFormatted("K PAДИУCУ ПAPAБOЛOИДA =#.###"_cp, {s.blockageRatio}, true);
  blank(p);
  p.printFormatted("ПOЛOBИHA УГЛA PACKPЫBA ЗEPKAЛA =###.# ГР"_cp, {s.halfAngleDeg}, true);
  blank(p);
  printFeedDescription(s, p);
  printFeedChart(s, p);
  for (int i = 0; i < 3; ++i) blank(p);

  p.printText("PACПPEДEЛEHИE AMПЛИTУДЫ ПOЛЯ ПO PACKPЫBУ AHTEHHЫ:"_cp, true);
  p.printText("  R/R0   AMПЛ.  0--------0.5--------1->"_cp, true);
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const float radiusFraction = static_cast<float>((i - 1) * wide(kTenth));
    const float chartValue = s.apertureAmplitude[i];
    const std::string barText = apertureBar(s, chartValue);
    p.printFormatted("###.### ##.###  &  "_cp,
                     {radiusFraction, chartValue, std::string_view(barText)}, true);
  }
  for (int i = 0; i < 3; ++i) blank(p);

  p.printFormatted("AПEPTУPHЫЙ KИП =##.###"_cp, {s.apertureEfficiency}, true);
  p.printFormatted("KOЭФФИЦИEHT ПEPEXBATA =##.###"_cp, {s.spilloverFactor}, true);
  p.printText("PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ ) ="_cp);
  p.printFormatted("##.###"_cp, {s.resultingEfficiency}, true);
  p.printFormatted("KHД B OCEBOM HAПPABЛEHИИ =###.# (###.# ДБ)"_cp,
                   {s.directivity, s.directivityDb}, true);
}

// The pattern rows on the same grid as the screen chart: the angle by
// repeated float addition of the step.
void printSecondSheet(const ReflectorState& s, dialogue::PrinterChannel& p) {
  p.printText("ДИAГPAMMA HAПPABЛEHHOCTИ ПAPAБOЛИЧECKOЙ AHTEHHЫ"_cp, true);
  float thetaDeg = -s.patternStep;
  blank(p);
  p.printText(s.patternChartHeader, true);
  const int count = static_cast<int>(s.patternCount);
  for (int rowIndex = 1; rowIndex <= count; ++rowIndex) {
    thetaDeg = static_cast<float>(wide(thetaDeg) + wide(s.patternStep));
    const float chartValue = s.patternValues[static_cast<std::size_t>(rowIndex - 1)];
    const float patternDb = patternDecibels(chartValue);
    p.printFormatted("##.### ##.### ###.#"_cp, {thetaDeg, chartValue, patternDb});
    const int barColumn = patternBarColumn(chartValue);
    if (barColumn == 30) {
      p.moveToColumn(30);
      p.printText("*"_cp, true);
    } else if (barColumn > 30) {
      p.moveToColumn(30);
      p.printText(":"_cp);
      p.moveToColumn(barColumn);
      p.printText("*"_cp, true);
    } else {
      p.moveToColumn(barColumn);
      p.printText("*"_cp);
      p.moveToColumn(30);
      p.printText(":"_cp, true);
    }
  }
  blank(p);
  p.printText(s.starLine, true);
  blank(p);
}

}  // namespace

void printReflReport(ReflectorState& s, dialogue::Session& session) {
  dialogue::TextScreen& screen = session.screen();
  dialogue::PrinterChannel& printer = session.printer();
  printFirstSheet(s, printer);

  screen.printText(s.starLine, true);
  blank(screen);
  screen.printText("ДЛЯ ПЕЧАТИ Д.Н. АНТЕННЫ "_cp);
  screen.printText("ВСТАВЬТЕ НОВЫЙ ЛИСТ БУМАГИ."_cp, true);
  blank(screen);
  screen.printText("ГОТОВО- 1, ОТКАЗ ОТ ПЕЧАТИ- 2.   "_cp);
  const float ready = dialogue::promptNumber(screen, 1, 1, 2);
  if (ready != 1) return;

  printSecondSheet(s, printer);
  screen.clearScreen();
  screen.printText("ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA."_cp, true);
  blank(screen);
}

}  // namespace refl
