#include "results/csv_style.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(CsvStyle, TheRussianSpreadsheetFormSeparatesBySemicolonsWithDecimalCommas) {
  const std::string plain =
      "# refl 1.0.0\n"
      "r0_f,m,spill_over,feed_table,error\n"
      "1.3,6,0.944,,\n"
      "0.5,1e-08,-3.25,\"a,b.txt\",\"m 7 is above 6.2; \"\"no\"\"\"\n"
      "2,,,x;y,\"two\nlines\"\n";
  const std::string ru = restyled(plain, *csvStyleNamed("ru"));
  EXPECT_EQ(ru,
            "# refl 1.0.0\n"
            "r0_f;m;spill_over;feed_table;error\n"
            "1,3;6;0,944;;\n"
            "0,5;1e-08;-3,25;a,b.txt;\"m 7 is above 6.2; \"\"no\"\"\"\n"
            "2;;;\"x;y\";\"two\nlines\"\n");
  EXPECT_EQ(restyled(plain, *csvStyleNamed("c")), plain);
  EXPECT_FALSE(csvStyleNamed("de"));
}

TEST(CsvStyle, FieldsOfAPlainLine) {
  EXPECT_EQ(csvFields("a,\"b,c\",\"d\"\"e\",\n"),
            (std::vector<std::string>{"a", "b,c", "d\"e", ""}));
  EXPECT_EQ(csvFields(""), std::vector<std::string>{""});
}

}  // namespace
}  // namespace results
