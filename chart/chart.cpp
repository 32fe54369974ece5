#include "chart.h"

#include <cmath>
#include "number_text.h"
#include "numeric_prompt.h"

namespace chart {

float askParameter(dialogue::TextScreen& screen, float current, const numeric::ParameterSpec& p,
                   const dialogue::HelpTopic* help) {
  return dialogue::promptNumber(screen, current, p.lower, p.upper, help);
}

std::vector<float> angleGrid(float step, float end) {
  std::vector<float> grid;
  float theta = -step;
  for (;;) {
    theta = static_cast<float>(static_cast<long double>(theta) + step);
    if (theta > end) return grid;
    grid.push_back(theta);
  }
}

std::size_t pagedRowCount(const std::vector<float>& grid, float step, float end) {
  for (std::size_t shown = kPageRows; shown < grid.size(); shown += kPageRows)
    if (static_cast<long double>(grid[shown - 1]) + step > end) return shown;
  return grid.size();
}

float decibelLevel(float value) {
  const float magnitude = std::fabs(value);
  if (magnitude <= 0.001f) return -60;
  return static_cast<float>(20 * static_cast<long double>(dialogue::decimalLog(magnitude)));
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
