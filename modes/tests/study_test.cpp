// Trade studies and teaching variants through the built programs: points
// of a sweep out of their bounds, the plots of a whole sweep, the views of a
// pattern, the maximum over a parameter, variants from a file, the title,
// the CSV of a Russian spreadsheet and a second export into one directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "modes/tests/support.h"

namespace modes {
namespace {

using namespace modes::testing;
using nlohmann::json;

const std::string kRefl = REFL_BINARY;
const std::string kRect = RECT_BINARY;

std::vector<json> records(const std::string& out) {
  std::vector<json> parsed;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) parsed.push_back(json::parse(line));
  return parsed;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Study, APointOutOfItsBoundsIsARecordWithItsErrorAndTheSweepGoesOn) {
  const std::string sweep = " --compute --set m=10 --set r0_f=1.4:1.7:0.1";
  const Shell run = shell(kRefl + sweep);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<json> out = records(run.out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_TRUE(out[1].contains("spill_over"));
  EXPECT_FALSE(out[1].contains("error"));
  for (int i : {2, 3}) {
    EXPECT_EQ(out[i].size(), 2u) << out[i];  // the inputs and the error alone
    EXPECT_EQ(out[i]["inputs"]["m"], 10);
    EXPECT_NE(out[i]["error"].get<std::string>().find("above the limit of the geometry"),
              std::string::npos);
  }
  EXPECT_FLOAT_EQ(out[3]["inputs"]["r0_f"].get<float>(), 1.7f);

  const Shell csv = shell(kRefl + sweep + " --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].substr(rows[0].size() - 12), ",flags,error");
  EXPECT_EQ(rows[1].back(), ',');  // no error: an empty field
  EXPECT_EQ(rows[3].substr(0, 22), "10,1.6,0,1,10,,,,auto,");
  EXPECT_NE(rows[3].find(",,,,--set m=10: above the limit"), std::string::npos) << rows[3];

  // --strict makes it a usage error; without a sweep it is one already.
  const Shell strict = shell(kRefl + sweep + " --strict");
  EXPECT_EQ(strict.status, 2);
  EXPECT_EQ(strict.out, "");
  EXPECT_EQ(shell(kRefl + " --compute --set m=14").status, 2);
  // Only the last points of a long sweep, checked in stretches on three
  // threads, are out of bounds: the header has the column all the same.
  const Shell late = shell(kRefl +
                           " --compute --format csv --jobs 3 --set m=10 --set "
                           "r0_f=0.2:1.6:0.0002 --set r0_lambda=1");
  ASSERT_EQ(late.status, 0) << late.err;
  const std::vector<std::string> lateRows = lines(late.out);
  ASSERT_EQ(lateRows.size(), 7002u);
  EXPECT_EQ(lateRows[0].substr(lateRows[0].size() - 12), ",flags,error");
  // r0_f 1.5796 is the first out of bounds, in the last stretch.
  EXPECT_EQ(lateRows[6898].find("above the limit"), std::string::npos) << lateRows[6898];
  EXPECT_EQ(lateRows[6899].substr(0, 9), "1,1.5796,");
  EXPECT_NE(lateRows[6899].find("above the limit"), std::string::npos) << lateRows[6899];
  // A sweep with no such point keeps its CSV as it was.
  const Shell sound = shell(kRefl + " --compute --format csv --set r0_f=1:1.2:0.1");
  EXPECT_EQ(lines(sound.out).at(0).substr(lines(sound.out)[0].size() - 6), ",flags");
}

TEST(Study, TheEngineersInputsBecomeTheProgramsAndAreShownBothWays) {
  const Shell run =
      shell(kRefl + " --compute --set f_d=0.4 --set d_lambda=40 --set edge_taper_db=-10");
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = records(run.out).at(0);
  const json& in = out["inputs"];
  EXPECT_EQ(in["f_d"].get<float>(), 0.4f);
  EXPECT_EQ(in["r0_f"].get<float>(), 1.25f);
  EXPECT_EQ(in["d_lambda"], 40);
  EXPECT_EQ(in["r0_lambda"], 20);
  EXPECT_EQ(in["edge_taper_db"], -10);
  // The feed at the edge with the space attenuation is the taper asked for.
  const double psi = out["half_angle_deg"].get<double>() * M_PI / 180;
  const double m = in["m"].get<double>();
  EXPECT_NEAR(20 * std::log10(std::pow(std::cos(psi / 2), m) * (1 + std::cos(psi)) / 2), -10, 1e-4);
  // Kind 2 has a taper of its own; the program's input given with its form
  // is refused, as is a taper no M of the geometry gives.
  const json two =
      records(shell(kRefl + " --compute --set feed=2 --set edge_taper_db=-15").out).at(0);
  EXPECT_NEAR(20 * std::log10(std::pow(std::cos(two["half_angle_deg"].get<double>() * M_PI / 180),
                                       two["inputs"]["m"].get<double>()) *
                              (1 + std::cos(two["half_angle_deg"].get<double>() * M_PI / 180)) / 2),
              -15, 1e-4);
  struct Refused {
    std::string arguments, message;
  };
  for (const Refused& r : {Refused{"--set f_d=0.4 --set r0_f=1", "give f_d or r0_f, not both"},
                           Refused{"--set edge_taper_db=-60", "gives m=37.2"},
                           Refused{"--set edge_taper_db=-1", "no M of this feed gives it"},
                           Refused{"--set feed=2 --set edge_taper_db=-10", "gives m=0.886"},
                           Refused{"--set feed=3 --set edge_taper_db=-10", "no M of this feed"}}) {
    const Shell refused = shell(kRefl + " --compute " + r.arguments);
    EXPECT_EQ(refused.status, 2) << r.arguments;
    EXPECT_NE(refused.err.find(r.message), std::string::npos) << refused.err;
  }
  // A sweep of F/D: its column first, then the program's.
  const Shell csv = shell(kRefl + " --compute --format csv --set f_d=0.4:0.5:0.1");
  EXPECT_EQ(lines(csv.out).at(0).rfind("f_d,r0_lambda,r0_f,", 0), 0u);
  EXPECT_EQ(lines(csv.out).at(2).rfind("0.5,10,1,", 0), 0u);

  // RECT: the whole aperture in dBi.
  const json rect = records(shell(kRect + " --compute --set e.size=5 --set h.size=8").out).at(0);
  EXPECT_NEAR(rect["directivity_dbi"].get<double>(), 10 * std::log10(4 * M_PI * 40), 1e-5);
  EXPECT_NEAR(
      rect["gain_dbi"].get<double>(),
      rect["directivity_dbi"].get<double>() + 10 * std::log10(rect["efficiency"].get<double>()),
      1e-5);
}

TEST(Study, SweepPlotsAndOverlaysBesideEachRunsPlots) {
  const std::string dir = temporaryFolder();
  const std::string command = kRefl + " --compute --set m=4:6:2 --set r0_f=0.9:1.3:0.2 --set m=2" +
                              " --plot " + dir + " --overlay --title 'Группа 3'";
  // m given twice: refused before anything is drawn.
  EXPECT_EQ(shell(command).status, 2);
  EXPECT_TRUE(filesIn(dir).empty());
  const std::string sweep = kRefl + " --compute --set m=4:6:2 --set r0_f=0.9:1.3:0.2 --plot " +
                            dir + " --overlay --title 'Группа 3'";
  const Shell run = shell(sweep);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> names = filesIn(dir);
  // Four plots of each of the six runs, a plot per scalar figure that some
  // run has, one overlay.
  const auto sweeps = std::count_if(names.begin(), names.end(), [](const std::string& n) {
    return n.rfind("refl-sweep-", 0) == 0;
  });
  EXPECT_GE(sweeps, 11);
  EXPECT_EQ(names.size(), 6u * 4 + static_cast<std::size_t>(sweeps) + 1);
  const std::string efficiency =
      dir + "/refl-sweep-05-resulting_efficiency-r0_f=0.9..1.3-m=4..6.svg";
  const std::string overlay = dir + "/refl-overlay-01-m=4..6-r0_f=0.9..1.3.svg";
  ASSERT_TRUE(std::filesystem::exists(efficiency)) << names.size();
  ASSERT_TRUE(std::filesystem::exists(overlay));
  const std::string text = fileText(efficiency);
  for (const char* label : {">Группа 3<", ">Результирующий КИП в зависимости от R0/F<", ">M = 4<",
                            ">M = 6<", ">Точный расчёт<", ">R0/F<"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_NE(fileText(overlay).find(">M = 6, R0/F = 1.3<"), std::string::npos);
  EXPECT_NE(fileText(dir + "/refl-6-pattern.svg").find(">Группа 3<"), std::string::npos);
  // The same bytes on every run.
  const std::string first = fileText(efficiency) + fileText(overlay);
  ASSERT_EQ(shell(sweep + " --jobs 2").status, 0);
  EXPECT_EQ(fileText(efficiency) + fileText(overlay), first);
  std::filesystem::remove_all(dir);
}

TEST(Study, ThePatternViewsOfTheCommandLine) {
  const std::string dir = temporaryFolder();
  const Shell run = shell(kRect + " --compute --set h.phase=360 --plot " + dir +
                          " --plot-range 90 --plot-floor -60 --plot-two-sided --plot-polar");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = fileText(dir + "/rect-1-pattern.svg");
  for (const char* label : {">−90°<", ">90°<", ">−60<", ">0°<"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_EQ(shell(kRect + " --compute --plot-polar").status, 2);  // without --plot
  std::filesystem::remove_all(dir);
}

TEST(Study, TheMaximumOfAFigureOverAParameterForEachPointOfTheSweep) {
  const Shell run =
      shell(kRefl + " --compute --set r0_f=0.6:1.8:0.6 --maximize resulting_efficiency --over m");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> out = records(run.out);
  ASSERT_EQ(out.size(), 3u);
  for (const json& record : out) {
    SCOPED_TRACE(record["inputs"].dump());
    const float m = record["inputs"]["m"].get<float>();
    const float limit = record["m_limit"].get<float>();
    EXPECT_EQ(record["maximum"]["at"].get<float>(), m);
    EXPECT_EQ(record["maximum"]["value"], record["resulting_efficiency"]);
    EXPECT_EQ(record["maximum"]["to"].get<float>(), limit);
    EXPECT_GE(m, 1);
    EXPECT_LE(m, limit);
    // No whole M of the geometry does better.
    const std::string r0f = std::to_string(record["inputs"]["r0_f"].get<float>());
    for (int whole = 1; whole <= static_cast<int>(limit); ++whole) {
      const json at = records(shell(kRefl + " --compute --set r0_f=" + r0f +
                                    " --set m=" + std::to_string(whole))
                                  .out)
                          .at(0);
      EXPECT_LE(at["resulting_efficiency"].get<float>(),
                record["resulting_efficiency"].get<float>() + 1e-6)
          << whole;
    }
  }
  // Drawn: the best M and the figures there against R0/F.
  const std::string dir = temporaryFolder();
  ASSERT_EQ(shell(kRefl + " --compute --set r0_f=0.6:1.8:0.6 --maximize resulting_efficiency " +
                  "--over m --plot " + dir)
                .status,
            0);
  EXPECT_NE(fileText(dir + "/refl-sweep-01-m-r0_f=0.6..1.8.svg").find(">M в зависимости от R0/F<"),
            std::string::npos);
  std::filesystem::remove_all(dir);
  // A range of its own, an accurate figure; errors of the command line.
  const Shell accurate = shell(kRefl +
                               " --compute --set r0_f=1.2 --maximize accurate.spill_over"
                               " --over blockage=0:0.3");
  ASSERT_EQ(accurate.status, 0) << accurate.err;
  EXPECT_EQ(records(accurate.out).at(0)["maximum"]["from"], 0);
  // Over an engineer's form: the best F/D, R0/F following it.
  const json fd =
      records(shell(kRefl + " --compute --maximize resulting_efficiency --over f_d").out).at(0);
  EXPECT_GT(fd["maximum"]["at"].get<float>(), 0.125f);
  EXPECT_EQ(fd["inputs"]["f_d"], fd["maximum"]["at"]);
  EXPECT_NEAR(fd["inputs"]["r0_f"].get<double>(), 1 / (2 * fd["inputs"]["f_d"].get<double>()),
              1e-6);
  struct Refused {
    std::string arguments, message;
  };
  for (const Refused& r :
       {Refused{"--maximize spill --over m", "--maximize spill: not a figure"},
        Refused{"--maximize spill_over --over feed", "feed is not a parameter that takes any"},
        Refused{"--maximize spill_over --over m --set m=1:3:1", "m is swept by --set as well"},
        Refused{"--maximize spill_over --over m=5:2", "NAME=FROM:TO with FROM below TO"},
        Refused{"--maximize spill_over --over f_d --set r0_f=1", "r0_f is given too"},
        Refused{"--maximize spill_over --over m --set edge_taper_db=-10",
                "edge_taper_db is given too"}}) {
    const Shell refused = shell(kRefl + " --compute " + r.arguments);
    EXPECT_EQ(refused.status, 2) << r.arguments;
    EXPECT_NE(refused.err.find(r.message), std::string::npos) << refused.err;
  }
}

TEST(Study, VariantsFromAFileCarryTheirOtherColumns) {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/class.csv",
            "student,r0_f,m,group\n"
            "Иванов,1.2,4,\"ЭЛС, 3\"\n"
            "# a comment line\n"
            "Петрова,0.8,,ЭЛС-4\n");
  const Shell run = shell(kRefl + " --compute --set r0_lambda=20 --variants " + dir + "/class.csv");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> out = records(run.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["variant"], (json{{"student", "Иванов"}, {"group", "ЭЛС, 3"}}));
  EXPECT_EQ(out[0]["inputs"]["m"], 4);
  EXPECT_EQ(out[1]["inputs"]["m"], 6);  // an empty field keeps the start-up value
  EXPECT_EQ(out[1]["inputs"]["r0_lambda"], 20);
  const Shell csv = shell(kRefl + " --compute --format csv --variants " + dir + "/class.csv");
  EXPECT_EQ(lines(csv.out).at(0).substr(0, 27), "student,group,r0_lambda,r0_");
  EXPECT_EQ(lines(csv.out).at(1).rfind("Иванов,\"ЭЛС, 3\",10,", 0), 0u) << csv.out;

  writeFile(dir + "/bad.csv", "student,m\nСидоров,40\n");
  const Shell bad = shell(kRefl + " --compute --variants " + dir + "/bad.csv");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("bad.csv line 2: --set m=40: above the limit"), std::string::npos)
      << bad.err;
  writeFile(dir + "/names.csv", "student\nСидоров\n");
  EXPECT_NE(shell(kRefl + " --compute --variants " + dir + "/names.csv")
                .err.find("the header names no parameter"),
            std::string::npos);
  EXPECT_EQ(shell(kRefl + " --compute --variants " + dir).status, 2);  // not a regular file
  std::filesystem::remove_all(dir);
}

TEST(Study, TheAnswerKeyHoldsTheScreensLinesOfEachRun) {
  struct Case {
    std::string binary, keys, settings;
  };
  for (const Case& c : {Case{kRefl, REFL_SCENARIO_DIR "/default_road.keys", ""},
                        Case{kRect, RECT_SCENARIO_DIR "/default_road.keys", ""},
                        Case{kRect, RECT_SCENARIO_DIR "/default_road.keys", " --set h.phase=90"}}) {
    SCOPED_TRACE(c.binary + c.settings);
    const Shell answers = shell(c.binary + " --compute --format answers" + c.settings);
    ASSERT_EQ(answers.status, 0) << answers.err;
    const std::vector<std::string> block = lines(answers.out);
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block.front().substr(0, 3), "== ");
    EXPECT_EQ(block.back(), "");
    if (!c.settings.empty()) {
      EXPECT_EQ(block.front(), "== h.phase=90");
      EXPECT_EQ(block.size(), 4u);  // the in-phase efficiency too
      continue;
    }
    // The default road's screens show each line as it is.
    const std::vector<std::string> screen = lines(shell(c.binary, fileText(c.keys)).out);
    for (std::size_t i = 1; i + 1 < block.size(); ++i)
      EXPECT_NE(std::find(screen.begin(), screen.end(), block[i]), screen.end()) << block[i];
  }
  const std::string dir = temporaryFolder();
  writeFile(dir + "/class.csv", "student,m\nИванов,4\nПетров,40\n");
  const Shell key = shell(kRefl + " --compute --format answers --variants " + dir + "/class.csv");
  EXPECT_EQ(key.status, 2);  // a variant out of bounds is a bad input
  writeFile(dir + "/class.csv", "student,m\nИванов,4\n");
  EXPECT_EQ(lines(shell(kRefl + " --compute --format answers --variants " + dir + "/class.csv").out)
                .at(0),
            "== student Иванов, m=4");
  std::filesystem::remove_all(dir);
}

TEST(Study, ASpreadsheetsCsvAndASecondExportIntoTheSameDirectory) {
  const Shell ru = shell(kRefl + " --compute --format csv --csv-locale ru --set r0_f=1.25");
  ASSERT_EQ(ru.status, 0) << ru.err;
  EXPECT_EQ(lines(ru.out).at(0).substr(0, 24), "r0_lambda;r0_f;blockage;");
  EXPECT_EQ(lines(ru.out).at(1).substr(0, 16), "10;1,25;0;1;6;;;");

  const std::string dir = temporaryFolder();
  const std::string keys = fileText(REFL_SCENARIO_DIR "/default_road.keys");
  const std::string program = kRefl + " --printer " + dir + "/report.prn --export " + dir;
  ASSERT_EQ(shell(program, keys).status, 0);
  const std::string first = fileText(dir + "/refl-1.json");
  ASSERT_EQ(shell(program + " --csv-locale ru", keys).status, 0);
  EXPECT_EQ(fileText(dir + "/refl-1.json"), first);  // not overwritten
  EXPECT_EQ(fileText(dir + "/refl-2.json"), first);
  const std::vector<std::string> feed = lines(fileText(dir + "/refl-2-feed.csv"));
  EXPECT_EQ(feed.at(0), "angle_deg;value");
  EXPECT_EQ(feed.at(2).find(','), 1u) << feed.at(2);  // "5,944296;0,99107003"
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace modes
