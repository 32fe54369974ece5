// The printed report: the first sheet with the input data, the feed chart,
// the aperture distribution and the figures of merit; after the user has
// put in a new sheet, the second sheet with the radiation pattern.
#include <cmath>
#include <string>

#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "refl/aperture_distribution.h"
#include "refl/feed_pattern.h"
#include "refl/model/refl_constants.h"
#include "refl/pattern_chart.h"
#include "refl/pattern_computation.h"
#include "refl/printed_report.h"
#include "refl/refl_texts.h"

namespace refl {

using namespace dialogue::literals;

namespace {

// A failed print operation stops the run with an address of its stage and
// step; the steps of this report are the numbers written at each printer
// call below, the same in every release, wherever the calls stand.
constexpr dialogue::Where step(unsigned number) { return {"printed_report.cpp", number}; }

void blank(dialogue::LineDevice& device) { device.printText(""_cp, true, step(18)); }

void printFeedDescription(const ReflectorState& s, dialogue::PrinterChannel& p,
                          dialogue::Language language) {
  p.printText(text(language, Text::feedPatternOf), false, step(21));
  if (feedKindOf(s.feedKind) == FeedKind::table) {
    p.printText(text(language, Text::typedIn), true, step(23));
  } else if (feedKindOf(s.feedKind) == FeedKind::halfAngleCosine) {
    p.printText(text(language, Text::ofKindCos), false, step(25));
    p.printText(text(language, Text::halfToPower), false, step(26));
    p.printNumber(s.feedExponent, true, step(27));
  } else {
    p.printText(text(language, Text::ofKindCos), false, step(29));
    p.printText(text(language, Text::toPower), false, step(30));
    p.printNumber(s.feedExponent, true, step(31));
    p.moveToColumn(31, step(32));
    p.printText(text(language, Text::forwardHalfSpace), true, step(33));
  }
}

constexpr FeedRowPlaces kFeedRow{step(44), step(47), step(49), step(50),
                                 step(51), step(53), step(54)};
constexpr PatternRowPlaces kPatternRow{step(109), step(112), step(113), step(115),
                                       step(116), step(117), step(118), step(120),
                                       step(121), step(122), step(123)};

void printFeedChart(const ReflectorState& s, dialogue::PrinterChannel& p,
                    dialogue::Language language) {
  const float chartStep = feedChartStep(s);
  p.printText(text(language, Text::feedChartHead), false, step(40));
  p.printText("---+---+--0.5--+---+---+---+---1->"_cp, true, step(41));
  for (int rowIndex = 1; rowIndex <= 21; ++rowIndex)
    feedRow(p, feedChartRow(s, chartStep, rowIndex), kFeedRow, language);
}

void printFirstSheet(const ReflectorState& s, dialogue::PrinterChannel& p,
                     dialogue::Language language) {
  p.printText(s.starLine, true, step(59));
  blank(p);
  p.printText(s.pauseText, true, step(61));
  blank(p);
  p.printText(text(language, Text::reportTitle), true, step(63));
  for (int i = 0; i < 3; ++i) blank(p);
  p.printText(text(language, Text::reportWavelength), false, step(65));
  p.printFormatted("####.###"_cp, {s.radiusToWavelength}, true, step(66));
  p.printText(text(language, Text::reportRadius), false, step(67));
  p.printFormatted(text(language, Text::reportFocus), {s.radiusToFocus}, true, step(68));
  p.printText(text(language, Text::reportBlockage), false, step(69));
  p.printFormatted(text(language, Text::reportOverRadius), {s.blockageRatio}, true, step(70));
  blank(p);
  p.printFormatted(text(language, Text::reportHalfAngle), {s.halfAngleDeg}, true, step(72));
  blank(p);
  printFeedDescription(s, p, language);
  printFeedChart(s, p, language);
  for (int i = 0; i < 3; ++i) blank(p);

  p.printText(text(language, Text::apertureTitle), true, step(78));
  p.printText(text(language, Text::reportApertureHead), true, step(79));
  for (int i = 1; i <= kApertureTableSize; ++i) {
    const float radiusFraction = apertureRadius(i);
    const float chartValue = s.apertureAmplitude[i];
    const std::string barText = amplitudeBar(s, chartValue);
    p.printFormatted("###.### ##.###  &  "_cp,
                     {radiusFraction, chartValue, std::string_view(barText)}, true, step(84));
  }
  for (int i = 0; i < 3; ++i) blank(p);

  p.printFormatted(text(language, Text::reportAperture), {s.apertureEfficiency}, true, step(89));
  p.printFormatted(text(language, Text::reportSpillover), {s.spilloverFactor}, true, step(90));
  p.printText(text(language, Text::reportResulting), false, step(91));
  p.printFormatted("##.###"_cp, {s.resultingEfficiency}, true, step(92));
  p.printFormatted(text(language, Text::reportDirectivity), {s.directivity, s.directivityDb}, true,
                   step(93));
}

// The pattern rows on the same grid as the screen chart: the angle by
// repeated float addition of the step.
void printSecondSheet(const ReflectorState& s, dialogue::PrinterChannel& p,
                      dialogue::Language language) {
  p.printText(text(language, Text::reportPatternTitle), true, step(100));
  float thetaDeg = -s.patternStep;
  blank(p);
  p.printText(s.patternChartHeader, true, step(103));
  const int count = static_cast<int>(s.patternCount);
  for (int rowIndex = 1; rowIndex <= count; ++rowIndex) {
    thetaDeg = static_cast<float>(wide(thetaDeg) + wide(s.patternStep));
    patternRow(p, thetaDeg, s.patternValues[static_cast<std::size_t>(rowIndex - 1)], kPatternRow);
  }
  blank(p);
  p.printText(s.starLine, true, step(127));
  blank(p);
}

}  // namespace

void printReflReport(ReflectorState& s, dialogue::Session& session) {
  dialogue::TextScreen& screen = session.screen();
  dialogue::PrinterChannel& printer = session.printer();
  const dialogue::Language language = screen.language();
  printFirstSheet(s, printer, language);
  printer.endSheet();

  screen.printText(s.starLine, true);
  blank(screen);
  screen.printText(text(language, Text::newSheet1));
  screen.printText(text(language, Text::newSheet2), true);
  blank(screen);
  screen.printText(text(language, Text::readyRefuse));
  const float ready = dialogue::promptNumber(screen, 1, 1, 2, help(screen, Help::newSheet));
  if (ready != 1) return;

  printSecondSheet(s, printer, language);
  printer.endSheet();
  screen.clearScreen();
  screen.printText(text(language, Text::printed), true);
  blank(screen);
}

}  // namespace refl
