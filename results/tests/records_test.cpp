#include "results/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using results::ExtraMember;
using results::Json;
using results::JsonText;

struct Record {
  float a = 0.8573f;
  std::vector<double> values{1, 0.25, -1e-17, std::nan("")};
};

// A table written as text, its rows' members given out of their order.
void writeRows(JsonText& text, const Record& run) {
  text.beginArray();
  for (double v : run.values)
    text.numbers({{"value", static_cast<float>(v)}, {"angle_deg", 1.5f}, {"level_db", -0.0f}});
  text.endArray();
}

results::FieldList<Record> fields() {
  results::FieldList<Record> f;
  f.push_back({{"inputs", "z"}, "z", [](const Record& run) { return Json(run.a); }});
  f.push_back({{"inputs", "a\"b"}, "", [](const Record&) { return Json("t\xff\n"); }});
  f.push_back(results::writtenField<Record>({"pattern"}, writeRows, results::planeBit(0)));
  f.push_back({{"beam", "deg"},
               "deg",
               [](const Record&) { return Json(std::numeric_limits<float>::infinity()); },
               results::planeBit(1)});
  f.push_back({{"flags"}, "flags", [](const Record&) { return Json::array({"one", "two"}); }});
  f.push_back({{"count"}, "", [](const Record&) { return Json(3); }});
  f.push_back({{}, "file", [](const Record&) { return Json("x"); }});
  return f;
}

// The text written as it goes is the dump of the tree built from the same
// fields, byte for byte: keys sorted at every level (a key with a quote, a
// text with a control character and a byte that is not UTF-8), numbers as
// floats, non-finite ones null, an extra member at a field's keys in its
// place, one below a new key, fields left out by the planes and by `keep`.
TEST(Records, RecordLineIsTheDumpOfTheRecordsJson) {
  const Record run;
  const auto list = fields();
  for (const results::Planes shown :
       {results::kNoPlane, results::planeBit(0), results::kEveryPlane})
    EXPECT_EQ(results::recordLine(list, run, shown),
              results::jsonLine(results::recordJson(list, run, shown)));

  const std::vector<ExtraMember> extras = {
      {{"inputs", "z"}, Json(nullptr)}, {{"error"}, "no run"}, {{"variant", "n"}, "1, 2"}};
  Json expected = results::recordJson(list, run, results::kEveryPlane);
  expected.erase("pattern");
  expected.erase("beam");
  expected.erase("flags");
  expected.erase("count");
  expected["inputs"]["z"] = nullptr;
  expected["error"] = "no run";
  expected["variant"]["n"] = "1, 2";
  const std::function<bool(const results::Field<Record>&)> inputsAlone = [](const auto& field) {
    return field.path.front() == "inputs";
  };
  EXPECT_EQ(results::recordLine(list, run, results::kEveryPlane, extras, inputsAlone),
            results::jsonLine(expected));
  EXPECT_EQ(results::jsonLine(expected).substr(0, 30), "{\"error\":\"no run\",\"inputs\":{\"a");
}

TEST(Records, WrittenFieldsJsonIsTheTextsValue) {
  const Record run;
  const results::Field<Record> field = results::writtenField<Record>({"pattern"}, writeRows);
  const Json tree = field.value(run);
  JsonText text;
  writeRows(text, run);
  EXPECT_EQ(results::jsonLine(tree), std::move(text).line());
  EXPECT_EQ(tree.at(1).at("value"), 0.25f);
  EXPECT_TRUE(tree.at(3).at("value").is_null() || std::isnan(tree.at(3).at("value").get<float>()));
}

}  // namespace
