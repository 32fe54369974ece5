#include "results/output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace results {
namespace {

TEST(Output, JsonWritesEachFloatAsItsShortestDecimal) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.8573f, "0.8573"}, {0.1f, "0.1"},       {3194.856f, "3194.856"}, {1e-8f, "1e-08"},
      {1.3f, "1.3"},       {35.045f, "35.045"}, {10.0f, "10.0"},         {-0.5f, "-0.5"},
  };
  for (const auto& c : cases) {
    const std::string text = Json(c.value).dump();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
  }
  // A float nearest to nothing short: all its digits, and still the same float.
  const float third = 1.0f / 3.0f;
  EXPECT_EQ(std::strtof(Json(third).dump().c_str(), nullptr), third);
}

TEST(Output, JsonLineWithAbsentAndNonFiniteFigures) {
  Json run;
  run["first_null_deg"] = orNull(std::nullopt);
  run["half_power_width_deg"] = orNull(4.5f);
  run["level_db"] = std::numeric_limits<float>::infinity();
  run["pattern"] = Json::array({Json{{"angle_deg", 0.1f}}});
  run["file"] = "bad\xff name";
  EXPECT_EQ(jsonLine(run),
            "{\"file\":\"bad\xef\xbf\xbd name\",\"first_null_deg\":null,"
            "\"half_power_width_deg\":4.5,\"level_db\":null,\"pattern\":[{\"angle_deg\":0.1}]}\n");
}

TEST(Output, CsvQuotesOnlyWhereNeeded) {
  EXPECT_EQ(csvField("r0_f"), "r0_f");
  EXPECT_EQ(csvField("a,b"), "\"a,b\"");
  EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(csvField(" padded"), "\" padded\"");
  EXPECT_EQ(csvField(0.8573f), "0.8573");
  EXPECT_EQ(csvField(std::nanf("")), "");
  EXPECT_EQ(csvField(std::optional<float>()), "");

  CsvTable table({"angle_deg", "value, normalised"});
  table.addRow({csvField(0.5f), csvField(1e-8f)});
  EXPECT_EQ(table.text(), "angle_deg,\"value, normalised\"\n0.5,1e-08\n");
  EXPECT_THROW(table.addRow({"1"}), std::invalid_argument);
}

}  // namespace
}  // namespace results
