// The variants printed, as the PDF report's plot pages and the web page
// take them: each print told with its plots, the pages in the order of the
// first print of each variant, a variant printed again with its latest
// plots in its first place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/application.h"

namespace {

modes::PrintedPlots titled(const std::string& title) {
  return [title] {
    pictures::Plot plot;
    plot.title = {title};
    return std::vector<plots::NamedPlot>{{"pattern", plot}};
  };
}

TEST(ReportPages, TellEveryPrintAndKeepTheOrderOfTheFirstPrints) {
  modes::ReportPages pages;
  std::vector<std::string> told;
  pages.setListener(
      [&told](std::string_view program, int number, const modes::PrintedPlots& plots) {
        told.push_back(
            modes::plotFileName(program, number, plots().front().kind, pictures::Format::svg) +
            " " + plots().front().plot.title.front());
      });
  pages.remember("refl", 1, titled("first"));
  pages.remember("rect", 1, titled("second"));
  pages.remember("refl", 1, titled("again"));
  pages.remember("refl", 2, titled("third"));

  EXPECT_EQ(told,
            (std::vector<std::string>{"refl-1-pattern.svg first", "rect-1-pattern.svg second",
                                      "refl-1-pattern.svg again", "refl-2-pattern.svg third"}));
  std::vector<std::string> titles;
  for (const pictures::PlotPage& page : pages.pages())
    titles.push_back(page.plots.at(0).title.at(0));
  EXPECT_EQ(titles, (std::vector<std::string>{"again", "second", "third"}));

  pages.clear();
  EXPECT_TRUE(pages.pages().empty());
}

}  // namespace
