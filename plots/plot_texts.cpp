#include "plot_texts.h"

#include <string_view>

namespace plots {

namespace {

struct Phrase {
  std::string_view russian;
  std::string_view english;
};

// The longer phrase before any phrase inside it.
constexpr Phrase kPhrases[] = {
    {"Диаграмма направленности параболической антенны",
     "Radiation pattern of the parabolic antenna"},
    {"Диаграмма направленности прямоугольного раскрыва",
     "Radiation pattern of the rectangular aperture"},
    {"Диаграмма направленности облучателя", "Radiation pattern of the feed"},
    {"Диаграмма направленности", "Radiation pattern"},
    {"Диаграмма", "Pattern"},
    {"Амплитуда поля в раскрыве зеркала", "Field amplitude over the mirror's aperture"},
    {"Амплитуда поля в раскрыве", "Field amplitude over the aperture"},
    {"Амплитуда поля, отн. ед.", "Field amplitude, relative"},
    {"Амплитуда поля", "Field amplitude"},
    {"Амплитуда, отн. ед.", "Amplitude, relative"},
    {"Амплитудное распределение в раскрыве", "Amplitude distribution over the aperture"},
    {"Распределение поля в раскрыве", "Field distribution over the aperture"},
    {"Облучатель F(θ)", "Feed F(θ)"},
    {"F(θ), отн. ед.", "F(θ), relative"},
    {"по таблице", "typed in"},
    {"Край зеркала", "Mirror edge"},
    {"Первый боковой лепесток", "First sidelobe"},
    {"Первый нуль", "First null"},
    {"Плоскости E и H", "E and H planes"},
    {"Плоскость E", "E plane"},
    {"Плоскость H", "H plane"},
    {"строки таблицы", "chart rows"},
    {"Строки таблицы", "Chart rows"},
    {"точный расчёт", "accurate"},
    {"Точный расчёт", "Accurate"},
    {"Затенение", "Blockage"},
    {"затенение", "blockage"},
    {"фаза на краю", "phase at the edge"},
    {"Угол, град", "Angle, deg"},
    {"Уровень, дБ", "Level, dB"},
    {"θ, град", "θ, deg"},
    {", шаг ", ", step "},
    {", до ", ", to "},
    {"дБ", "dB"},
};

}  // namespace

std::string englishLabel(std::string label) {
  for (const Phrase& phrase : kPhrases)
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
