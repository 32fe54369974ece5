#include "plots/plot_texts.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace plots {

namespace {

struct Phrase {
  std::string_view russian;
  std::string_view english;
};

// Applied longest first, so that a phrase goes before any phrase inside it.
constexpr Phrase kPhrases[] = {
    {"Диаграмма направленности параболической антенны",
     "Radiation pattern of the parabolic antenna"},
    {"Диаграмма направленности прямоугольного раскрыва",
     "Radiation pattern of the rectangular aperture"},
    {"Диаграмма направленности облучателя", "Radiation pattern of the feed"},
    {"Диаграммы направленности", "Radiation patterns"},
    {"Диаграмма направленности", "Radiation pattern"},
    {"Диаграмма", "Pattern"},
    {"Амплитуда поля в раскрыве зеркала", "Field amplitude over the mirror's aperture"},
    {"Амплитуда поля в раскрыве", "Field amplitude over the aperture"},
    {"Амплитуда поля, отн. ед.", "Field amplitude, relative"},
    {"Амплитуда поля", "Field amplitude"},
    {"Амплитуда, отн. ед.", "Amplitude, relative"},
    {"Амплитудное распределение в раскрыве", "Amplitude distribution over the aperture"},
    {"Распределение поля в раскрыве", "Field distribution over the aperture"},
    {"Распределение", "Distribution"},
    {"Поле на краю раскрыва (с ослаблением)", "Field at the aperture edge (with the attenuation)"},
    {"Облучатель на краю", "Feed at the edge"},
    {"Облучатель", "Feed"},
    {"F(θ), отн. ед.", "F(θ), relative"},
    {"по таблице", "typed in"},
    {"Край зеркала", "Mirror edge"},
    {"Первый боковой лепесток", "First sidelobe"},
    {"Первый минимум", "First minimum"},
    {"Первый нуль", "First null"},
    {"Ширина по \u22123 дБ", "Width at \u22123 dB"},
    {"Плоскости E и H", "E and H planes"},
    {"Плоскость E", "E plane"},
    {"Плоскость H", "H plane"},
    {"строки таблицы", "chart rows"},
    {"Строки таблицы", "Chart rows"},
    {"точный расчёт", "accurate"},
    {"Точный расчёт", "Accurate"},
    {"Затенение", "Blockage"},
    {"затенение", "blockage"},
    {"Фаза на краю", "Phase at the edge"},
    {"фаза на краю", "phase at the edge"},
    {"Результирующий КИП", "Resulting aperture efficiency"},
    {"КИП без фазовой ошибки", "Aperture efficiency without the phase error"},
    {"КИП", "Aperture efficiency"},
    {"КНД", "Directivity"},
    {"Коэффициент перехвата", "Spill-over factor"},
    {"Угол раскрыва", "Opening angle"},
    {"Предельное M", "Largest M"},
    {"Усиление", "Gain"},
    {"Спад к краю", "Edge taper"},
    {"Шаг по углу", "Angle step"},
    {"Шаг таблицы", "Table step"},
    {"Конец таблицы", "Table end"},
    {"Зависимость от параметра", "Against the parameter"},
    {" в зависимости от ", " against "},
    {"Программа", "Program"},
    {"Угол", "Angle"},
    {"Уровень", "Level"},
    {", шаг ", ", step "},
    {", до ", ", to "},
    {"град", "deg"},
    {"дБи", "dBi"},
    {"дБ", "dB"},
};

// The table, longest Russian phrase first.
const std::vector<Phrase>& phrasesLongestFirst() {
  static const std::vector<Phrase> sorted = [] {
    std::vector<Phrase> phrases(std::begin(kPhrases), std::end(kPhrases));
    std::stable_sort(phrases.begin(), phrases.end(), [](const Phrase& a, const Phrase& b) {
      return a.russian.size() > b.russian.size();
    });
    return phrases;
  }();
  return sorted;
}

}  // namespace

std::string englishLabel(std::string label) {
  for (const Phrase& phrase : phrasesLongestFirst())
    for (std::size_t at = label.find(phrase.russian); at != std::string::npos;
         at = label.find(phrase.russian, at + phrase.english.size()))
      label.replace(at, phrase.russian.size(), phrase.english);
  return label;
}

pictures::Plot inLanguage(pictures::Plot plot, dialogue::Language language) {
  if (language != dialogue::Language::english) return plot;
  for (std::string& line : plot.title) line = englishLabel(line);
  plot.x.label = englishLabel(plot.x.label);
  plot.y.label = englishLabel(plot.y.label);
  for (auto& shade : plot.shades) shade.text = englishLabel(shade.text);
  for (auto& level : plot.levels) level.text = englishLabel(level.text);
  for (auto& marker : plot.markers) marker.text = englishLabel(marker.text);
  for (auto& curve : plot.curves) curve.label = englishLabel(curve.label);
  for (auto& dots : plot.dots) dots.label = englishLabel(dots.label);
  for (auto& mark : plot.marks)
    for (std::string& line : mark.text) line = englishLabel(line);
  return plot;
}

}  // namespace plots
