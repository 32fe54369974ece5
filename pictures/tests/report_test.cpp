#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "pictures/cairo/cairo_drawing.h"

namespace pictures {
namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// The text of each page, as pdftotext gives it, with pdftotextArguments().
std::vector<std::vector<std::string>> pagesOf(const std::string& pdf) {
  std::string command = PICTURES_PDFTOTEXT;
  for (const std::string& a : pdftotextArguments()) command += " " + a;
  const std::string text = run(command + " " + pdf + " -");
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    std::vector<std::string> lines;
    std::string page = text.substr(start, ff - start);
    for (std::size_t s = 0, nl; (nl = page.find('\n', s)) != std::string::npos; s = nl + 1)
      lines.push_back(page.substr(s, nl - s));
    pages.push_back(lines);
  }
  return pages;
}

std::vector<std::string> slice(const std::vector<std::string>& v, std::size_t from,
                               std::size_t to) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from),
          v.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(ReportPdf, PdftotextGivesEverySheetLineForLineAcrossPagesAndPlotPagesFollow) {
  ReportSheet short_;
  short_.lines = {"ПРОГРАММА РАСЧЕТА ЗЕРКАЛЬНОЙ АНТЕННЫ",
                  "",
                  "   R0 =   0.500      λ/R0 = 0.2",
                  "  0.000  1.000  :                                       *",
                  "",
                  "",
                  "ОТНОШЕНИЕ РАДИУСОВ  b = 0.5   Затенение",
                  std::string(80, '*'),
                  std::string(79, ' ') + "Я"};
  ReportSheet long_;
  for (int i = 1; i <= 150; ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "%*d строка  %6.3f    :%*s*", 1 + i % 5, i, i * 0.01, i % 37,
                  "");
    long_.lines.push_back(line);
  }
  long_.lines[70] = "";  // a blank line inside a continued page
  const std::string path =
      testing::TempDir() + "pictures-report-" + std::to_string(getpid()) + ".pdf";
  std::string error;
  Plot plot;
  plot.title = {"Диаграмма направленности"};
  plot.x = {"Угол, град", 0, 10, 0};
  plot.curves.push_back({{{0, 1}, {5, 0.5}, {10, 0.01}}, CurveStyle::main, {0, 0, 1}, "F"});
  ASSERT_TRUE(writeReportPdf(path, {short_, long_}, {{{plot, Plot{}}}}, &error)) << error;

  const auto pages = pagesOf(path);
  const std::size_t per = static_cast<std::size_t>(reportLayout().linesPerPage);
  ASSERT_EQ(pages.size(), 5u);  // 1 + 3 text pages (66, 66, 18 lines), 1 plot page
  EXPECT_EQ(pages[0], short_.lines);
  EXPECT_EQ(pages[1], slice(long_.lines, 0, per));
  EXPECT_EQ(pages[2], slice(long_.lines, per, 2 * per));
  EXPECT_EQ(pages[3], slice(long_.lines, 2 * per, 150));
  EXPECT_FALSE(pages[4].empty());  // the plots' labels

  const std::string bytes = renderReportPdf({short_, long_}, {{{plot}}});
  EXPECT_EQ(bytes, renderReportPdf({short_, long_}, {{{plot}}}));
  EXPECT_EQ(bytes.find("CreationDate"), std::string::npos);
  std::remove(path.c_str());
}

TEST(ReportPdf, EightyColumnsFitThePageWidthWithMargins) {
  const ReportLayout l = reportLayout();
  EXPECT_GE(l.left, 36);
  EXPECT_LE(l.left + l.columns * l.pitch, l.pageWidth - 36);
  EXPECT_LE(l.top + l.linesPerPage * l.lineHeight, l.pageHeight - 36);
}

TEST(ReportPdf, AFileThatCannotBeWrittenIsReported) {
  std::string error;
  EXPECT_FALSE(writeReportPdf("/nonexistent-dir/report.pdf", {{{"x"}}}, {}, &error));
  EXPECT_NE(error.find("/nonexistent-dir/report.pdf"), std::string::npos) << error;
}

// A heading is a student's own text: bytes that are not UTF-8 show as
// U+FFFD instead of leaving the document undrawn.
TEST(ReportPdf, AHeadingThatIsNotUtf8IsDrawnWithReplacementCharacters) {
  const std::string path =
      testing::TempDir() + "pictures-heading-" + std::to_string(getpid()) + ".pdf";
  std::string error;
  Plot plot;
  plot.title = {"\xd0 plot"};
  ASSERT_TRUE(writeReportPdfLazy(
      path, {{{"line"}}}, [&] { return std::vector<PlotPage>{{{plot}}}; }, &error,
      "Иванов \xff\x01 гр. 5"))
      << error;
  const std::string text = run(std::string(PICTURES_PDFTOTEXT) + " " + path + " -");
  EXPECT_NE(text.find("Иванов \uFFFD\uFFFD гр. 5"), std::string::npos) << text;
  EXPECT_NE(text.find("\uFFFD plot"), std::string::npos) << text;
  std::remove(path.c_str());
}

}  // namespace
}  // namespace pictures
