#include "chart/chart.h"

#include <cmath>
#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/number_text.h"

namespace chart {

float askParameter(dialogue::TextScreen& screen, float current,
                   const numeric::ParameterDefinition& p, const dialogue::HelpTopic* help) {
  return dialogue::promptNumber(screen, current, p.lower, p.upper, help);
}

void blankRowAbove(dialogue::TextScreen& screen) {
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
}

std::string chartPause(dialogue::TextScreen& screen, std::string_view text) {
  screen.printText(text);
  std::string typed = screen.readLine();
  blankRowAbove(screen);
  screen.moveCursor(screen.cursorRow() - 1, 1);
  return typed;
}

void pagedChart(dialogue::TextScreen& screen, std::string_view header, std::size_t rows,
                const std::function<void(std::size_t)>& drawRow, std::string_view pauseText,
                std::string* typed) {
  for (std::size_t n = 1; n <= rows; ++n) {
    drawRow(n);
    if (n >= 24) {
      const int row = screen.cursorRow();
      screen.moveCursor(1, 1);
      screen.printText(header, true);
      screen.moveCursor(row, 1);
    }
    if (n % kPageRows == 0 && n < rows) *typed = chartPause(screen, pauseText);
  }
}

}  // namespace chart
