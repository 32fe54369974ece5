// What the outputs of a dialogue's variants share beside the templates of
// application.h: the names of the plot files, the numbering after an
// earlier export, the plots' labels, and the variants printed, which the
// PDF report's plot pages and the web page's plots are made of (the PDF
// itself is written in application.cpp).
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "modes/application.h"

namespace modes {

std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format) {
  return std::string(program) + "-" + std::to_string(variant) + "-" + std::string(kind) + "." +
         pictures::extension(format);
}

void titled(pictures::Plot& plot, const std::optional<std::string>& title) {
  if (title && !title->empty()) plot.title.insert(plot.title.begin(), *title);
}

int lastVariantIn(const std::optional<std::string>& dir, std::string_view program) {
  if (!dir) return 0;
  std::error_code error;
  int last = 0;
  const std::string prefix = std::string(program) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(*dir, error)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::size_t digits = 0;
    while (prefix.size() + digits < name.size() &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size() + digits])))
      ++digits;
    if (digits == 0 || digits > 6) continue;
    const char after = prefix.size() + digits < name.size() ? name[prefix.size() + digits] : 0;
    if (after != '.' && after != '-') continue;
    last = std::max(last, std::stoi(name.substr(prefix.size(), digits)));
  }
  return last;
}

std::vector<plots::NamedPlot> inLanguage(std::vector<plots::NamedPlot> plots,
                                         dialogue::Language language) {
  for (plots::NamedPlot& p : plots) p.plot = plots::inLanguage(std::move(p.plot), language);
  return plots;
}

void ReportPages::remember(std::string_view program, int number, PrintedPlots plots) {
  const std::string variant = std::string(program) + "-" + std::to_string(number);
  if (listener_) listener_(program, number, plots);
  const auto found = std::find_if(printed_.begin(), printed_.end(),
                                  [&variant](const auto& p) { return p.first == variant; });
  if (found != printed_.end())
    found->second = std::move(plots);
  else
    printed_.emplace_back(variant, std::move(plots));
}

std::vector<pictures::PlotPage> ReportPages::pages() const {
  std::vector<pictures::PlotPage> out;
  // The title is the page's heading, not repeated on its plots.
  for (const auto& printed : printed_) {
    pictures::PlotPage& page = out.emplace_back();
    for (plots::NamedPlot& p : printed.second()) page.plots.push_back(std::move(p.plot));
  }
  return out;
}

}  // namespace modes
