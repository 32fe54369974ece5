// The reports a person reads (.txt, and a document drawn by the program's
// report writer, here a fake one that keeps the sheets), and the end of a
// sheet through the printer channel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogue/printer/printer_ports.h"
#include "tests/support/scripted_run.h"
#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

fs::path freshDirectory(const std::string& name) {
  const fs::path path =
      fs::temp_directory_path() / ("report-ports-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(path);
  fs::create_directories(path);
  return path;
}

// A sheet: a Cyrillic line, a line of 85 characters that the printer
// breaks after the 80th, and an empty line.
void printSheet(PrinterChannel& printer, std::string_view title) {
  printer.printText(cp(title), true);
  printer.printText(std::string(85, '-'), true);
  printer.endLine();
  printer.endSheet();
}

const std::string kSheetLines = std::string(80, '-') + "\n-----\n\n";

TEST(ReportPorts, EndSheetSendsNoPrinterBytes) {
  Harness h;
  h.printer().printText("A", true);
  h.printer().endSheet();
  h.printer().printText("B", true);
  EXPECT_EQ(h.printed, "A\r\nB\r\n");
}

// Two runs printing two sheets each into one .txt file: UTF-8, LF, a form
// feed line between every two sheets, also between the runs.
TEST(ReportPorts, TextReportAppendsSheetsWithFormFeedLines) {
  const fs::path file = freshDirectory("txt") / "report.txt";
  for (int run = 0; run < 2; ++run) {
    Harness h("", printerDestination(file.string()));
    printSheet(h.printer(), "ЛИСТ 1");
    printSheet(h.printer(), "ЛИСТ 2");
    EXPECT_TRUE(h.session.closePrinter());
  }
  const std::string run = "ЛИСТ 1\n" + kSheetLines + "\f\nЛИСТ 2\n" + kSheetLines;
  EXPECT_EQ(readFile(file), run + "\f\n" + run);
}

// The document is written when the run ends, whichever way it ends, to a
// temporary name that is then renamed; a writer that fails leaves nothing
// and is reported, status 1.
struct Written {
  std::string path;
  ReportSheets sheets;
};
Written gWritten;
bool gWriterFails = false;

bool fakeWriter(const std::string& path, const ReportSheets& sheets, std::string* error) {
  gWritten = {path, sheets};
  if (gWriterFails) {
    *error = "no room for it";
    return false;
  }
  std::ofstream(path) << "document";
  return true;
}

void twoSheetsAndFatalStop(Session& session) {
  printSheet(session.printer(), "ЛИСТ 1");
  session.printer().printText("half", true);
  session.fatalStop("Device fault", Where::current());
}

void oneSheetAndInterrupt(Session& session) {
  printSheet(session.printer(), "ЛИСТ 1");
  session.interruptKey();
}

TEST(ReportPorts, DocumentHoldsWhatWasPrintedAtEveryEnd) {
  const ProgramIdentity identity{"TEST", "0", "", {}};
  const fs::path directory = freshDirectory("pdf");
  const fs::path document = directory / "report.Pdf";
  PrinterSetup setup{"test", fakeWriter, "/dev/lp0"};
  const std::vector<std::string> sheet = {"ЛИСТ 1", std::string(80, '-'), "-----", ""};
  struct Case {
    ProgramBody body;
    bool writerFails;
    int status;
    ReportSheets sheets;
  };
  const Case cases[] = {
      {twoSheetsAndFatalStop, false, kExitFatal, {sheet, {"half"}}},
      {oneSheetAndInterrupt, false, kExitInterrupt, {sheet}},
      {oneSheetAndInterrupt, true, kExitFatal, {sheet}},
  };
  for (const Case& c : cases) {
    fs::remove(document);
    gWriterFails = c.writerFails;
    const ScriptedResult run =
        runScripted(identity, c.body, "", printerDestination(document.string(), setup));
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(gWritten.sheets, c.sheets);
    EXPECT_EQ(fs::path(gWritten.path).parent_path(), directory);
    EXPECT_NE(gWritten.path, document.string()) << "written to a temporary name first";
    EXPECT_EQ(fs::exists(document), !c.writerFails);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()),
              c.writerFails ? 0 : 1)
        << "no temporary file is left";
    EXPECT_EQ(run.errors, c.writerFails ? "test: the report " + document.string() +
                                              " could not be written: no room for it\n"
                                        : "");
  }
  gWriterFails = false;
}

}  // namespace
}  // namespace dialogue::testing
