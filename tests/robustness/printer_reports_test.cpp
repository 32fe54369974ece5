// The report destinations through built programs: the printer's own
// bytes, a .txt report and a .pdf report (drawn by report_probe's text
// writer in the place of the document writer), and the default printer
// with and without its character device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cp866.h"
#include "key_scripts.h"
#include "process_runner.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The printer's own bytes as text: UTF-8, LF line ends.
std::string asText(const std::string& printed) {
  std::string text = dialogue::cp866ToUtf8(printed);
  return std::regex_replace(text, std::regex("\r\n"), "\n");
}

// The probe's document without its sheet marks, and without the form feed
// lines of a .txt report: the lines of the report.
std::string withoutMarks(const std::string& text, const std::string& mark) {
  std::string lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line != mark) lines += line + "\n";
  return lines;
}

ProcessRun probe(const std::vector<std::string>& arguments, const std::string& keys,
                 const std::string& directory = "", std::vector<std::string> environment = {}) {
  ProcessRequest request{{REPORT_PROBE_BINARY}, keys};
  request.argv.insert(request.argv.end(), arguments.begin(), arguments.end());
  request.directory = directory;
  request.environment = std::move(environment);
  return runProcess(request);
}

struct Reports : testing::Test {
  void SetUp() override {
    directory = freshDirectory("reports");
    const ProcessRun run = probe({"--printer", directory + "/sound.prn"}, reflDefaultReport());
    ASSERT_EQ(run.status, 0);
    sound = asText(readFile(directory + "/sound.prn"));
    ASSERT_FALSE(sound.empty());
    fs::remove(directory + "/sound.prn");
  }
  std::size_t files() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
  }
  std::string directory;
  std::string sound;  // the report of the default road as text
};

TEST_F(Reports, TextReportAfterTwoPrints) {
  const std::string file = directory + "/report.txt";
  ASSERT_EQ(probe({"--printer", file}, reflDefaultReport()).status, 0);
  const std::string once = readFile(file);
  EXPECT_EQ(withoutMarks(once, "\f"), sound);
  ASSERT_EQ(probe({"--printer", file}, reflDefaultReport()).status, 0);
  EXPECT_EQ(readFile(file), once + "\f\n" + once);
}

// The document holds what was printed when the run ends at the farewell
// or by the interrupt key (the end of the keys before the second sheet);
// it replaces a file of that name.
TEST_F(Reports, DocumentAtTheEndOfTheRun) {
  const std::string file = directory + "/report.PDF";
  std::ofstream(file) << "an older report";
  const std::string keys = reflDefaultReport();
  const ProcessRun whole = probe({"--printer", file}, keys);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  const std::string document = readFile(file);
  EXPECT_EQ(document.rfind("--- sheet\n", 0), 0u);
  EXPECT_EQ(withoutMarks(document, "--- sheet"), sound);
  EXPECT_EQ(files(), 1u);

  const std::size_t firstSheet = Keys().enter(10)("4").enter().text().size();
  const ProcessRun cut = probe({"--printer", file}, keys.substr(0, firstSheet));
  EXPECT_EQ(cut.status, 130);
  const std::string part = withoutMarks(readFile(file), "--- sheet");
  EXPECT_FALSE(part.empty());
  EXPECT_LT(part.size(), sound.size());
  EXPECT_EQ(sound.substr(0, part.size()), part);
  EXPECT_EQ(files(), 1u);
}

TEST_F(Reports, DocumentThatCannotBeCreatedOrWritten) {
  const ProcessRun missing =
      probe({"--printer", directory + "/no/report.pdf"}, reflDefaultReport());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("Device unavailable in module REFL"), std::string::npos);

  const std::string file = directory + "/report.pdf";
  const ProcessRun failed =
      probe({"--printer", file}, reflDefaultReport(), "", {"REPORT_PROBE_FAIL=the disk is full"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "refl: the report " + file + " could not be written: the disk is full\n");
  EXPECT_EQ(files(), 0u) << "neither the report nor a temporary file";
}

// Without --printer: the device when it is a character device, otherwise
// a dated document in the current directory, told on standard error.
TEST_F(Reports, DefaultPrinter) {
  const ProcessRun device =
      probe({}, reflDefaultReport(), directory, {"REPORT_PROBE_DEVICE=/dev/null"});
  EXPECT_EQ(device.status, 0);
  EXPECT_EQ(device.err, "");
  EXPECT_EQ(files(), 0u);

  const ProcessRun none =
      probe({}, reflDefaultReport(), directory, {"REPORT_PROBE_DEVICE=" + directory + "/lp0"});
  EXPECT_EQ(none.status, 0);
  std::smatch named;
  ASSERT_TRUE(std::regex_match(none.err, named,
                               std::regex("refl: the printed report is in "
                                          "(refl-report-[0-9]{8}-[0-9]{6}\\.pdf)\n")))
      << none.err;
  EXPECT_EQ(withoutMarks(readFile(directory + "/" + named[1].str()), "--- sheet"), sound);
  EXPECT_EQ(files(), 1u);
}

}  // namespace
}  // namespace robustness
