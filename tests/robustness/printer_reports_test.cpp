// The report destinations through built programs: the printer's own
// bytes, a .txt report and a .pdf report (drawn by report_probe's text
// writer in the place of the document writer), and the default printer
// with and without its character device.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "dialogue/text/cp866.h"
#include "tests/robustness/key_scripts.h"
#include "tests/robustness/process_runner.h"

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

// A report whose directory cannot be written is refused before anything
// is shown, with one line that names it; a writer that fails later is
// told at the end.
TEST_F(Reports, DocumentThatCannotBeCreatedOrWritten) {
  const struct {
    std::string destination, directory;
  } refused[] = {{directory + "/no/report.pdf", directory + "/no"},
                 {"/proc/report.pdf", "/proc"},
                 {directory + "/no/report.txt", directory + "/no"}};
  for (const auto& c : refused) {
    const ProcessRun run = probe({"--printer", c.destination}, reflDefaultReport());
    EXPECT_EQ(run.status, 2) << c.destination;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(
        std::regex_match(run.err, std::regex("refl: --printer " + c.destination +
                                             ": cannot write into " + c.directory + ": [^\n]+\n")))
        << run.err;
  }

  const std::string file = directory + "/report.pdf";
  const ProcessRun failed =
      probe({"--printer", file}, reflDefaultReport(), "", {"REPORT_PROBE_FAIL=the disk is full"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "refl: the report " + file + " could not be written: the disk is full\n");
  EXPECT_EQ(files(), 0u) << "neither the report nor a temporary file";
}

// The lines of each sheet of a probe's document.
std::vector<std::string> sheetsOf(const std::string& document) {
  std::vector<std::string> sheets;
  std::istringstream in(document);
  for (std::string line; std::getline(in, line);) {
    if (line == "--- sheet")
      sheets.emplace_back();
    else if (!sheets.empty())
      sheets.back() += line + "\n";
  }
  return sheets;
}

// A run ended from outside after its first sheet: that sheet is on disk,
// whole, and no temporary file is left, with --printer FILE.pdf and with
// the default printer's document (told on standard error as the run ends).
TEST_F(Reports, DocumentHoldsEverySheetEndedWhenASignalEndsTheRun) {
  const std::vector<std::string> whole = sheetsOf(readFile([&] {
    const std::string file = directory + "/whole.pdf";
    EXPECT_EQ(probe({"--printer", file}, reflDefaultReport()).status, 0);
    return file;
  }()));
  ASSERT_EQ(whole.size(), 2u);
  fs::remove(directory + "/whole.pdf");
  const std::size_t firstSheet = Keys().enter(10)("4").enter().text().size();
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    for (const bool named : {true, false}) {
      SCOPED_TRACE(std::to_string(sig) + (named ? " named" : " default"));
      ProcessRequest request{{REPORT_PROBE_BINARY}, reflDefaultReport()};
      if (named) request.argv.insert(request.argv.end(), {"--printer", "r.pdf"});
      request.directory = directory;
      request.environment = {"REPORT_PROBE_DEVICE=" + directory + "/lp0"};
      request.pauseAfter = firstSheet;
      request.pauseSeconds = 1;
      request.signal = sig;
      request.signalAfterSeconds = 0.3;
      const ProcessRun run = runProcess(request);
      EXPECT_EQ(run.status, 128 + sig);
      ASSERT_EQ(files(), 1u);
      const fs::path document = fs::directory_iterator(directory)->path();
      EXPECT_EQ(sheetsOf(readFile(document)), std::vector<std::string>{whole[0]});
      if (!named) {
        EXPECT_EQ(run.err, "refl: the printed report goes to " + document.filename().string() +
                               "\nrefl: the printed report is in " + document.filename().string() +
                               "\n");
      }
      fs::remove(document);
    }
  }
}

// Ended from outside at random moments (SIGTERM, SIGHUP and SIGKILL, the
// keys all at once or with a pause at a random key): the document always
// holds whole sheets of the report, at least every sheet that the
// transcript shows as ended, and no temporary file is left. SIGKILL cannot
// be caught: it may leave the temporary file of a write in progress (a
// hidden ".r.pdf-XXXXXX" beside the report), which nothing removes.
TEST_F(Reports, KilledAtRandomMomentsKeepsEverySheetEnded) {
  const std::string file = directory + "/r.pdf";
  ASSERT_EQ(probe({"--printer", file}, reflDefaultReport()).status, 0);
  const std::vector<std::string> whole = sheetsOf(readFile(file));
  ASSERT_EQ(whole.size(), 2u);
  // What the screen shows once the first sheet, and then the second, has
  // ended.
  const std::string ended[] = {"ВСТАВЬТЕ НОВЫЙ ЛИСТ БУМАГИ.",
                               "ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA."};
  const std::string keys = reflDefaultReport();
  std::mt19937 random(20261224);
  const int signals[] = {SIGTERM, SIGHUP, SIGKILL};
  int killed = 0;
  for (int run = 0; run < 210; ++run) {
    fs::remove(file);
    ProcessRequest request{{REPORT_PROBE_BINARY, "--printer", file}, keys};
    request.signal = signals[run % 3];
    if (run % 2 == 0) {
      request.signalAfterSeconds = std::uniform_real_distribution<double>(0, 0.03)(random);
    } else {
      request.pauseAfter = std::uniform_int_distribution<std::size_t>(0, keys.size())(random);
      request.pauseSeconds = 0.15;
      request.signalAfterSeconds = 0.05;
    }
    const ProcessRun result = runProcess(request);
    SCOPED_TRACE("run " + std::to_string(run) + " signal " + std::to_string(request.signal));
    ASSERT_TRUE(result.status == 0 || result.status == 128 + request.signal) << result.status;
    killed += result.status != 0;
    const std::vector<std::string> sheets =
        fs::exists(file) ? sheetsOf(readFile(file)) : std::vector<std::string>{};
    ASSERT_LE(sheets.size(), whole.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) ASSERT_EQ(sheets[i], whole[i]);
    std::size_t shown = 0;
    while (shown < 2 && result.out.find(ended[shown]) != std::string::npos) ++shown;
    ASSERT_GE(sheets.size(), shown);
    for (const auto& entry : fs::directory_iterator(directory)) {
      const std::string name = entry.path().filename().string();
      if (name == "r.pdf") continue;
      ASSERT_EQ(request.signal, SIGKILL) << "left behind: " << name;
      ASSERT_EQ(name.rfind(".r.pdf-", 0), 0u) << name;
      fs::remove(entry.path());
    }
  }
  EXPECT_GT(killed, 100) << "most runs must be ended by their signal";
}

// Without --printer: the device when it is a character device, otherwise
// a dated document in the current directory, told on standard error.
TEST_F(Reports, DefaultPrinter) {
  const ProcessRun device =
      probe({}, reflDefaultReport(), directory, {"REPORT_PROBE_DEVICE=/dev/null"});
  EXPECT_EQ(device.status, 0);
  EXPECT_EQ(device.err, "");
  EXPECT_EQ(files(), 0u);

  // Three runs in a row (within a second or not): three documents, each
  // named at its first print and again at the end.
  std::set<std::string> names;
  for (int run = 1; run <= 3; ++run) {
    const ProcessRun none =
        probe({}, reflDefaultReport(), directory, {"REPORT_PROBE_DEVICE=" + directory + "/lp0"});
    EXPECT_EQ(none.status, 0);
    std::smatch named;
    ASSERT_TRUE(std::regex_match(
        none.err, named,
        std::regex(
            "refl: the printed report goes to (refl-report-[0-9]{8}-[0-9]{6}(-[23])?\\.pdf)\n"
            "refl: the printed report is in \\1\n")))
        << none.err;
    names.insert(named[1].str());
    EXPECT_EQ(withoutMarks(readFile(directory + "/" + named[1].str()), "--- sheet"), sound);
  }
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(files(), 3u);
}

}  // namespace
}  // namespace robustness
