// The words of the plots in English. The plots are made with Russian labels
// (the form of the programs' own screens); an English run puts each label
// through the table of phrases, Russian and English side by side, so that
// the numbers in a label stay as they were.
#pragma once

#include <string>

#include "dialogue/console/language.h"
#include "pictures/plot.h"

namespace plots {

// The label with every Russian phrase of the table in English.
std::string englishLabel(std::string label);

// The plot with its title, axes, legends and marks in `language`.
pictures::Plot inLanguage(pictures::Plot plot, dialogue::Language language);

}  // namespace plots
