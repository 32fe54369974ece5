// What the charts of both programs share: the prompt for a parameter, the
// paged chart on the screen (pages of 23 rows with a pause
// between them, the header kept on the top row once the chart scrolls) and
// the blanking of the row above the cursor.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/console/text_screen.h"
#include "numeric/numeric.h"
#include "numeric/parameter_definition.h"

namespace chart {

// The prompt for a parameter within its bounds; F1 shows the help screen
// of `help`.
float askParameter(dialogue::TextScreen& screen, float current,
                   const numeric::ParameterDefinition& p,
                   const dialogue::HelpTopic* help = nullptr);

using numeric::kPageRows;

// Moves to column 1 of the row above and writes 79 blanks and a line end.
void blankRowAbove(dialogue::TextScreen& screen);

// The pause of a chart: `text`, a line typed (returned), the pause row
// blanked, and the cursor back on it.
std::string chartPause(dialogue::TextScreen& screen, std::string_view text);

// `rows` rows, row n (from 1) drawn by drawRow(n), in pages of 23 with
// `pauseText` between pages (the typed line goes to *typed); from the 24th
// row on the header is written again on the top row after every row.
void pagedChart(dialogue::TextScreen& screen, std::string_view header, std::size_t rows,
                const std::function<void(std::size_t)>& drawRow, std::string_view pauseText,
                std::string* typed);

}  // namespace chart
