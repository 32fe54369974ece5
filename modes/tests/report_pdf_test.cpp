// The PDF report of whole dialogue runs: its text pages give back each sheet
// the printer took, line for line, and it holds what was printed when the
// run ends by a fatal stop or the interrupt key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogue/printer/printer_ports.h"
#include "dialogue/text/cp866.h"
#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "modes/tests/support.h"
#include "pictures/report.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"
#include "tests/support/scripted_run.h"

namespace modes {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string rstrip(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// Without trailing blanks, and without blank lines at the end, which a PDF
// text layer does not hold.
Lines trimmed(Lines lines) {
  for (std::string& line : lines) line = rstrip(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

Lines split(const std::string& text, char end = '\n') {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Each page's lines as pdftotext gives them back. pdftotext's own text
// output writes at most four blank lines in a row, so the lines are put
// together from its words and their boxes (-tsv): the line from the top
// of the box, the column from its left (the text pages' layout).
std::vector<Lines> pdfPages(const fs::path& pdf) {
  const std::string command = std::string(PDFTOTEXT) + " -tsv " + pdf.string() + " -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  const pictures::ReportLayout layout = pictures::reportLayout();
  std::vector<Lines> pages;
  for (const std::string& row : split(text)) {
    const Lines f = split(row, '\t');
    if (f.size() < 12 || f[0] == "level") continue;
    const auto page = std::stoul(f[1]);
    if (pages.size() < page) pages.resize(page);
    if (f[0] != "5") continue;
    // Words of a plot page lie anywhere: they are kept, on the page's lines.
    auto place = [](double at, double origin, double step) {
      return static_cast<std::size_t>(std::clamp(std::lround((at - origin) / step), 0L, 200L));
    };
    const std::size_t line = place(std::stod(f[7]), layout.top, layout.lineHeight);
    const std::size_t column = place(std::stod(f[6]), layout.left, layout.pitch);
    Lines& lines = pages[page - 1];
    if (lines.size() <= line) lines.resize(line + 1);
    std::string& at = lines[line];
    const std::size_t used = characters(at);
    at += std::string(column > used ? column - used : at.empty() ? 0 : 1, ' ') + f[11];
  }
  return pages;
}

// The sheets of a .txt report (a form feed line between sheets).
std::vector<Lines> txtSheets(const std::string& text) {
  std::vector<Lines> sheets(1);
  for (const std::string& line : split(text))
    if (line == "\f")
      sheets.emplace_back();
    else
      sheets.back().push_back(line);
  return sheets;
}

std::string keysOf(const char* scenario) { return readFile(scenario); }

ReportedDialogue<ReflProgram>& reflApp() {
  static ReportedDialogue<ReflProgram> app;
  return app;
}

ReportedDialogue<RectProgram>& rectApp() {
  static ReportedDialogue<RectProgram> app;
  return app;
}

struct Program {
  const char* name;
  const dialogue::ProgramIdentity& identity;
  dialogue::ProgramBody body;
  dialogue::ReportWriter writer;
  std::string keys;
};

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

dialogue::ScriptedResult runTo(const Program& p, const fs::path& path, const std::string& keys,
                               std::unique_ptr<dialogue::PrinterPort> port = nullptr) {
  dialogue::PrinterSetup setup{p.name, p.writer};
  if (!port) port = dialogue::printerDestination(path.string(), setup);
  return dialogue::runScripted(p.identity, p.body, keys, std::move(port));
}

TEST(ReportPdf, EachSheetOfTheDefaultRoadsIsTheDecodedPrinterBytesLineForLine) {
  const Program programs[] = {{"refl", refl::reflIdentity(), reflApp().body(), reflApp().writer(),
                               keysOf(REFL_SCENARIO_DIR "/default_road.keys")},
                              {"rect", rect::rectIdentity(), rectApp().body(), rectApp().writer(),
                               keysOf(RECT_SCENARIO_DIR "/default_road.keys")}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    const fs::path dir = freshDir(std::string("report-") + p.name);
    const dialogue::ScriptedResult bytes = dialogue::runScripted(p.identity, p.body, p.keys);
    ASSERT_EQ(runTo(p, dir / "report.txt", p.keys).status, 0);
    ASSERT_EQ(runTo(p, dir / "report.pdf", p.keys).status, 0);

    // The .txt form marks the sheets; without its marks it is the printer
    // bytes decoded.
    const std::string text = readFile(dir / "report.txt");
    Lines decoded = split(dialogue::cp866ToUtf8(bytes.printer));
    for (std::string& line : decoded) line = rstrip(line);
    Lines unmarked;
    for (const std::string& line : split(text))
      if (line != "\f") unmarked.push_back(rstrip(line));
    EXPECT_EQ(unmarked, decoded);

    const std::vector<Lines> sheets = txtSheets(text);
    ASSERT_EQ(sheets.size(), 2u);
    const std::vector<Lines> pages = pdfPages(dir / "report.pdf");
    ASSERT_EQ(pages.size(), sheets.size() + 1);  // the plot page of the variant printed
    std::string plotText;
    for (const std::string& line : pages.back()) plotText += line + "\n";
    EXPECT_NE(plotText.find("Диаграмма"), std::string::npos);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      ASSERT_LE(sheets[i].size(), static_cast<std::size_t>(pictures::reportLayout().linesPerPage));
      EXPECT_EQ(trimmed(pages[i]), trimmed(sheets[i])) << "sheet " << i + 1;
    }
  }
}

// Every write after the first sheet fails as a printer out of paper would.
class FailingAfterFirstSheet final : public dialogue::PrinterPort {
 public:
  explicit FailingAfterFirstSheet(std::unique_ptr<dialogue::PrinterPort> inner)
      : inner_(std::move(inner)) {}
  dialogue::PrinterStatus open() override { return inner_->open(); }
  dialogue::PrinterStatus write(std::string_view bytes) override {
    return ended_ ? dialogue::PrinterStatus::outOfPaper : inner_->write(bytes);
  }
  void endSheet() override {
    inner_->endSheet();
    ended_ = true;
  }
  bool close(std::string& messages) override { return inner_->close(messages); }

 private:
  std::unique_ptr<dialogue::PrinterPort> inner_;
  bool ended_ = false;
};

TEST(ReportPdf, AfterAFatalStopOrTheInterruptKeyItHoldsWhatWasPrinted) {
  const Program refl{"refl", refl::reflIdentity(), reflApp().body(), reflApp().writer(),
                     keysOf(REFL_SCENARIO_DIR "/default_road.keys")};
  const fs::path dir = freshDir("report-ends");
  ASSERT_EQ(runTo(refl, dir / "whole.txt", refl.keys).status, 0);
  const Lines firstSheet = trimmed(txtSheets(readFile(dir / "whole.txt")).at(0));

  // The keys end at the question before the second sheet.
  const std::size_t cut = refl.keys.find("4\n\n") + 3;
  ASSERT_EQ(runTo(refl, dir / "cut.pdf", refl.keys.substr(0, cut)).status, 130);
  std::vector<Lines> pages = pdfPages(dir / "cut.pdf");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(trimmed(pages[0]), firstSheet);

  dialogue::PrinterSetup setup{"refl", refl.writer};
  const auto stopped = runTo(refl, dir / "stopped.pdf", refl.keys,
                             std::make_unique<FailingAfterFirstSheet>(dialogue::printerDestination(
                                 (dir / "stopped.pdf").string(), setup)));
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.transcript.find("Out of paper"), std::string::npos);
  pages = pdfPages(dir / "stopped.pdf");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(trimmed(pages[0]), firstSheet);
}

// The table of contents takes the dialogue options: two runs of REFL and
// one of RECT give refl-1, refl-2 and rect-1, and a PDF report holds the
// sheets of every report printed and then one plot page for each variant.
TEST(ReportPdf, TheTableOfContentsExportsPlotsAndReportsEveryProgramChosen) {
  const fs::path dir = freshDir("contents");
  const std::string refl = keysOf(REFL_SCENARIO_DIR "/default_road.keys");
  const std::string rect = keysOf(RECT_SCENARIO_DIR "/default_road.keys");
  const std::string keys = "1\n" + refl + "1\n" + refl + "2\n" + rect + "3\n";
  const std::string plain = dir.string() + "/plain.txt";
  const auto quiet = testing::shell(std::string(ANTENNA_BINARY) + " --printer " + plain, keys);
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  const auto whole = testing::shell(
      std::string(ANTENNA_BINARY) + " --export " + (dir / "out").string() + " --plot " +
          (dir / "pics").string() + " --printer " + (dir / "report.pdf").string(),
      keys);
  ASSERT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.out, quiet.out);
  for (const char* file :
       {"out/refl-1.json", "out/refl-2-pattern.csv", "out/rect-1.json", "out/rect-1-h-pattern.csv",
        "pics/refl-2-pattern.svg", "pics/rect-1-distribution.svg"})
    EXPECT_TRUE(fs::exists(dir / file)) << file;
  EXPECT_FALSE(fs::exists(dir / "out/refl-3.json"));
  const std::vector<Lines> sheets = txtSheets(readFile(plain));
  const std::vector<Lines> pages = pdfPages(dir / "report.pdf");
  ASSERT_EQ(pages.size(), sheets.size() + 3);
  for (std::size_t i = 0; i < sheets.size(); ++i)
    EXPECT_EQ(trimmed(pages[i]), trimmed(sheets[i])) << "sheet " << i + 1;
  std::string last;
  for (const std::string& line : pages.back()) last += line + "\n";
  EXPECT_NE(last.find("прямоугольного"), std::string::npos) << last;
}

}  // namespace
}  // namespace modes
