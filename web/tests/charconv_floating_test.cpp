// The floating-point conversions of <charconv> that the programs use, case
// by case. Built natively against the compiler's own library and for node
// against web/compat/charconv_floating.h: both must give the same table.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what) {
  ok ? ++passed : ++failed;
  if (!ok) std::printf("FAIL %s\n", what.c_str());
}

struct Reading {
  std::string text;
  std::chars_format format;
  std::errc error;
  std::size_t used;  // characters taken
  double value;      // the value after the call (it starts at -7)
};

void readingCases() {
  const std::string huge = "1" + std::string(400, '0');
  const std::string vanishing = "0." + std::string(400, '0') + "1";
  const std::string subnormal = "0." + std::string(320, '0') + "1";
  const auto fixed = std::chars_format::fixed;
  const auto general = std::chars_format::general;
  const Reading cases[] = {
      {"0.1", fixed, std::errc{}, 3, 0.1},
      {"5.", fixed, std::errc{}, 2, 5},
      {".5", fixed, std::errc{}, 2, 0.5},
      {"000", fixed, std::errc{}, 3, 0},
      {"-2.25", fixed, std::errc{}, 5, -2.25},
      {"12abc", fixed, std::errc{}, 2, 12},
      {"1e5", fixed, std::errc{}, 1, 1},
      {"1e5", general, std::errc{}, 3, 1e5},
      {"1e", general, std::errc{}, 1, 1},
      {"2.5E-3x", general, std::errc{}, 6, 2.5e-3},
      {"", fixed, std::errc::invalid_argument, 0, -7},
      {".", fixed, std::errc::invalid_argument, 0, -7},
      {"-", fixed, std::errc::invalid_argument, 0, -7},
      {"+1", fixed, std::errc::invalid_argument, 0, -7},
      {huge, fixed, std::errc::result_out_of_range, huge.size(), -7},
      {vanishing, fixed, std::errc::result_out_of_range, vanishing.size(), -7},
      {subnormal, fixed, std::errc{}, subnormal.size(), 1e-321},
      {"9007199254740993", fixed, std::errc{}, 16, 9007199254740992.0},
  };
  for (const Reading& c : cases) {
    double value = -7;
    const auto result =
        std::from_chars(c.text.data(), c.text.data() + c.text.size(), value, c.format);
    const std::string label = "from_chars \"" + c.text.substr(0, 24) + "\"";
    check(result.ec == c.error, label + " error");
    check(static_cast<std::size_t>(result.ptr - c.text.data()) == c.used, label + " end");
    check(value == c.value, label + " value");
  }
}

void writingCases() {
  const struct {
    double value;
    const char* text;
  } scientific[] = {
      {0.1, "1.000000000000000e-01"},
      {1e300, "1.000000000000000e+300"},
      {123456789012345678.0, "1.234567890123457e+17"},
      {5e-324, "4.940656458412465e-324"},
      {0.5, "5.000000000000000e-01"},
  };
  for (const auto& c : scientific) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::scientific, 15);
    check(std::string(buffer, result.ptr) == c.text, std::string("to_chars scientific ") + c.text);
  }
  const struct {
    float value;
    const char* text;
  } shortest[] = {
      {0.1f, "0.1"},         {1e30f, "1e+30"},
      {123456.0f, "123456"}, {1.5e-5f, "1.5e-05"},
      {0.001f, "0.001"},     {100.0f, "100"},
      {1e7f, "1e+07"},       {16777216.0f, "16777216"},
      {-0.25f, "-0.25"},     {3.4028235e38f, "3.4028235e+38"},
      {0.0f, "0"},           {1.17549435e-38f, "1.1754944e-38"},
  };
  for (const auto& c : shortest) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, c.value);
    check(std::string(buffer, result.ptr) == c.text, std::string("to_chars shortest ") + c.text);
  }
}

}  // namespace

int main() {
  readingCases();
  writingCases();
  std::printf("charconv: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
