// Throughput of the number texts and field patterns on rows like those of
// the pattern charts: an angle, a value between 0 and 1 and its decibels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/text/number_text.h"
#include "dialogue/text/using_format.h"
#include "numeric/numeric.h"

namespace {

struct Row {
  float angle;
  float value;
  float decibels;
};

std::vector<Row> chartRows() {
  std::vector<Row> rows;
  for (int i = 0; i < 1024; ++i) {
    const float angle = static_cast<float>(i) * 0.25f;
    const long double x = static_cast<long double>(angle) + 0.01L;
    const float value = static_cast<float>(std::fabs(std::sin(x) / x));
    const float decibels =
        static_cast<float>(20 * static_cast<long double>(numeric::decimalLog(value)));
    rows.push_back({angle, value, decibels});
  }
  return rows;
}

// One row: three numbers through the chart pattern, given as text as the
// programs do.
void chartRowFromText(benchmark::State& state) {
  const std::vector<Row> rows = chartRows();
  std::size_t i = 0;
  for (auto _ : state) {
    const Row& row = rows[i++ & 1023];
    std::string line =
        dialogue::usingFormat("##.### ##.### ###.#", {row.angle, row.value, row.decibels});
    benchmark::DoNotOptimize(line);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 3);
}
BENCHMARK(chartRowFromText);

void chartRowParsedOnce(benchmark::State& state) {
  const std::vector<Row> rows = chartRows();
  const dialogue::FieldPattern pattern("##.### ##.### ###.#");
  std::size_t i = 0;
  for (auto _ : state) {
    const Row& row = rows[i++ & 1023];
    std::string line = dialogue::usingFormat(pattern, {row.angle, row.value, row.decibels});
    benchmark::DoNotOptimize(line);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 3);
}
BENCHMARK(chartRowParsedOnce);

// The plain texts of the same numbers, as printNumber and the prompt show
// them.
void plainTexts(benchmark::State& state) {
  const std::vector<Row> rows = chartRows();
  std::size_t i = 0;
  for (auto _ : state) {
    const Row& row = rows[i++ & 1023];
    std::string a = dialogue::numberText(row.angle);
    std::string b = dialogue::numberText(row.value);
    std::string c = dialogue::numberText(row.decibels);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 3);
}
BENCHMARK(plainTexts);

// A chart row and the plain text of each of its numbers: six numbers.
void chartRowAndPlainTexts(benchmark::State& state) {
  const std::vector<Row> rows = chartRows();
  std::size_t i = 0;
  for (auto _ : state) {
    const Row& row = rows[i++ & 1023];
    std::string line =
        dialogue::usingFormat("##.### ##.### ###.#", {row.angle, row.value, row.decibels});
    line += dialogue::numberText(row.angle);
    line += dialogue::numberText(row.value);
    line += dialogue::numberText(row.decibels);
    benchmark::DoNotOptimize(line);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 6);
}
BENCHMARK(chartRowAndPlainTexts);

}  // namespace
